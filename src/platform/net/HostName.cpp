/*
 * Decides whether a text is a plain host with an optional port. IsPlain splits the text first: an
 * opening bracket leads to the IPv6 path, anything else is cut at its first colon. The pieces then
 * go to small checkers that share no state and accept only listed characters, so slashes, "@", "?"
 * and spaces fail without being looked for.
 */
#include "platform/net/HostName.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace vexa::platform
{
namespace
{
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A port after the host: 1 to 65535, decimal digits only.
bool IsPort(std::string_view port)
{
    // Five digits at most keep the value within 99999, so the sum cannot overflow before the range
    // check.
    if (port.empty() || port.size() > 5) return false;
    std::uint32_t value = 0;
    for (const char c : port)
    {
        if (!IsAsciiDigit(c)) return false;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value >= 1 && value <= 65535;
}

// Four decimal numbers 0 to 255 joined by dots, without leading zeros.
bool IsIpv4(std::string_view host)
{
    int parts = 0;
    for (;;)
    {
        const auto dot = host.find('.');
        // Without a further dot, find gives npos and substr takes the whole remainder, which is
        // the last part.
        const std::string_view part = host.substr(0, dot);
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part.front() == '0')) return false;
        int value = 0;
        for (const char c : part)
        {
            if (!IsAsciiDigit(c)) return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255 || ++parts > 4) return false;
        if (dot == std::string_view::npos) break;
        host.remove_prefix(dot + 1);
    }
    return parts == 4;
}

// Labels of letters, digits and inner hyphens, 1 to 63 characters each; the top label is not all digits, so
// a name never reads as a number.
bool IsDnsName(std::string_view host)
{
    constexpr std::size_t MaxNameLength = 253;
    if (host.empty() || host.size() > MaxNameLength) return false;
    std::string_view label;
    for (;;)
    {
        const auto dot = host.find('.');
        label = host.substr(0, dot);
        // A trailing dot fails here too: after "a." the remainder is empty and so is its label.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (const char c : label)
            if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '-') return false;
        if (dot == std::string_view::npos) break;
        host.remove_prefix(dot + 1);
    }
    return std::any_of(label.begin(), label.end(), [](char c) { return !IsAsciiDigit(c); });
}

bool IsIpv6(std::string_view address)
{
    // The longest text form, an IPv4 tail included.
    constexpr std::size_t MaxLength = 45;
    if (address.empty() || address.size() > MaxLength) return false;
    // inet_pton needs a null-terminated string, which a string_view does not promise.
    const std::string text(address);
    in6_addr parsed{};
    return inet_pton(AF_INET6, text.c_str(), &parsed) == 1;
}
}  // namespace

bool HostName::IsPlain(std::string_view host)
{
    std::string_view name = host;
    std::string_view port;
    bool hasPort = false;
    if (!host.empty() && host.front() == '[')
    {
        const auto close = host.find(']');
        if (close == std::string_view::npos) return false;
        // For "[::1]:443" close is 4, so "::1" is parsed here and ":443" remains as rest.
        if (!IsIpv6(host.substr(1, close - 1))) return false;
        const std::string_view rest = host.substr(close + 1);
        if (rest.empty()) return true;
        if (rest.front() != ':') return false;
        return IsPort(rest.substr(1));
    }
    // An unbracketed IPv6 address ends here: "::1" splits into an empty name and the port ":1",
    // which is not a number.
    if (const auto colon = host.find(':'); colon != std::string_view::npos)
    {
        name = host.substr(0, colon);
        port = host.substr(colon + 1);
        hasPort = true;
    }
    // hasPort tells "host:" from "host"; the first has an empty port and is refused.
    if (hasPort && !IsPort(port)) return false;
    return IsIpv4(name) || IsDnsName(name);
}

}  // namespace vexa::platform
