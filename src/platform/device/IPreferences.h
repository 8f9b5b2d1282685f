#pragma once

#include <string>
#include <string_view>

namespace vexa::platform
{

// The engine's per-user key-value store. Each key holds one string, int or float; reading a key as another
// type than it holds gives the default, as does a missing key. Changes live in memory until `Save`.
class IPreferences
{
public:
    virtual ~IPreferences() = default;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes the store to its backing; returns false when that failed (the values stay in memory).
    virtual bool Save() = 0;
};

}  // namespace vexa::platform
