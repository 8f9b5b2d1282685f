/*
 * Draws a tab from two inputs, its selection state and whether the component is enabled, and
 * raises a click only when both allow it. State changes pass through DoStateTransition, which sets
 * colours, moves the icon and rests or restarts the highlight pulse. Enabling and disabling write
 * only the alpha of the icon or label. Colour changes therefore mostly carry the existing alpha
 * over, so that the two looks can be combined.
 */
#include "home/shell/SelectableButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PointerEventData.h"

namespace vexa::game::home::shell
{
namespace
{
using vexa::platform::Color;

Color WithAlpha(Color color, float alpha)
{
    color.a = alpha;
    return color;
}
}  // namespace

void SelectableButton::SetParts(vexa::platform::Image* background, vexa::platform::Image* icon,
                                vexa::platform::Text* label, vexa::platform::Image* highlight)
{
    _imgBg = background;
    _imgIcon = icon;
    _txtLabel = label;
    _imgHighlight = highlight;
}

void SelectableButton::SetColors(Color defaultColor, Color selectedColor)
{
    _defaultColor = defaultColor;
    _selectedColor = selectedColor;
}

void SelectableButton::Awake()
{
    Selectable::Awake();
    SetNavigation(vexa::platform::NavigationMode::None);
    // DoStateTransition below sets colours and positions itself, so the base class's own
    // transition effect is switched off.
    SetTransition(vexa::platform::Transition::None);
    // With an icon the label stays hidden until the tab is current; without one the label is all
    // there is to show.
    if (auto* label = _txtLabel.Get()) label->GetGameObject().SetActive(!_imgIcon);
    if (auto* icon = _imgIcon.Get()) icon->SetNativeSize();
    if (auto* highlight = _imgHighlight.Get()) highlight->GetGameObject().SetActive(false);
    SetInteractable(true);
}

void SelectableButton::OnEnable()
{
    Selectable::OnEnable();
    SetLockAlpha(1.0f);
}

void SelectableButton::OnDisable()
{
    Selectable::OnDisable();
    // The ordinary look comes first and the lock alpha second, because the transition keeps
    // whatever alpha it finds.
    DoStateTransition(vexa::platform::SelectionState::Normal, true);
    SetLockAlpha(LockedAlpha);
}

void SelectableButton::OnDestroy()
{
    // Pulse and icon tweens run on these objects and would otherwise outlive the button that
    // started them.
    if (auto* background = _imgBg.Get()) vexa::platform::Tweens::Cancel(background->GetGameObject());
    if (auto* icon = _imgIcon.Get()) vexa::platform::Tweens::Cancel(icon->GetGameObject());
    if (auto* highlight = _imgHighlight.Get()) vexa::platform::Tweens::Cancel(highlight->GetGameObject());
}

void SelectableButton::OnPointerClick(vexa::platform::PointerEventData&)
{
    // A locked tab is a disabled component, the current one is not interactable: neither raises anything.
    if (!Enabled() || !Interactable() || !IsInteractable()) return;
    OnClick.Invoke(this);
}

void SelectableButton::DoStateTransition(vexa::platform::SelectionState state, bool instant)
{
    Selectable::DoStateTransition(state, instant);
    // Disabling during destruction also leads here; returning now keeps new tweens from starting
    // on an object that is going away.
    if (IsDestroying()) return;
    auto* icon = _imgIcon.Get();
    auto* label = _txtLabel.Get();
    if (state == vexa::platform::SelectionState::Disabled)
    {
        // The current tab: the pulse rests (the flag stays) and the tab shows itself selected.
        if (auto* highlight = _imgHighlight.Get())
        {
            vexa::platform::Tweens::Cancel(highlight->GetGameObject());
            highlight->GetGameObject().SetActive(false);
        }
        if (!icon)
        {
            // Without an icon the selected colour is taken whole, alpha included, unlike the icon
            // below, which keeps its own.
            if (label) label->SetColor(_selectedColor);
            return;
        }
        icon->SetColor(WithAlpha(_selectedColor, icon->GetColor().a));
        if (label)
        {
            label->GetGameObject().SetActive(true);
            label->SetColor(_selectedColor);
        }
        MoveIcon(CurrentIconY);
        return;
    }
    // The flag survived the time as current tab, so the pulse picks up again here from alpha 0.
    if (_highlighted) RestartPulse();
    if (!icon)
    {
        if (label) label->SetColor(WithAlpha(_defaultColor, label->GetColor().a));
        return;
    }
    // Only the colour channels change: an icon faded to 0.25 by the lock stays at 0.25 in the
    // default colour.
    icon->SetColor(WithAlpha(_defaultColor, icon->GetColor().a));
    if (label) label->GetGameObject().SetActive(false);
    MoveIcon(OrdinaryIconY);
}

void SelectableButton::SetLockAlpha(float alpha)
{
    // The label is faded only when there is no icon; with one, the icon alone shows the lock.
    if (auto* icon = _imgIcon.Get())
        icon->SetColor(WithAlpha(icon->GetColor(), alpha));
    else if (auto* label = _txtLabel.Get())
        label->SetColor(WithAlpha(label->GetColor(), alpha));
}

void SelectableButton::MoveIcon(float y)
{
    auto* icon = _imgIcon.Get();
    auto* rect = icon ? icon->GetGameObject().GetComponent<vexa::platform::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // A quick change of tabs can catch the icon halfway between 92 and 116. Cancelling the earlier
    // tween keeps two of them from pulling at the same position.
    if (_iconTween != 0) vexa::platform::Tweens::Cancel(_iconTween);
    _iconTween = vexa::platform::Tweens::MoveAnchoredY(*rect, y, 0.15f).Id();
}

void SelectableButton::StartHighlighting()
{
    // Without a highlight image the flag stays false, so IsHighlighted reports only a pulse that
    // can be shown.
    if (!_imgHighlight) return;
    _highlighted = true;
    RestartPulse();
}

void SelectableButton::RestartPulse()
{
    auto* highlight = _imgHighlight.Get();
    if (highlight == nullptr) return;
    vexa::platform::GameObject& object = highlight->GetGameObject();
    // Repeated transitions come through here, so the running pulse is cancelled first; otherwise
    // several loops would write the same alpha.
    vexa::platform::Tweens::Cancel(object);
    highlight->SetColor(WithAlpha(highlight->GetColor(), 0.0f));
    object.SetActive(true);
    // The loop has no end of its own, so it holds a handle instead of a raw pointer and does
    // nothing once the image is gone.
    vexa::platform::Handle<vexa::platform::Image> image = highlight;
    vexa::platform::Tweens::Value(&object, 0.0f, 1.0f, 1.0f,
                                  [image](float alpha) {
                                      if (auto* shown = image.Get())
                                          shown->SetColor(WithAlpha(shown->GetColor(), alpha));
                                  })
        .SetEase(vexa::platform::Ease::OutQuart)
        .SetLoopPingPong();
}

void SelectableButton::StopHighlighting()
{
    auto* highlight = _imgHighlight.Get();
    if (highlight == nullptr) return;
    vexa::platform::Tweens::Cancel(highlight->GetGameObject());
    // Clearing the flag matters as much as cancelling the tween: left set, the next ordinary
    // transition would start the pulse again.
    _highlighted = false;
    highlight->GetGameObject().SetActive(false);
}

void SelectableButton::SetLabel(std::string text)
{
    if (auto* label = _txtLabel.Get()) label->SetText(std::move(text));
}

}  // namespace vexa::game::home::shell
