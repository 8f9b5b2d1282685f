/*
 * Logs the player in and out of the social network and fetches friends, pictures and the profile
 * through it. Login and logout report through signals, while the fetches hand out promises that
 * SDK or HTTP callbacks settle later. Callbacks that need the service hold it weakly, so a pending
 * request does not keep it alive. GetFriends fills the table from hash to user id that
 * GetProfilePictureForFriend reads, so friend pictures need a successful friends request first.
 */
#include "data/services/FacebookService.h"

#include "data/services/CryptoService.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/views/StoreRows.h"
#include "platform/render/ImageSize.h"

#include <algorithm>
#include <cctype>

namespace vexa::game
{
namespace
{
// Ids of the social network are plain tokens; anything else would change the address it is put into.
bool IsPlainId(std::string_view id)
{
    // The cast matters because isalnum is undefined for negative char values, which bytes above
    // 127 can be.
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
}

// "host" or "host:port", nothing that could add a path, a query or user information.
bool IsPlainHost(std::string_view host)
{
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == ':';
    });
}
}  // namespace

// shared_from_this comes from a base class, hence the cast down. The service must already be owned
// by a shared_ptr, so this cannot be called from the constructor.
std::weak_ptr<FacebookService> FacebookService::Weak()
{
    return std::static_pointer_cast<FacebookService>(shared_from_this());
}

bool FacebookService::IsLoggedIn() const { return SocialNetwork && SocialNetwork->IsLoggedIn(); }

void FacebookService::Connect()
{
    // Without an SDK the listeners still get their answer, and they get it before Connect returns.
    if (!SocialNetwork)
    {
        _onConnected.Dispatch(false, std::string());
        return;
    }
    if (SocialNetwork->IsInitialized())
    {
        ContinueConnect();
        return;
    }
    std::weak_ptr<FacebookService> weak = Weak();
    // The callback's flag is ignored because ContinueConnect asks the SDK itself whether it is
    // initialized, and reports a failed connect if it is not.
    SocialNetwork->Init([weak](bool) {
        if (const auto self = weak.lock()) self->ContinueConnect();
    });
}

void FacebookService::ContinueConnect()
{
    if (!SocialNetwork->IsInitialized())
    {
        _onConnected.Dispatch(false, std::string());
        return;
    }
    SocialNetwork->ActivateApp();
    // A session that is still open is reused without a login dialog. Both the token and the
    // logged-in state are required, otherwise the login below runs.
    if (std::optional<vexa::platform::SocialAccessToken> token = SocialNetwork->CurrentAccessToken();
        token && SocialNetwork->IsLoggedIn())
    {
        // Permissions are read before the signal goes out, so a listener that asks CanLoadFriends
        // at once sees the new answer. The login callback below keeps the same order.
        CheckPermissions(*token);
        _onConnected.Dispatch(true, token->UserId);
        return;
    }
    std::weak_ptr<FacebookService> weak = Weak();
    SocialNetwork->LogInWithReadPermissions(
        {std::string(PublicProfilePermission), std::string(UserFriendsPermission)},
        [weak](const vexa::platform::SocialLoginResult& result) {
            const auto self = weak.lock();
            if (self == nullptr) return;
            // A success without a token counts as not logged in, since the user id and the
            // permissions are both read from the token.
            const bool loggedIn = result.Status == vexa::platform::SocialLoginStatus::Success && result.Token;
            if (loggedIn) self->CheckPermissions(*result.Token);
            self->_onConnected.Dispatch(loggedIn, loggedIn ? result.Token->UserId : std::string());
        });
}

void FacebookService::CheckPermissions(const vexa::platform::SocialAccessToken& token)
{
    const auto& granted = token.GrantedPermissions;
    if (std::find(granted.begin(), granted.end(), UserFriendsPermission) != granted.end())
        _canLoadFriends = true;
}

