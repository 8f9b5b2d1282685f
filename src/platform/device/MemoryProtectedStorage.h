#pragma once

#include <map>
#include <string>

#include "platform/device/IProtectedStorage.h"

namespace vexa::platform
{

// Credential storage in memory, for tests. `FailWrites` makes every change fail as a full disk would.
class MemoryProtectedStorage final : public IProtectedStorage
{
public:
    std::optional<std::string> Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;

    void FailWrites(bool fail) { _failWrites = fail; }

private:
    std::map<std::string, std::string, std::less<>> _values;
    bool _failWrites = false;
};

}  // namespace vexa::platform
