#pragma once

#include "platform/ioc/Promise.h"
#include "platform/ioc/Signal.h"
#include "platform/ui/Sprite.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{

// The social network as the game uses it: log in and out, the friends as hashes (their ids never leave
// the device in clear), profile pictures and the profile's e-mail address. Every promise handed out is
// settled: resolved with the value, or rejected when it cannot come.
class IFacebookService
{
public:
    using ConnectedSignal = vexa::platform::Signal<bool, std::string>;
    using DisconnectedSignal = vexa::platform::Signal<>;

    virtual ~IFacebookService() = default;

    // Raised after Connect: (true, user id) when logged in, else (false, "").
    virtual ConnectedSignal& OnConnected() = 0;
    // Raised after Disconnect.
    virtual DisconnectedSignal& OnDisconnected() = 0;

    virtual bool IsLoggedIn() const = 0;
    // True once a login granted the friends permission.
    virtual bool CanLoadFriends() const = 0;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual std::shared_ptr<vexa::platform::Promise<std::vector<std::string>>> GetFriends() = 0;
    virtual std::shared_ptr<vexa::platform::Promise<vexa::platform::Sprite>> GetProfilePictureForFriend(
        const std::string& friendHash) = 0;
    virtual std::shared_ptr<vexa::platform::Promise<vexa::platform::Sprite>> GetOwnProfilePicture() = 0;
    // None when the e-mail permission is not granted.
    virtual std::shared_ptr<vexa::platform::Promise<nlohmann::json>> GetProfile() = 0;
};

}  // namespace vexa::game
