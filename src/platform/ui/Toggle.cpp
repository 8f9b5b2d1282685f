#include "platform/ui/Toggle.h"

#include "platform/ui/PointerEventData.h"

namespace vexa::platform
{

void Toggle::Awake()
{
    Selectable::Awake();
    _group.Resolve(GetGameObject());
    _graphic.Resolve(GetGameObject());
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) group->RegisterToggle(*this);
    ShowCheckMark();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    _group.Set(group, GetGameObject());
    if (group == nullptr || !IsActiveAndEnabled()) return;
    group->RegisterToggle(*this);
    if (_isOn) group->NotifyToggleOn(*this);
}

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic.Set(graphic, GetGameObject());
    ShowCheckMark();
}

void Toggle::Set(bool on, bool sendCallback)
{
    if (_isOn == on) return;
    _isOn = on;
    ToggleGroup* group = _group.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled())
    {
        // The last toggle that is on stays on unless the group allows none.
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff()))
        {
            _isOn = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    ShowCheckMark();
    if (sendCallback) OnValueChanged.Invoke(_isOn);
}

void Toggle::ShowCheckMark()
{
    if (Graphic* graphic = _graphic.Get()) graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace vexa::platform
