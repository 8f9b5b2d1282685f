#pragma once

#include <map>

#include "platform/device/ISocialNetwork.h"
#include "platform/device/StandInDelivery.h"

namespace vexa::platform
{

// The social-network SDK played by a test. A login stays open until `ResolvePendingLogin`, unless an
// automatic outcome is set; a successful login grants the permissions asked for unless
// `SetGrantedPermissions` says otherwise. Graph queries are answered at once from the scripted friends and
// e-mail address.
class SocialNetworkStandIn final : public ISocialNetwork
{
public:
    explicit SocialNetworkStandIn(IMainThreadDispatcher* dispatcher = nullptr)
        : _delivery(dispatcher)
    {
    }

    void Init(std::function<void(bool initialized)> onCompleted) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;

    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> onResult) override;
    bool IsLoggedIn() const override { return _token.has_value(); }
    void LogOut() override;
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return _token; }

    void GraphRequest(std::string_view query,
                      std::function<void(const SocialGraphResult&)> onResult) override;
    void GetProfilePicture(std::string_view userId,
                           std::function<void(std::optional<std::string> imageBytes)> onResult) override;

    // Scripted account.
    void SetInitSucceeds(bool succeeds) { _initSucceeds = succeeds; }
    void SetUser(std::string userId, std::string tokenString);
    void SetGrantedPermissions(std::optional<std::vector<std::string>> permissions);
    // Logs in without a prompt, as an SDK that remembers an earlier login.
    void SetLoggedIn(bool loggedIn);
    void SetFriends(std::vector<std::string> friendIds) { _friendIds = std::move(friendIds); }
    void SetProfileEmail(std::optional<std::string> email) { _email = std::move(email); }
    void SetProfilePicture(std::string userId, std::string imageBytes);
    // While not empty every graph query fails with this text.
    void SetGraphError(std::string error) { _graphError = std::move(error); }
    // While set every graph query is answered as cancelled.
    void SetGraphCancelled(bool cancelled) { _graphCancelled = cancelled; }

    void SetAutomaticLoginOutcome(std::optional<SocialLoginStatus> status)
    {
        _automaticLoginOutcome = status;
    }
    bool HasPendingLogin() const { return static_cast<bool>(_pendingLogin); }
    bool ResolvePendingLogin(SocialLoginStatus status, std::string error = {});

    const std::vector<std::string>& Calls() const { return _calls; }

private:
    void FinishLogin(SocialLoginStatus status, std::string error);
    SocialGraphResult Answer(std::string_view query) const;

    StandInDelivery _delivery;
    std::vector<std::string> _calls;
    bool _initSucceeds = true;
    bool _initialized = false;
    std::string _userId = "100000000000001";
    std::string _tokenString = "social-token";
    std::optional<std::vector<std::string>> _grantedPermissions;
    std::optional<SocialAccessToken> _token;
    std::vector<std::string> _friendIds;
    std::optional<std::string> _email;
    std::map<std::string, std::string, std::less<>> _pictures;
    std::string _graphError;
    bool _graphCancelled = false;
    std::optional<SocialLoginStatus> _automaticLoginOutcome;
    std::vector<std::string> _pendingPermissions;
    std::function<void(const SocialLoginResult&)> _pendingLogin;
};

}  // namespace vexa::platform
