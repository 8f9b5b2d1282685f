#pragma once

namespace vexa::platform
{
class Injector;
}

namespace vexa::game::home::garage
{

// What the garage area adds to each Home context: its deck requests and the signals of its own that fire
// no command.
class GarageBindings
{
public:
    static void Bind(vexa::platform::Injector& injector);
};

}  // namespace vexa::game::home::garage
