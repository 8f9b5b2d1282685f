#pragma once

#include "platform/device/IUrlOpener.h"

#include <string>
#include <string_view>

namespace vexa::game::main
{

// The app's page in the store, opened by the update dialog and by the rating request. The application id
// goes into an address that the platform hands on, so only a plain package name (letters, digits, '_' and
// '.') makes one.
class StorePage final
{
public:
    static constexpr std::string_view UrlFormat = "market://details?id={0}";

    // The page of applicationId, or empty when it is not a plain package name.
    static std::string Url(std::string_view applicationId);
    // Opens the page; an id that makes no page is logged as an error and nothing is opened.
    static void Open(vexa::platform::IUrlOpener* opener, std::string_view applicationId);
};

}  // namespace vexa::game::main
