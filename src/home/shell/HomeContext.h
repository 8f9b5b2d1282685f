#pragma once

#include "platform/ioc/Context.h"

#include <functional>

namespace vexa::game::home::shell
{

// The context of the Home scene: the menus between races. It binds only what belongs to them (its enter
// and exit commands, the back button and the timers, the Home signals, the named modal descriptors, the
// shop section and the card-tile pools); everything else it sees of the Main context. The Home areas above
// the shell (the shop's purchases) add their bindings through the area bindings the assembly hands in.
class HomeContext : public vexa::platform::Context
{
public:
    static constexpr const char* ContextNamespaces = "VEXA.Game.Home";
    static constexpr const char* BatterySafeModeKey = "battery_safe_mode";
    static constexpr int FrameRate = 60;
    static constexpr int BatterySafeFrameRate = 30;

    // Called at the end of MapBindings with this context's injector.
    using AreaBindings = std::function<void(vexa::platform::Injector&)>;

    explicit HomeContext(vexa::platform::ContextView& contextView, AreaBindings areaBindings = {});

protected:
    void MapBindings() override;
    void PostBindings() override;
    void Launch() override;

private:
    void BindModalDescriptors();

    AreaBindings _areaBindings;
};

}  // namespace vexa::game::home::shell
