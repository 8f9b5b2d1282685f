#pragma once

#include "platform/ioc/Context.h"

namespace vexa::game::home::shell
{

// The context of the Home scene: the menus between races. It binds only what belongs to them (its enter
// and exit commands, the back button, the purchases and the timers, the Home signals, the named modal
// descriptors, the shop section and the card-tile pools); everything else it sees of the Main context.
class HomeContext : public vexa::platform::Context
{
public:
    static constexpr const char* ContextNamespaces = "VEXA.Game.Home";
    static constexpr const char* BatterySafeModeKey = "battery_safe_mode";
    static constexpr int FrameRate = 60;
    static constexpr int BatterySafeFrameRate = 30;

    using Context::Context;

protected:
    void MapBindings() override;
    void PostBindings() override;
    void Launch() override;

private:
    void BindModalDescriptors();
};

}  // namespace vexa::game::home::shell
