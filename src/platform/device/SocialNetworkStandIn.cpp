#include "platform/device/SocialNetworkStandIn.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace vexa::platform
{
namespace
{
// The value of `name` in the query part of a graph path, or nothing.
std::optional<std::string_view> QueryParameter(std::string_view query, std::string_view name)
{
    const std::size_t start = query.find('?');
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view rest = query.substr(start + 1);
    while (!rest.empty())
    {
        const std::size_t end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        if (pair.substr(0, pair.find('=')) == name && pair.find('=') != std::string_view::npos)
            return pair.substr(pair.find('=') + 1);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::string_view PathOf(std::string_view query) { return query.substr(0, query.find('?')); }
}  // namespace

void SocialNetworkStandIn::Init(std::function<void(bool initialized)> onCompleted)
{
    _calls.emplace_back("Init()");
    _delivery.Deliver([this, onCompleted = std::move(onCompleted)] {
        _initialized = _initialized || _initSucceeds;
        if (onCompleted) onCompleted(_initialized);
    });
}

void SocialNetworkStandIn::ActivateApp() { _calls.emplace_back("ActivateApp()"); }

void SocialNetworkStandIn::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    std::function<void(const SocialLoginResult&)> onResult)
{
    _calls.push_back(fmt::format("LogInWithReadPermissions({})", fmt::join(permissions, ",")));
    if (!_initialized || _pendingLogin)
    {
        SocialLoginResult result;
        result.Error = _initialized ? "A login is already in progress" : "Not initialised";
        if (onResult) _delivery.Deliver([onResult = std::move(onResult), result] { onResult(result); });
        return;
    }
    _pendingPermissions = permissions;
    _pendingLogin = onResult ? std::move(onResult) : [](const SocialLoginResult&) {};
    if (_automaticLoginOutcome) FinishLogin(*_automaticLoginOutcome, {});
}

bool SocialNetworkStandIn::ResolvePendingLogin(SocialLoginStatus status, std::string error)
{
    if (!_pendingLogin) return false;
    FinishLogin(status, std::move(error));
    return true;
}

void SocialNetworkStandIn::FinishLogin(SocialLoginStatus status, std::string error)
{
    auto onResult = std::move(_pendingLogin);
    _pendingLogin = nullptr;

    SocialLoginResult result;
    result.Status = status;
    result.Error = std::move(error);
    if (status == SocialLoginStatus::Success)
    {
        _token = SocialAccessToken{_tokenString, _userId, _grantedPermissions.value_or(_pendingPermissions)};
        result.Token = _token;
    }
    _delivery.Deliver([onResult = std::move(onResult), result = std::move(result)] { onResult(result); });
}

void SocialNetworkStandIn::LogOut()
{
    _calls.emplace_back("LogOut()");
    _token.reset();
}

void SocialNetworkStandIn::GraphRequest(std::string_view query,
                                        std::function<void(const SocialGraphResult&)> onResult)
{
    _calls.push_back(fmt::format("GraphRequest({})", query));
    if (!onResult) return;
    _delivery.Deliver([onResult = std::move(onResult), result = Answer(query)] { onResult(result); });
}

SocialGraphResult SocialNetworkStandIn::Answer(std::string_view query) const
{
    SocialGraphResult result;
    if (_graphCancelled)
    {
        result.Cancelled = true;
        return result;
    }
    if (!_graphError.empty())
    {
        result.Error = _graphError;
        return result;
    }
    if (!_token)
    {
        result.Error = "Not logged in";
        return result;
    }

    const std::string_view path = PathOf(query);
    if (path == "/me/friends")
    {
        std::size_t limit = _friendIds.size();
        if (auto text = QueryParameter(query, "limit"))
        {
            std::size_t parsed = 0;
            const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
            if (error == std::errc() && end == text->data() + text->size()) limit = std::min(limit, parsed);
        }
        nlohmann::json data = nlohmann::json::array();
        for (std::size_t i = 0; i < limit; ++i) data.push_back({{"id", _friendIds[i]}});
        result.Result = {{"data", std::move(data)}};
    }
    else if (path == "/me")
    {
        result.Result = {{"id", _token->UserId}};
        // The address is only given out under the "email" permission.
        const auto& granted = _token->GrantedPermissions;
        const bool mayReadEmail = std::find(granted.begin(), granted.end(), "email") != granted.end();
        if (QueryParameter(query, "fields").value_or("").find("email") != std::string_view::npos && _email &&
            mayReadEmail)
            result.Result["email"] = *_email;
    }
    else
    {
        result.Error = fmt::format("Unsupported graph query {}", path);
    }
    return result;
}

void SocialNetworkStandIn::GetProfilePicture(
    std::string_view userId, std::function<void(std::optional<std::string> imageBytes)> onResult)
{
    _calls.push_back(fmt::format("GetProfilePicture({})", userId));
    if (!onResult) return;
    std::optional<std::string> bytes;
    if (auto picture = _pictures.find(userId); picture != _pictures.end()) bytes = picture->second;
    _delivery.Deliver([onResult = std::move(onResult), bytes = std::move(bytes)] { onResult(bytes); });
}

void SocialNetworkStandIn::SetUser(std::string userId, std::string tokenString)
{
    _userId = std::move(userId);
    _tokenString = std::move(tokenString);
}

void SocialNetworkStandIn::SetGrantedPermissions(std::optional<std::vector<std::string>> permissions)
{
    _grantedPermissions = std::move(permissions);
}

void SocialNetworkStandIn::SetLoggedIn(bool loggedIn)
{
    if (loggedIn)
        _token = SocialAccessToken{_tokenString, _userId,
                                   _grantedPermissions.value_or(std::vector<std::string>{"public_profile"})};
    else
        _token.reset();
}

void SocialNetworkStandIn::SetProfilePicture(std::string userId, std::string imageBytes)
{
    _pictures.insert_or_assign(std::move(userId), std::move(imageBytes));
}

}  // namespace vexa::platform
