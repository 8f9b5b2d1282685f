/*
 * Builds the rewarded-video configuration from JSON, or returns null after logging when the key
 * has the wrong form.
 */
#include "data/services/RewardedVideoConfig.h"

#include "framework/NLog.h"

#include <algorithm>

namespace vexa::game
{

std::shared_ptr<RewardedVideoConfig> RewardedVideoConfig::FromJson(const nlohmann::json& object)
{
    // A value that is no object, a missing key and a key that is no string all end as an empty
    // text, which fails the length check.
    const auto key = object.is_object() ? object.find("appKey") : object.end();
    const std::string text =
        key != object.end() && key->is_string() ? key->get<std::string>() : std::string();
    // Capitals are refused: "abcdef012" passes, "ABCDEF012" does not.
    const bool wellFormed = text.size() == 9 && std::all_of(text.begin(), text.end(), [](char c) {
                                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                            });
    if (!wellFormed)
    {
        NLog::LogError(
            "The RewardedVideoConfig asset needs an \"appKey\" of 9 lowercase hexadecimal digits.");
        return nullptr;
    }
    auto config = std::make_shared<RewardedVideoConfig>();
    config->AppKey = text;
    return config;
}

}  // namespace vexa::game
