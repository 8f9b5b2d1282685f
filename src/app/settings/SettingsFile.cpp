/*
 * Turns the six settings switches into a small JSON file and back. Read starts from the defaults
 * and overwrites only what the file validly supplies, while Write puts out all six keys. The key
 * names appear in both methods and have to match, so a new switch needs a line in each.
 */
#include "app/settings/SettingsFile.h"

#include "app/main/MainConstants.h"
#include "framework/NLog.h"
#include "platform/device/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <string>
#include <system_error>

namespace vexa::game::settings
{
namespace
{
// Leaves the value untouched unless the key holds a real boolean: true is taken, while 1 or "true"
// is ignored and the default stays.
void ReadSwitch(const nlohmann::json& object, const char* key, bool& value)
{
    const auto found = object.find(key);
    if (found != object.end() && found->is_boolean()) value = found->get<bool>();
}
}  // namespace

std::filesystem::path SettingsFile::PathIn(const std::filesystem::path& persistentDataFolder)
{
    return persistentDataFolder / std::string(main::MainConstants::SettingsFileName);
}

SettingsVo SettingsFile::Read(const std::filesystem::path& file)
{
    SettingsVo settings;
    std::error_code error;
    // The error_code overload does not throw on a file system error but returns false, so a path
    // that cannot be checked is treated like a missing file.
    if (!std::filesystem::exists(file, error)) return settings;
    const std::optional<std::string> text = vexa::platform::AtomicFile::ReadAll(file);
    if (!text)
    {
        NLog::LogErrorFormat("settings file {0} cannot be read; the defaults apply", file.string());
        return settings;
    }
    // The last argument turns parse exceptions off. Malformed text then yields a discarded value,
    // which is not an object, so the check below catches broken JSON as well as valid JSON of
    // another kind, such as an array.
    const nlohmann::json object = nlohmann::json::parse(*text, nullptr, false);
    if (!object.is_object())
    {
        NLog::LogErrorFormat("settings file {0} is not a JSON object; the defaults apply", file.string());
        return settings;
    }
    ReadSwitch(object, "PlayMusic", settings.PlayMusic);
    ReadSwitch(object, "PlaySfx", settings.PlaySfx);
    ReadSwitch(object, "UseGameService", settings.UseGameService);
    ReadSwitch(object, "AnimateCollection", settings.AnimateCollection);
    ReadSwitch(object, "ReceiveNotifications", settings.ReceiveNotifications);
    ReadSwitch(object, "ShowRaceRewardLimitations", settings.ShowRaceRewardLimitations);
    return settings;
}

bool SettingsFile::Write(const std::filesystem::path& file, const SettingsVo& settings)
{
    // Written by hand to keep the keys in their documented order.
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    // The result has no spaces or line breaks and begins like {"PlayMusic":true,"PlaySfx":false.
    // Each key after the first brings its own leading comma, so a line added at the end must do
    // the same. Nothing is escaped, which works because the keys are fixed and the values are only
    // true or false.
    std::string text = "{";
    text += "\"PlayMusic\":" + std::string(flag(settings.PlayMusic));
    text += ",\"PlaySfx\":" + std::string(flag(settings.PlaySfx));
    text += ",\"UseGameService\":" + std::string(flag(settings.UseGameService));
    text += ",\"AnimateCollection\":" + std::string(flag(settings.AnimateCollection));
    text += ",\"ReceiveNotifications\":" + std::string(flag(settings.ReceiveNotifications));
    text += ",\"ShowRaceRewardLimitations\":" + std::string(flag(settings.ShowRaceRewardLimitations));
    text += "}";
    return vexa::platform::AtomicFile::WriteAtomically(file, text);
}

}  // namespace vexa::game::settings
