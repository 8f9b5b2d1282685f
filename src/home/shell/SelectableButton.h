#pragma once

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::home::shell
{

// The tab button. Two independent switches give it its look: not interactable is the current tab (the
// disabled state: selected colour, icon raised and label shown); a disabled component is a locked tab (icon,
// or label without icon, at alpha 0.25, deaf to clicks). A highlight pulse draws attention; it rests while
// the tab is current and comes back afterwards.
class SelectableButton : public vexa::platform::Selectable, public vexa::platform::IPointerClickHandler
{
public:
    static constexpr float CurrentIconY = 116.0f;
    static constexpr float OrdinaryIconY = 92.0f;
    static constexpr float LockedAlpha = 0.25f;

    vexa::platform::UiEvent<SelectableButton*> OnClick;

    // The parts as the scene sets them; icon and highlight may be absent. Call before the object awakes.
    void SetParts(vexa::platform::Image* background, vexa::platform::Image* icon, vexa::platform::Text* label,
                  vexa::platform::Image* highlight);
    void SetColors(vexa::platform::Color defaultColor, vexa::platform::Color selectedColor);

    void StartHighlighting();
    void StopHighlighting();
    void SetLabel(std::string text);
    bool IsHighlighted() const { return _highlighted; }

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DoStateTransition(vexa::platform::SelectionState state, bool instant) override;

private:
    void SetLockAlpha(float alpha);
    void MoveIcon(float y);
    void RestartPulse();

    vexa::platform::Handle<vexa::platform::Image> _imgBg;
    vexa::platform::Handle<vexa::platform::Image> _imgIcon;
    vexa::platform::Handle<vexa::platform::Text> _txtLabel;
    vexa::platform::Handle<vexa::platform::Image> _imgHighlight;
    vexa::platform::Color _defaultColor = vexa::platform::Color::White();
    vexa::platform::Color _selectedColor = vexa::platform::Color::White();
    bool _highlighted = false;
    vexa::platform::TweenId _iconTween = 0;
};

}  // namespace vexa::game::home::shell
