#pragma once

#include "platform/device/IUrlOpener.h"

#include <string_view>

namespace vexa::game
{

// Opens an address the server sent (help, imprint, privacy, support, terms, news links) in the browser.
// Only web addresses pass: "https" or "http", "//" and a host, no spaces or control characters; anything
// else (a store page, a file, a script, an intent) is refused and logged by its scheme alone, since the
// rest may carry personal data. The address goes to the platform's opener as one argument and never
// through a shell.
class ServerLinkOpener
{
public:
    ServerLinkOpener() = delete;

    static bool IsWebAddress(std::string_view url);
    // False when the address was refused, here or by the opener.
    static bool Open(vexa::platform::IUrlOpener& opener, std::string_view url);
    // The support address may also be a mail link: "mailto:" and an address, no spaces or control
    // characters.
    static bool IsSupportAddress(std::string_view url);
    static bool OpenSupport(vexa::platform::IUrlOpener& opener, std::string_view url);
};

}  // namespace vexa::game
