#pragma once

namespace vexa::platform
{
class Injector;
}  // namespace vexa::platform

namespace vexa::game::home::shell
{

// Binds the Home signals that no scanned command has bound, one shared instance each, in the Home context
// only: the 32 that fire nothing, then those whose command this build does not hold yet.
class HomeSignalBindings
{
public:
    static void Bind(vexa::platform::Injector& injector);
};

}  // namespace vexa::game::home::shell
