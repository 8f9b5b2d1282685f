#pragma once

namespace vexa::platform
{
class Injector;
}

namespace vexa::game::home::progression
{

// What the progression area adds to each Home context: the signals of its own that fire nothing and the
// record of the toolbox opening under way.
class ProgressionBindings
{
public:
    static void Bind(vexa::platform::Injector& injector);
};

}  // namespace vexa::game::home::progression
