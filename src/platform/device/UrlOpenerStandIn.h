#pragma once

#include <string>
#include <vector>

#include "platform/device/IUrlOpener.h"

namespace vexa::platform
{

// Records the addresses the game opens instead of handing them to a browser; nothing is run. Only web
// addresses and store pages ("http", "https", "market", each with "//" and a host) are accepted; any other
// address is refused and logged by its scheme alone, since the rest may carry personal data.
class UrlOpenerStandIn final : public IUrlOpener
{
public:
    bool OpenUrl(std::string_view url) override;

    // The rule `OpenUrl` applies, for any opener that hands addresses on.
    static bool IsAllowed(std::string_view url);

    const std::vector<std::string>& Opened() const { return _opened; }
    int RefusedCount() const { return _refusedCount; }

private:
    std::vector<std::string> _opened;
    int _refusedCount = 0;
};

}  // namespace vexa::platform
