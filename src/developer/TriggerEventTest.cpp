/*
 * Binds a registered action to a click on enabling and undoes it on disabling, so the names are
 * looked up afresh each time.
 */
#include "developer/TriggerEventTest.h"

#include "platform/core/Log.h"

namespace vexa::game::developer
{
using namespace vexa::platform;

void TriggerEventTest::OnEnable()
{
    if (const DeveloperActions::Action* action = DeveloperActions::Find(class_name, methode_name))
        _action = *action;
    else
        Log::Error("no developer action \"{}\" is registered",
                   DeveloperActions::NameOf(class_name, methode_name));
    _button = GetComponent<Button>();
    if (Button* button = _button.Get())
        _listener = button->OnClick.AddListener([this] {
            // Reads the member at click time, so a click with nothing bound does nothing.
            if (_action) _action();
        });
}

void TriggerEventTest::OnDisable()
{
    _action = nullptr;
    // The listener captures this component, so it must not stay on the button.
    if (Button* button = _button.Get()) button->OnClick.RemoveListener(_listener);
    _listener = 0;
}

}  // namespace vexa::game::developer
