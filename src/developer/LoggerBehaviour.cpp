/*
 * Shows log messages on the Text component of its own game object, each followed by the first
 * lines of its stack trace. The listener added in Awake captures this object, so OnDestroy has to
 * remove it.
 */
#include "developer/LoggerBehaviour.h"

#include "platform/core/GameObject.h"

#include <string>

namespace vexa::game::developer
{
namespace
{
// The first `count` lines of `text`, which may end its lines with CR LF, CR or LF.
std::string FirstLines(std::string_view text, int count)
{
    std::string lines;
    std::size_t start = 0;
    for (int line = 0; line < count && start < text.size(); ++line)
    {
        const std::size_t end = text.find_first_of("\r\n", start);
        // Written before each line but the first, so that two lines are joined by one break with
        // none after the last.
        if (line > 0) lines += '\n';
        lines.append(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        // CR LF counts as one break: after a one-character line the next starts at 3, but at 2
        // after a lone CR or LF.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}
}  // namespace

void LoggerBehaviour::Awake()
{
    _text = GetGameObject().GetComponent<vexa::platform::Text>();
    _listener = vexa::platform::Log::AddMessageListener(
        [this](std::string_view message, std::string_view stackTrace, vexa::platform::LogMessageType type) {
            OnMessage(message, stackTrace, type);
        });
}

void LoggerBehaviour::OnDestroy()
{
    // Zero stands for no listener, so a repeated call removes nothing.
    if (_listener != 0) vexa::platform::Log::RemoveMessageListener(_listener);
    _listener = 0;
}

void LoggerBehaviour::OnMessage(std::string_view message, std::string_view stackTrace,
                                vexa::platform::LogMessageType type)
{
    // Warnings and plain messages are dropped; the remaining types reach the screen.
    if (type == vexa::platform::LogMessageType::Warning || type == vexa::platform::LogMessageType::Log)
        return;
    auto* text = _text.Get();
    if (text == nullptr) return;
    text->SetEnabled(true);
    // Earlier messages stay, so the text grows with each new one.
    text->SetText(text->GetText() + std::string(message) + "\n" + FirstLines(stackTrace, StackTraceLines) +
                  "\n\n");
}

}  // namespace vexa::game::developer
