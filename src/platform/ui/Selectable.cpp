#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiInput.h"

namespace vexa::platform
{

void Selectable::Awake()
{
    _targetGraphic.Resolve(GetGameObject());
    if (!_targetGraphic) _targetGraphic.Set(GetComponent<Graphic>(), GetGameObject());
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable()
{
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::SetInteractable(bool interactable)
{
    if (_interactable == interactable) return;
    _interactable = interactable;
    if (!interactable)
        if (UiInput* input = UiInput::TryCurrent();
            input != nullptr && input->SelectedGameObject() == &GetGameObject())
            input->SetSelectedGameObject(nullptr);
    if (IsActiveAndEnabled()) EvaluateAndTransition();
}

bool Selectable::IsInteractable() const
{
    return _interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(GetGameObject());
}

SelectionState Selectable::CurrentSelectionState() const
{
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select()
{
    if (!IsActiveAndEnabled()) return;
    UiInput::Current().SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnCanvasGroupChanged()
{
    if (IsActiveAndEnabled()) EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition(bool instant) { DoStateTransition(CurrentSelectionState(), instant); }

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    Graphic* target = _targetGraphic.Get();
    if (target == nullptr) return;
    if (_transition == Transition::ColorTint)
    {
        Color tint = _colors.NormalColor;
        switch (state)
        {
            case SelectionState::Normal: tint = _colors.NormalColor; break;
            case SelectionState::Highlighted: tint = _colors.HighlightedColor; break;
            case SelectionState::Pressed: tint = _colors.PressedColor; break;
            case SelectionState::Selected: tint = _colors.SelectedColor; break;
            case SelectionState::Disabled: tint = _colors.DisabledColor; break;
        }
        target->CrossFadeColor(tint * _colors.ColorMultiplier, instant ? 0.0f : _colors.FadeDuration, true,
                               true);
    }
    else if (_transition == Transition::SpriteSwap)
    {
        auto* image = dynamic_cast<Image*>(target);
        if (image == nullptr) return;
        switch (state)
        {
            case SelectionState::Normal: image->SetOverrideSprite(std::nullopt); break;
            case SelectionState::Highlighted: image->SetOverrideSprite(_spriteState.HighlightedSprite); break;
            case SelectionState::Pressed: image->SetOverrideSprite(_spriteState.PressedSprite); break;
            case SelectionState::Selected: image->SetOverrideSprite(_spriteState.SelectedSprite); break;
            case SelectionState::Disabled: image->SetOverrideSprite(_spriteState.DisabledSprite); break;
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.Button != PointerButton::Left) return;
    if (IsInteractable() && _navigation != NavigationMode::None) Select();
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.Button != PointerButton::Left) return;
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/)
{
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/)
{
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect()
{
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect()
{
    _hasSelection = false;
    EvaluateAndTransition();
}

}  // namespace vexa::platform
