#pragma once

#include <array>
#include <string_view>

namespace vexa::game::home::garage
{

// Every clip the card tiles, dialogs and overlays play, with its length in seconds, for the sound manager
// to register.
struct GarageSoundClip
{
    std::string_view Name;
    float Seconds;
};

inline constexpr std::array<GarageSoundClip, 4> GarageSoundClips{{
    {"sfx_ui_powerup_tap", 0.3f},
    {"sfx_ui_powerup_info", 0.4f},
    {"sfx_ui_tap", 0.2f},
    {"sfx_ui_powerup_upgrade", 2.0f},
}};

}  // namespace vexa::game::home::garage
