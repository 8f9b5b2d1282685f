#include "platform/device/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"

namespace vexa::platform
{
namespace
{
// Values outside the range of the stored type are dropped: converting them would be undefined.
std::optional<PreferenceValue> ToValue(const nlohmann::json& json)
{
    if (json.is_string()) return PreferenceValue(json.get<std::string>());
    if (json.is_number_unsigned())
    {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return PreferenceValue(static_cast<int>(value));
    }
    if (json.is_number_integer())
    {
        const auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return PreferenceValue(static_cast<int>(value));
    }
    if (json.is_number_float())
    {
        const auto value = json.get<double>();
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            return std::nullopt;
        return PreferenceValue(static_cast<float>(value));
    }
    return std::nullopt;
}

nlohmann::json ToJson(const PreferenceValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return *number;
    // Stored as double so that a whole float such as 3 is written "3.0" and reads back as a float.
    return static_cast<double>(std::get<float>(value));
}
}  // namespace

Preferences::Preferences(std::filesystem::path folder)
    : _folder(std::move(folder))
    , _filePath(_folder / FileName)
{
    Load();
}

void Preferences::Load()
{
    const std::optional<std::string> content = AtomicFile::ReadAll(_filePath);
    if (!content) return;

    // The parser's own message quotes the text around the fault, which may be a stored value; only the
    // position is logged.
    const nlohmann::json document = nlohmann::json::parse(*content, nullptr, false);
    if (document.is_discarded() || !document.is_object())
    {
        Log::Warning("Preferences file {} is not a JSON object; starting with empty preferences",
                     _filePath.string());
        return;
    }

    PreferenceValues values;
    for (const auto& [key, json] : document.items())
    {
        if (auto value = ToValue(json))
            values.emplace(key, std::move(*value));
        else
            Log::Warning("Preference \"{}\" has a value that is not a string, int or float; ignored", key);
    }
    ReplaceValues(std::move(values));
}

bool Preferences::Save()
{
    MemoryPreferences::Save();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : Values()) document[key] = ToJson(value);

    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
    {
        Log::Warning("Cannot create the preferences folder {}: {}", _folder.string(), error.message());
        return false;
    }
    // Invalid UTF-8 in a value is replaced rather than failing the whole store.
    return AtomicFile::WriteAtomically(
        _filePath, document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace vexa::platform
