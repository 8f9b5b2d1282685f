#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace vexa::game
{

// The build's setting of the rewarded-video SDK, a configuration asset: {"appKey": "<9 hex digits>"}.
struct RewardedVideoConfig
{
    // The SDK's application key: 9 lowercase hexadecimal digits.
    std::string AppKey;

    // None, with an error line, when the key is missing or not of that form.
    static std::shared_ptr<RewardedVideoConfig> FromJson(const nlohmann::json& object);
};

}  // namespace vexa::game
