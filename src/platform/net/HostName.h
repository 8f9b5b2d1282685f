#pragma once

#include <string_view>

namespace vexa::platform
{

// The host of an address as the client accepts it from outside: a DNS name, an IPv4 dotted quad or a
// bracketed IPv6 address, with an optional port 1 to 65535. Nothing that could add a scheme, a path, a query
// or user information to the address passes.
class HostName
{
public:
    // Whether the whole text parses as such a host.
    static bool IsPlain(std::string_view host);
};

}  // namespace vexa::platform
