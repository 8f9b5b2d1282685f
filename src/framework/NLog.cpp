/*
 * Hands finished lines to the platform log; with NDEBUG defined, information and warning lines are
 * dropped here and only errors get through.
 */
#include "framework/NLog.h"

#include "framework/localisation/Translator.h"
#include "platform/core/Log.h"

namespace vexa::game
{

void NLog::Log(std::string_view message)
{
#ifndef NDEBUG
    vexa::platform::Log::Write(vexa::platform::LogLevel::Info, message);
#else
    (void)message;
#endif
}

void NLog::LogWarning(std::string_view message)
{
#ifndef NDEBUG
    vexa::platform::Log::Write(vexa::platform::LogLevel::Warning, message);
#else
    (void)message;
#endif
}

void NLog::LogError(std::string_view message)
{
    vexa::platform::Log::Write(vexa::platform::LogLevel::Error, message);
}

std::string NLog::Compose(std::string_view format, std::vector<FormatArgument> arguments)
{
    std::string result, error;
    // A bad format does not lose the line: the raw format comes back with the formatter's reason,
    // while the arguments are left out.
    if (TextFormatter::TryFormat(format, arguments, Translator::Culture(), result, error)) return result;
    return std::string(format) + " (bad log format: " + error + ")";
}

}  // namespace vexa::game
