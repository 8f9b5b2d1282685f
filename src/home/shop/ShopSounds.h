#pragma once

#include <array>
#include <string_view>

namespace vexa::game::home::shop
{

// Every clip the shop plays, with its length in seconds, for the sound manager to register.
struct ShopSoundClip
{
    std::string_view Name;
    float Seconds;
};

inline constexpr std::array<ShopSoundClip, 1> ShopSoundClips{{
    {"sfx_ui_purchase", 1.0f},
}};

}  // namespace vexa::game::home::shop
