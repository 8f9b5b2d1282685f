#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/device/IPreferences.h"

namespace vexa::platform
{

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// The preference store without a file: the base of `Preferences` and the fake for tests, which can count
// the saves a caller made.
class MemoryPreferences : public IPreferences
{
public:
    MemoryPreferences() = default;
    explicit MemoryPreferences(PreferenceValues values)
        : _values(std::move(values))
    {
    }

    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Save() override;

    int SaveCount() const { return _saveCount; }
    const PreferenceValues& Values() const { return _values; }

protected:
    void ReplaceValues(PreferenceValues values) { _values = std::move(values); }

private:
    void Set(std::string_view key, PreferenceValue value);

    PreferenceValues _values;
    int _saveCount = 0;
};

}  // namespace vexa::platform
