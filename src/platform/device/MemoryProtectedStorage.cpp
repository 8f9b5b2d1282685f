#include "platform/device/MemoryProtectedStorage.h"

namespace vexa::platform
{

std::optional<std::string> MemoryProtectedStorage::Get(std::string_view key) const
{
    const auto entry = _values.find(key);
    if (entry == _values.end()) return std::nullopt;
    return entry->second;
}

bool MemoryProtectedStorage::Set(std::string_view key, std::string_view value)
{
    if (_failWrites) return false;
    if (auto entry = _values.find(key); entry != _values.end())
        entry->second = std::string(value);
    else
        _values.emplace(std::string(key), std::string(value));
    return true;
}

bool MemoryProtectedStorage::Delete(std::string_view key)
{
    if (_failWrites) return false;
    if (auto entry = _values.find(key); entry != _values.end()) _values.erase(entry);
    return true;
}

}  // namespace vexa::platform
