#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::platform
{

struct SocialAccessToken
{
    std::string TokenString;
    std::string UserId;
    std::vector<std::string> GrantedPermissions;
};

enum class SocialLoginStatus
{
    Success,
    Cancelled,
    Error,
};

struct SocialLoginResult
{
    SocialLoginStatus Status = SocialLoginStatus::Error;
    std::optional<SocialAccessToken> Token;  // set on success only
    std::string Error;
};

// The answer of a graph query: cancelled, failed (error text), or the result object.
struct SocialGraphResult
{
    bool Cancelled = false;
    std::string Error;
    nlohmann::json Result = nlohmann::json::object();
};

// The social-network SDK.
class ISocialNetwork
{
public:
    virtual ~ISocialNetwork() = default;

    virtual void Init(std::function<void(bool initialized)> onCompleted) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> onResult) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;

    // A GET on the graph, such as "/me/friends?limit=50" or "/me?fields=email".
    virtual void GraphRequest(std::string_view query,
                              std::function<void(const SocialGraphResult&)> onResult) = 0;
    // The small profile picture of a user as encoded image bytes; nothing when it cannot be fetched.
    virtual void GetProfilePicture(std::string_view userId,
                                   std::function<void(std::optional<std::string> imageBytes)> onResult) = 0;
};

}  // namespace vexa::platform
