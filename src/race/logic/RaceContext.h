#pragma once

#include "platform/ioc/Context.h"

#include <functional>

namespace vexa::game::race::logic
{

// The context of the race scene. It binds the race's controllers, its model, its signals and its named
// object pools; the race presentation adds what it implements (the camera and the playback controllers)
// through `presentation`.
class RaceContext : public vexa::platform::Context
{
public:
    static constexpr const char* ContextNamespaces = "VEXA.Game.Race";
    static constexpr const char* BatterySafeModeKey = "battery_safe_mode";
    static constexpr int FrameRate = 60;
    static constexpr int BatterySafeFrameRate = 30;
    static constexpr float MusicVolume = 0.25f;

    using PresentationBindings = std::function<void(vexa::platform::Injector&)>;

    RaceContext(vexa::platform::ContextView& contextView, PresentationBindings presentation);

protected:
    void MapBindings() override;
    void PostBindings() override;
    void Launch() override;

private:
    PresentationBindings _presentation;
};

}  // namespace vexa::game::race::logic
