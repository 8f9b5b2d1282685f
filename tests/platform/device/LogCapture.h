#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace vexa::platform::testing
{

// Collects every log line, debug included, while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        Log::SetMinimumLevel(LogLevel::Debug);
        _previous = Log::SetSink([this](LogLevel, std::string_view line) { _lines.emplace_back(line); });
    }
    ~LogCapture()
    {
        Log::SetSink(std::move(_previous));
        Log::SetMinimumLevel(LogLevel::Info);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const
    {
        for (const auto& line : _lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    Log::Sink _previous;
    std::vector<std::string> _lines;
};

}  // namespace vexa::platform::testing
