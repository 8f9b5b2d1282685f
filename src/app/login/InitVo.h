#pragma once

#include <string>

namespace vexa::game::login
{

// The login data sent to "/account/init"; every field is unset unless the login fills it.
struct InitVo
{
    std::string DeviceIdentifier;
    std::string DisplayName;
    std::string LoginToken;
    std::string PlayerIdentifier;
    std::string Platform;
    std::string DeviceModel;
};

}  // namespace vexa::game::login
