#pragma once

#include "framework/views/UiBehaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace vexa::game::modals
{

// A short text toast ("TxtMessage") that slides in and fades out two seconds later. A new message replaces
// the shown one and gets its own full two seconds. Its object carries the tag "FloatingInfo".
class FloatingInfo : public UiBehaviour
{
public:
    static constexpr std::string_view Tag = "FloatingInfo";
    static constexpr float StartPosY = -550.0f;
    static constexpr float TargetPosY = -500.0f;
    static constexpr float FadeInOutDuration = 0.25f;
    static constexpr double HideDelay = 2.0;
    static constexpr float MoveUpDuration = 0.4f;

    void ShowMessage(const std::string& message);
    void HideMessage();

protected:
    void Awake() override;

private:
    vexa::platform::Routine HideAfterDelay();

    vexa::platform::Handle<vexa::platform::Text> _txtMessage;
    vexa::platform::WaitForSeconds _delay{HideDelay};
};

}  // namespace vexa::game::modals
