#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::race::view
{

// What the pit-stop toggle's builder hands over.
struct PitStopViewParts
{
    ViewPart<vexa::platform::Toggle> TglPitStop;
    ViewPart<vexa::platform::Image> ImgIconOn;
    ViewPart<vexa::platform::Image> ImgIconOff;
    ViewPart<vexa::platform::Image> ImgIconOffWrench;
};

// The player's wish to take the pit lane at the next chance. The toggle follows the server's flag without
// raising its event, and its off icons blink red to suggest a stop.
class PitStopView : public ViewWithParts<GameView, PitStopViewParts>
{
public:
    static constexpr float BlinkStepSeconds = 0.75f;
    static constexpr float BlinkPauseSeconds = 1.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<bool> OnPitStopToggled;

    void SetPitStopToggle(bool on);
    void EnablePitStopToggle(bool enable);
    void BlinkIcon();
    void StopBlinking();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowIcons(bool on);
};

}  // namespace vexa::game::race::view
