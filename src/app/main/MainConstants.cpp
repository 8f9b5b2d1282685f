/*
 * Turns the app version text into three numbers for the rest of the run; every part is tried even
 * after a bad one, and one log line covers all of them.
 */
#include "app/main/MainConstants.h"

#include "framework/NLog.h"

#include <array>
#include <charconv>
#include <string>

namespace vexa::game::main
{

void MainConstants::SetVersion(std::string_view appVersion)
{
    std::array<std::int32_t, 3> parts{0, 0, 0};
    bool wellFormed = true;
    std::string_view rest = appVersion;
    for (std::size_t index = 0; index < parts.size(); ++index)
    {
        const std::size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars rejects overflow, signs other than '-', and empty text; a negative part is no version.
        if (error == std::errc() && end == part.data() + part.size() && value >= 0)
            parts[index] = value;
        else
            wellFormed = false;
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
    }
    MajorVersion = parts[0];
    MinorVersion = parts[1];
    HotfixVersion = parts[2];
    if (!wellFormed)
        NLog::LogErrorFormat(
            "app version \"{0}\" does not have three integer parts; missing parts count as 0",
            std::string(appVersion));
}

}  // namespace vexa::game::main
