#include "platform/device/MemoryPreferences.h"

namespace vexa::platform
{
namespace
{
template <typename T>
const T* Find(const PreferenceValues& values, std::string_view key)
{
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}
}  // namespace

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto* value = Find<std::string>(_values, key);
    return value != nullptr ? *value : std::string(defaultValue);
}

int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const
{
    const auto* value = Find<int>(_values, key);
    return value != nullptr ? *value : defaultValue;
}

float MemoryPreferences::GetFloat(std::string_view key, float defaultValue) const
{
    const auto* value = Find<float>(_values, key);
    return value != nullptr ? *value : defaultValue;
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void MemoryPreferences::SetInt(std::string_view key, int value) { Set(key, value); }

void MemoryPreferences::SetFloat(std::string_view key, float value) { Set(key, value); }

bool MemoryPreferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void MemoryPreferences::DeleteKey(std::string_view key)
{
    if (auto entry = _values.find(key); entry != _values.end()) _values.erase(entry);
}

void MemoryPreferences::DeleteAll() { _values.clear(); }

bool MemoryPreferences::Save()
{
    ++_saveCount;
    return true;
}

void MemoryPreferences::Set(std::string_view key, PreferenceValue value)
{
    if (auto entry = _values.find(key); entry != _values.end())
        entry->second = std::move(value);
    else
        _values.emplace(std::string(key), std::move(value));
}

}  // namespace vexa::platform
