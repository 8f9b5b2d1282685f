#pragma once

#include "data/stores/IEntityModel.h"
#include "data/services/IFacebookService.h"
#include "data/services/IServiceLocator.h"
#include "data/services/SocialNetworkSettings.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/core/Routine.h"
#include "platform/device/ISocialNetwork.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/net/IHttpClient.h"

#include <map>
#include <memory>
#include <string>

namespace vexa::game
{

// IFacebookService over the social-network SDK. Profile pictures come over the game's HTTPS client from the
// configured graph host; the path carries a user id only when it is a plain id, so no outside text can
// change what is fetched.
class FacebookService final : public vexa::platform::Injectable, public IFacebookService
{
public:
    static constexpr std::string_view EmailPermission = "email";
    static constexpr std::string_view PublicProfilePermission = "public_profile";
    static constexpr std::string_view UserFriendsPermission = "user_friends";
    // Checks of the logged-in state after a logout, one a second.
    static constexpr int LogoutChecks = 10;

    vexa::platform::Inject<vexa::platform::ISocialNetwork> SocialNetwork{this};
    vexa::platform::Inject<vexa::platform::IHttpClient> HttpClient{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IRoutineRunner> RoutineRunner{this};
    // Gives the CryptoService asset.
    vexa::platform::Inject<IServiceLocator> ServiceLocator{this};
    vexa::platform::Inject<SocialNetworkSettings> Settings{this};

    ConnectedSignal& OnConnected() override { return _onConnected; }
    DisconnectedSignal& OnDisconnected() override { return _onDisconnected; }

    bool IsLoggedIn() const override;
    bool CanLoadFriends() const override { return _canLoadFriends; }
    void Connect() override;
    void Disconnect() override;
    std::shared_ptr<vexa::platform::Promise<std::vector<std::string>>> GetFriends() override;
    std::shared_ptr<vexa::platform::Promise<vexa::platform::Sprite>> GetProfilePictureForFriend(
        const std::string& friendHash) override;
    std::shared_ptr<vexa::platform::Promise<vexa::platform::Sprite>> GetOwnProfilePicture() override;
    std::shared_ptr<vexa::platform::Promise<nlohmann::json>> GetProfile() override;

private:
    using PicturePromise = vexa::platform::Promise<vexa::platform::Sprite>;

    void ContinueConnect();
    void CheckPermissions(const vexa::platform::SocialAccessToken& token);
    void OnFriends(const std::shared_ptr<vexa::platform::Promise<std::vector<std::string>>>& promise,
                   const vexa::platform::SocialGraphResult& result);
    void DownloadPicture(const std::string& userId, const std::shared_ptr<PicturePromise>& promise);
    static vexa::platform::Routine LogOutAndWait(std::weak_ptr<FacebookService> service);
    std::weak_ptr<FacebookService> Weak();

    ConnectedSignal _onConnected;
    DisconnectedSignal _onDisconnected;
    bool _canLoadFriends = false;
    std::map<std::string, std::string, std::less<>> _dictFriends;
};

}  // namespace vexa::game
