/*
 * Accepts or refuses addresses by a fixed list of schemes and the shape of what follows, keeping
 * accepted ones in order and only counting and logging the others.
 */
#include "platform/device/UrlOpenerStandIn.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/Log.h"

namespace vexa::platform
{
namespace
{
std::string LowerScheme(std::string_view url)
{
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

bool IsSchemeText(std::string_view scheme)
{
    if (scheme.empty() || std::isalpha(static_cast<unsigned char>(scheme.front())) == 0) return false;
    return std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.';
    });
}
}  // namespace

bool UrlOpenerStandIn::IsAllowed(std::string_view url)
{
    static constexpr std::array<std::string_view, 3> AllowedSchemes{"http", "https", "market"};

    // Control characters and spaces never belong in an address; a receiver might split on them.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;

    const std::string scheme = LowerScheme(url);
    if (std::find(AllowedSchemes.begin(), AllowedSchemes.end(), scheme) == AllowedSchemes.end()) return false;

    const std::string_view rest = url.substr(scheme.size() + 1);
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
}

bool UrlOpenerStandIn::OpenUrl(std::string_view url)
{
    if (!IsAllowed(url))
    {
        ++_refusedCount;
        const std::string scheme = LowerScheme(url);
        // Text before a colon can be anything, so "a b:c" is logged as "?".
        Log::Warning("Refused to open an address with scheme \"{}\"", IsSchemeText(scheme) ? scheme : "?");
        return false;
    }
    _opened.emplace_back(url);
    return true;
}

}  // namespace vexa::platform
