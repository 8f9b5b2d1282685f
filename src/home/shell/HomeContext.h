#pragma once

#include "platform/ioc/Context.h"

namespace vexa::game::home::shell
{

// The context of the Home scene: the menus between races.
class HomeContext : public vexa::platform::Context
{
public:
    static constexpr const char* BatterySafeModeKey = "battery_safe_mode";
    static constexpr int FrameRate = 60;
    static constexpr int BatterySafeFrameRate = 30;

    using Context::Context;

protected:
    void MapBindings() override;
    void Launch() override;
};

}  // namespace vexa::game::home::shell
