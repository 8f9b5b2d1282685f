#pragma once

#include <string_view>

namespace vexa::platform
{

// Opens an address in the browser or the store app.
class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;

    // False when the address was refused.
    virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace vexa::platform
