#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::platform
{

// Credential storage (the login token). Values are secrets: implementations never write them to the log.
class IProtectedStorage
{
public:
    virtual ~IProtectedStorage() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // Both return false when the change could not be stored; the previous state then stays in effect.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    virtual bool Delete(std::string_view key) = 0;
};

}  // namespace vexa::platform