void FacebookService::Disconnect()
{
    // Someone already logged out, or a missing SDK, is answered at once. Past this check
    // SocialNetwork is known to be set.
    if (!IsLoggedIn())
    {
        _onDisconnected.Dispatch();
        return;
    }
    // With no runner there is nothing to poll on, so the logout is announced without waiting for
    // its confirmation.
    if (!RoutineRunner)
    {
        SocialNetwork->LogOut();
        _onDisconnected.Dispatch();
        return;
    }
    RoutineRunner->StartRoutine(LogOutAndWait(Weak()));
}

// The weak pointer is taken by value so that it lives in the coroutine's frame across the waits.
vexa::platform::Routine FacebookService::LogOutAndWait(std::weak_ptr<FacebookService> service)
{
    if (const auto self = service.lock()) self->SocialNetwork->LogOut();
    for (int checks = 0; checks < LogoutChecks; ++checks)
    {
        {
            // The strong pointer sits in its own scope so that it is released before the wait;
            // held across it, it would keep the service alive for the whole logout. If the service
            // goes away in between, the routine ends without a signal.
            const auto self = service.lock();
            if (self == nullptr) co_return;
            if (!self->IsLoggedIn()) break;
        }
        // A logout seen at the first check costs no wait, while one that is never confirmed gives
        // up after ten waits of a second, about ten seconds.
        co_await vexa::platform::WaitForSecondsRealtime{1.0};
    }
    // Whether or not the logout was confirmed: the caller must not wait for ever.
    if (const auto self = service.lock()) self->_onDisconnected.Dispatch();
}

std::shared_ptr<vexa::platform::Promise<std::vector<std::string>>> FacebookService::GetFriends()
{
    auto promise = std::make_shared<vexa::platform::Promise<std::vector<std::string>>>();
    const auto config = RowOf<AccountingConfigEntity>(GameDataModel);
    if (!SocialNetwork || config == nullptr)
    {
        promise->Reject("no social network or no accounting configuration");
        return promise;
    }
    std::weak_ptr<FacebookService> weak = Weak();
    // The configured maximum goes into the query, so 25 asks for "/me/friends?limit=25". If the
    // service is gone when the answer comes, the promise is rejected so that its holder is not
    // left waiting.
    SocialNetwork->GraphRequest("/me/friends?limit=" + std::to_string(config->max_facebook_friends),
                                [weak, promise](const vexa::platform::SocialGraphResult& result) {
                                    if (const auto self = weak.lock())
                                        self->OnFriends(promise, result);
                                    else
                                        promise->Reject("the social-network service is gone");
                                });
    return promise;
}

void FacebookService::OnFriends(
    const std::shared_ptr<vexa::platform::Promise<std::vector<std::string>>>& promise,
    const vexa::platform::SocialGraphResult& result)
{
    // A failed request leaves the friends table of the last successful one in place, as do the
    // other rejections here.
    if (result.Cancelled || !result.Error.empty())
    {
        NLog::LogError("Facebook >> getting friends list failed: " + result.Error);
        promise->Reject(result.Cancelled ? std::string("cancelled") : result.Error);
        return;
    }
    const auto crypto = ServiceLocator ? ServiceLocator->Get<CryptoService>() : nullptr;
    if (crypto == nullptr)
    {
        NLog::LogError("Facebook >> the friends cannot be hashed: no usable CryptoService asset.");
        promise->Reject("no usable hash");
        return;
    }
    std::map<std::string, std::string, std::less<>> friends;
    std::vector<std::string> hashes;
    // An answer without a "data" array is not an error: the promise resolves with an empty list
    // and the table is emptied.
    const auto data = result.Result.find("data");
    if (data != result.Result.end() && data->is_array())
        for (const nlohmann::json& entry : *data)
        {
            const auto id = entry.is_object() ? entry.find("id") : entry.end();
            if (id == entry.end()) continue;
            // An id sent as a number is hashed as its digits, so 123 and "123" give the same hash.
            const std::string text = id->is_string() ? id->get<std::string>() : id->dump();
            const std::optional<std::string> hash = crypto->Hash(text);
            if (!hash) continue;
            // The list gets a hash only when the table did not hold it yet, so a friend listed
            // twice appears once, in the order of the first entry.
            if (friends.emplace(*hash, text).second) hashes.push_back(*hash);
        }
    // The table is replaced before the promise resolves, so a handler can ask for a friend's
    // picture straight away.
    _dictFriends = std::move(friends);
    promise->Resolve(std::move(hashes));
}

