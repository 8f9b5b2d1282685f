#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace vexa::platform
{

class Toggle;

// Keeps at most one of its toggles on; with AllowSwitchOff false, also at least one once one is on.
// Toggles join while they are enabled on an active object.
class ToggleGroup : public Component
{
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off, raising their events when `sendCallback`.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<Handle<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace vexa::platform
