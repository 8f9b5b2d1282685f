/*
 * Builds the store address from an application id and hands it to the platform's opener; an empty
 * string stands for a refused id.
 */
#include "app/main/StorePage.h"

#include "framework/NLog.h"
#include "framework/localisation/Translator.h"

#include <algorithm>

namespace vexa::game::main
{

std::string StorePage::Url(std::string_view applicationId)
{
    // "a.b_1" passes, while "a-b" and "a&c=1" give no address, so an id cannot add parameters of
    // its own to the link.
    const bool plain =
        !applicationId.empty() && std::all_of(applicationId.begin(), applicationId.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '.';
        });
    return plain ? Translator::Format(UrlFormat, std::string(applicationId)) : std::string();
}

void StorePage::Open(vexa::platform::IUrlOpener* opener, std::string_view applicationId)
{
    const std::string url = Url(applicationId);
    // A bad id is logged even when there is no opener.
    if (url.empty())
        NLog::LogError("The store page cannot be opened: the application id is not a package name.");
    else if (opener != nullptr)
        opener->OpenUrl(url);
}

}  // namespace vexa::game::main
