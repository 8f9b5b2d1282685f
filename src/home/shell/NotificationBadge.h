#pragma once

#include "framework/views/UiBehaviour.h"
#include "platform/ui/Text.h"

#include <string>

namespace vexa::game::home::shell
{

// A small counter badge: one label, shown and hidden by alpha and input blocking. Part by name: "TxtLabel".
class NotificationBadge : public UiBehaviour
{
public:
    void SetLabel(std::string text);
    std::string Label();
    bool IsShown();

private:
    // Looked up on first use: a badge may be filled before its own Awake, by the mediator of a parent view.
    vexa::platform::Text* LabelText();

    vexa::platform::Handle<vexa::platform::Text> _txtLabel;
};

}  // namespace vexa::game::home::shell
