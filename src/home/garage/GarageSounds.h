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

// The signal horns the client ships. A horn tile plays its item's name only when it is one of these: the
// name comes from the server, and nothing else is played for it.
inline constexpr std::array<GarageSoundClip, 4> GarageHornClips{{
    {"sfx_horn_classic", 1.0f},
    {"sfx_horn_truck", 1.2f},
    {"sfx_horn_clown", 1.0f},
    {"sfx_horn_siren", 1.5f},
}};

constexpr bool IsHornClip(std::string_view name)
{
    for (const GarageSoundClip& clip : GarageHornClips)
        if (clip.Name == name) return true;
    return false;
}

}  // namespace vexa::game::home::garage
