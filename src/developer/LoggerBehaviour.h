#pragma once

#include "developer/DeveloperBuild.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

#include <string_view>

namespace vexa::game::developer
{

// Puts the client's errors and caught exceptions on screen, in the text widget of its object, with the head
// of each one's stack trace; warnings and plain lines stay in the log.
class LoggerBehaviour : public vexa::platform::Component
{
public:
    static constexpr int StackTraceLines = 8;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMessage(std::string_view message, std::string_view stackTrace,
                   vexa::platform::LogMessageType type);

    vexa::platform::Handle<vexa::platform::Text> _text;
    vexa::platform::Log::ListenerId _listener = 0;
};

}  // namespace vexa::game::developer
