#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace vexa::platform
{

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    std::erase_if(_toggles, [](const Handle<Toggle>& handle) { return !handle; });
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
        _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    std::erase_if(_toggles, [&](const Handle<Toggle>& handle) { return !handle || handle == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    const std::vector<Handle<Toggle>> toggles = _toggles;
    for (const Handle<Toggle>& other : toggles)
    {
        if (!other || other == &toggle) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (const Handle<Toggle>& toggle : _toggles)
        if (toggle && toggle->IsOn()) on.push_back(toggle.Get());
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    for (const Handle<Toggle>& toggle : _toggles)
        if (toggle && toggle->IsOn()) return toggle.Get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allowed = _allowSwitchOff;
    _allowSwitchOff = true;
    const std::vector<Handle<Toggle>> toggles = _toggles;
    for (const Handle<Toggle>& toggle : toggles)
    {
        if (!toggle) continue;
        if (sendCallback)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
    _allowSwitchOff = allowed;
}

}  // namespace vexa::platform