std::shared_ptr<vexa::platform::Promise<vexa::platform::Sprite>> FacebookService::GetProfilePictureForFriend(
    const std::string& friendHash)
{
    auto promise = std::make_shared<PicturePromise>();
    const auto found = _dictFriends.find(friendHash);
    // Before the first successful GetFriends the table is empty and every hash is rejected here.
    if (friendHash.empty() || found == _dictFriends.end())
    {
        promise->Reject("unknown friend");
        return promise;
    }
    DownloadPicture(found->second, promise);
    return promise;
}

std::shared_ptr<vexa::platform::Promise<vexa::platform::Sprite>> FacebookService::GetOwnProfilePicture()
{
    auto promise = std::make_shared<PicturePromise>();
    const std::optional<vexa::platform::SocialAccessToken> token =
        SocialNetwork ? SocialNetwork->CurrentAccessToken() : std::nullopt;
    if (!token)
    {
        promise->Reject("not logged in");
        return promise;
    }
    DownloadPicture(token->UserId, promise);
    return promise;
}

void FacebookService::DownloadPicture(const std::string& userId,
                                      const std::shared_ptr<PicturePromise>& promise)
{
    // Missing settings give an empty host, which IsPlainHost refuses, so that case ends in the
    // same rejection.
    const std::string host = Settings ? Settings->GraphHost : std::string();
    if (!HttpClient || !IsPlainHost(host) || !IsPlainId(userId))
    {
        NLog::LogWarning("Facebook >> a profile picture cannot be fetched: no usable graph host or user id.");
        promise->Reject("no usable address");
        return;
    }
    // The callback captures the promise and the id but not the service, so the picture still
    // arrives after the service is gone.
    HttpClient->Get(
        "https://" + host + "/" + userId + "/picture?type=small", {},
        [promise, userId](const vexa::platform::HttpResponse& response) {
            if (response.Error != vexa::platform::HttpError::None || response.Status != 200)
            {
                promise->Reject("the picture could not be downloaded");
                return;
            }
            const auto size = vexa::platform::ImageSize::Read(response.Body);
            if (!size)
            {
                promise->Reject("the download is not a picture");
                return;
            }
            // The whole picture, pivot in the middle: the size is all the headless UI draws.
            promise->Resolve(vexa::platform::Sprite{
                "profile_picture_" + userId,
                vexa::platform::Vector2{static_cast<float>(size->Width), static_cast<float>(size->Height)}});
        });
}

std::shared_ptr<vexa::platform::Promise<nlohmann::json>> FacebookService::GetProfile()
{
    const std::optional<vexa::platform::SocialAccessToken> token =
        SocialNetwork ? SocialNetwork->CurrentAccessToken() : std::nullopt;
    // Here a null pointer, not a rejected promise, means there is no token or no e-mail
    // permission, so callers must test the result before using it.
    if (!token) return nullptr;
    const auto& granted = token->GrantedPermissions;
    if (std::find(granted.begin(), granted.end(), EmailPermission) == granted.end()) return nullptr;
    auto promise = std::make_shared<vexa::platform::Promise<nlohmann::json>>();
    SocialNetwork->GraphRequest(
        "/me?fields=email", [promise](const vexa::platform::SocialGraphResult& result) {
            if (result.Cancelled || !result.Error.empty())
                promise->Reject(result.Cancelled ? std::string("cancelled") : result.Error);
            else
                promise->Resolve(result.Result);
        });
    return promise;
}

}  // namespace vexa::game
