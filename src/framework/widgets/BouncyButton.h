#pragma once

#include "platform/core/Object.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace vexa::game
{

// The client's standard button: it shrinks while pressed, springs back when released and plays the tap
// sound on a click. None of that happens while it is not interactable. Keyboard and controller navigation
// is off, so a press never selects it.
class BouncyButton : public vexa::platform::Button
{
public:
    static constexpr std::string_view TapSound = "sfx_ui_tap";
    static constexpr float PressedScale = 0.9f;
    static constexpr float ReleaseSeconds = 0.15f;
    static constexpr float ReleaseOvershoot = 2.0f;

    // The first text among the button's children, found on first use; nothing happens without one.
    void SetLabel(std::string text);

    void OnPointerDown(vexa::platform::PointerEventData& eventData) override;
    void OnPointerUp(vexa::platform::PointerEventData& eventData) override;
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

    // The running spring-back tween, -1 for none.
    vexa::platform::TweenId TweenId() const { return _tweenId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    vexa::platform::Text* Label();

    vexa::platform::Handle<vexa::platform::Text> _txtLabel;
    vexa::platform::Handle<vexa::platform::RectTransform> _rectTransform;
    vexa::platform::TweenId _tweenId = -1;
};

}  // namespace vexa::game
