#pragma once

#include <functional>
#include <string>

namespace vexa::game
{

// One client error report: the log line and its stack text with the build and the device it happened on.
struct LogClientErrorVo
{
    std::string Message;
    std::string Stacktrace;
    std::string AppVersion;
    std::string EngineVersion;
    std::string Platform;
    std::string DeviceLanguage;
    std::string DeviceModel;

    // Not sent: told once when the report's command has ended, with whether the report went out to the
    // server (false when it was never sent).
    std::function<void(bool posted)> OnEnded;
};

}  // namespace vexa::game
