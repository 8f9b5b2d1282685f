#pragma once

#include <array>
#include <string_view>

namespace vexa::game::home::progression
{

// Every clip the progression screens play, with its length in seconds, for the sound manager to register.
// Loops have the length of one pass.
struct ProgressionSoundClip
{
    std::string_view Name;
    float Seconds;
};

inline constexpr std::array<ProgressionSoundClip, 7> ProgressionSoundClips{{
    {"sfx_powerups_bunny_hop_end", 0.8f},
    {"sfx_powerups_mine_deployed", 0.6f},
    {"sfx_ui_toolbox_open", 1.2f},
    {"sfx_ui_toolbox_powerup", 0.5f},
    {"sfx_ui_toolbox_money", 0.5f},
    {"sfx_ui_toolbox_background_loop", 4.0f},
    {"sfx_ui_new_powerup", 0.6f},
}};

}  // namespace vexa::game::home::progression
