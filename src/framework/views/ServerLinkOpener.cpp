/*
 * Decides from the text alone whether an address may go to the platform's opener. Both open
 * methods run their check first: a refused address is logged by its scheme and gives false, an
 * accepted one gives the opener's own result.
 */
#include "framework/views/ServerLinkOpener.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace vexa::game
{
namespace
{
constexpr std::array<std::string_view, 2> WebSchemes{"https", "http"};

// The lower-cased scheme when the text before the first colon is a well-formed one, else empty.
std::string SchemeOf(std::string_view url)
{
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme(url.substr(0, colon));
    // The cast matters because the character functions are undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    if (std::isalpha(static_cast<unsigned char>(scheme.front())) == 0) return {};
    for (char& c : scheme)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) == 0 && c != '+' && c != '-' && c != '.') return {};
        c = static_cast<char>(std::tolower(byte));
    }
    return scheme;
}
}  // namespace

bool ServerLinkOpener::IsWebAddress(std::string_view url)
{
    // Taking the byte as unsigned lets values from 0x80 up pass; as negative signed chars they
    // would fall under 0x20 and be refused.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;
    const std::string scheme = SchemeOf(url);
    if (std::find(WebSchemes.begin(), WebSchemes.end(), scheme) == WebSchemes.end()) return false;
    // Lower-casing keeps the length, so the scheme's size also fits the original text: for "https"
    // the rest starts at index 6. A bare "//" is too short and "///x" has no host, so both fail.
    const std::string_view rest = url.substr(scheme.size() + 1);
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
}

bool ServerLinkOpener::IsSupportAddress(std::string_view url)
{
    if (IsWebAddress(url)) return true;
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;
    const std::string scheme = SchemeOf(url);
    // "mailto:" takes 7 characters, so index 7 must exist and must not be the '?' that would start
    // the fields without a recipient.
    return scheme == "mailto" && url.size() > scheme.size() + 1 && url[scheme.size() + 1] != '?';
}

bool ServerLinkOpener::OpenSupport(vexa::platform::IUrlOpener& opener, std::string_view url)
{
    if (!IsSupportAddress(url))
    {
        // The "?" stands for text without a well-formed scheme; an address refused for a space
        // further on still logs its real scheme.
        const std::string scheme = SchemeOf(url);
        vexa::platform::Log::Warning("Refused to open a support address with scheme \"{}\"",
                                     scheme.empty() ? "?" : scheme);
        return false;
    }
    return opener.OpenUrl(url);
}

bool ServerLinkOpener::Open(vexa::platform::IUrlOpener& opener, std::string_view url)
{
    if (!IsWebAddress(url))
    {
        const std::string scheme = SchemeOf(url);
        vexa::platform::Log::Warning("Refused to open a server address with scheme \"{}\"",
                                     scheme.empty() ? "?" : scheme);
        return false;
    }
    return opener.OpenUrl(url);
}

}  // namespace vexa::game
