#pragma once

#include <array>
#include <string_view>

namespace vexa::game::race::view
{

// Every clip a race plays, with its length in seconds, for the sound manager to register: the race's own
// (countdown, ambience, wall, destruction, low-HP warning), the HUD's (laps, tokens, fireworks, power-up
// slots), the power-ups' activation and effect sounds and the signal horns a car can honk with. Loops have
// the length of one pass.
struct RaceSoundClip
{
    std::string_view Name;
    float Seconds;
};

inline constexpr std::array<RaceSoundClip, 71> RaceSoundClips{{
    {"sfx_race_start_ambient_loop", 8.0f},
    {"sfx_race_countdown", 4.0f},
    {"sfx_race_elimination_wall_countdown", 5.0f},
    {"sfx_race_car_destruction", 1.5f},
    {"sfx_race_final_lap", 1.5f},
    {"sfx_race_final_lap_voice", 1.5f},
    {"sfx_race_lap_complete", 1.5f},
    {"sfx_race_final_lap_complete", 1.0f},
    {"sfx_race_token_earned", 1.0f},
    {"sfx_race_fireworks", 4.0f},
    {"sfx_race_power_up_ready", 0.5f},
    {"sfx_race_power_up_activate", 0.5f},
    {"sfx_powerups_attack_drone_active_loop", 2.0f},
    {"sfx_powerups_deploy_warning", 1.0f},
    {"sfx_powerups_drone_incoming", 1.5f},
    {"sfx_powerups_drone_launched", 1.0f},
    {"sfx_powerups_electric_field_deployed", 1.0f},
    {"sfx_powerups_electric_field_end", 0.8f},
    {"sfx_powerups_electric_field_hit", 0.8f},
    {"sfx_powerups_energy_shutdown", 1.2f},
    {"sfx_powerups_exit_portal_entered", 1.0f},
    {"sfx_powerups_exit_portal_left", 1.0f},
    {"sfx_powerups_flamethrower_end", 0.6f},
    {"sfx_powerups_flamethrower_loop", 2.0f},
    {"sfx_powerups_flamethrower_start", 0.6f},
    {"sfx_powerups_freeze_effect_melt", 1.0f},
    {"sfx_powerups_freeze_effect_shatter", 0.8f},
    {"sfx_powerups_freeze_missile_hit", 0.8f},
    {"sfx_powerups_grappling_hook_hit", 0.7f},
    {"sfx_powerups_ice_breath_end", 0.6f},
    {"sfx_powerups_ice_breath_loop", 2.0f},
    {"sfx_powerups_ice_breath_start", 0.6f},
    {"sfx_powerups_leech_drone_active_loop", 2.0f},
    {"sfx_powerups_mine_deployed", 0.6f},
    {"sfx_powerups_mine_explosion", 1.2f},
    {"sfx_powerups_missile_destroyed", 1.2f},
    {"sfx_powerups_missile_incoming", 1.5f},
    {"sfx_powerups_missile_warning", 1.0f},
    {"sfx_powerups_orbital_drop_incoming_opponent", 2.0f},
    {"sfx_powerups_orbital_drop_incoming_player", 2.0f},
    {"sfx_powerups_radar_jammer", 1.5f},
    {"sfx_powerups_ram_hit", 0.8f},
    {"sfx_powerups_ram_triggered", 0.8f},
    {"sfx_powerups_shock_wave", 1.5f},
    {"sfx_powerups_spike_strip_deployed", 0.6f},
    {"sfx_powerups_spike_strip_explosion", 1.2f},
    {"sfx_race_low_hp_warning", 1.0f},
    {"sfx_powerups_bunny_hop_end", 0.6f},
    {"sfx_powerups_bunny_hop_loop", 2.0f},
    {"sfx_powerups_cluster_missile_hit", 0.8f},
    {"sfx_powerups_directional_shield_loop", 2.0f},
    {"sfx_powerups_ghost_end", 0.6f},
    {"sfx_powerups_ghost_loop", 2.0f},
    {"sfx_powerups_ghost_start", 0.6f},
    {"sfx_powerups_homing_missile_hit", 0.8f},
    {"sfx_powerups_hp_recharge_loop", 2.0f},
    {"sfx_powerups_ice_breath_effect_loop", 2.0f},
    {"sfx_powerups_mole_end", 0.6f},
    {"sfx_powerups_mole_loop", 2.0f},
    {"sfx_powerups_mole_start", 0.6f},
    {"sfx_powerups_overdrive", 1.0f},
    {"sfx_powerups_overdrive_d2e_converter", 1.5f},
    {"sfx_powerups_overdrive_d2s_converter", 1.5f},
    {"sfx_powerups_patch", 0.8f},
    {"sfx_powerups_sector_boost", 1.5f},
    {"sfx_powerups_sector_boost_end", 0.6f},
    {"sfx_powerups_shield_loop", 2.0f},
    {"sfx_powerups_shock_emitter_loop", 2.0f},
    {"sfx_powerups_shock_emitter_start", 0.9f},
    {"sfx_powerups_teleport", 1.0f},
    {"sfx_powerups_tune_up", 1.5f},
}};

// The race camera's slow motion at the race end: slowing down and speeding up again.
inline constexpr std::array<RaceSoundClip, 2> RaceCameraSoundClips{{
    {"sfx_race_time_slow_down", 1.0f},
    {"sfx_race_time_speed_up", 1.0f},
}};

// The clips the projectiles and drones play on their own objects while they fly.
inline constexpr std::array<RaceSoundClip, 12> ProjectileSoundClips{{
    {"sfx_powerups_homing_missile_launch", 1.0f},
    {"sfx_powerups_homing_missile_loop", 2.0f},
    {"sfx_powerups_cluster_missile_launch", 1.0f},
    {"sfx_powerups_cluster_missile_loop", 2.0f},
    {"sfx_powerups_freeze_missile_launch", 1.0f},
    {"sfx_powerups_mine_active_loop", 2.0f},
    {"sfx_powerups_electric_field_active", 2.0f},
    {"sfx_powerups_grappling_hook_launch", 0.8f},
    {"sfx_powerups_drone_flying_start", 0.6f},
    {"sfx_powerups_drone_flying_loop", 2.0f},
    {"sfx_powerups_drone_flying_end", 0.6f},
    {"sfx_powerups_drone_destroyed", 1.2f},
}};

}  // namespace vexa::game::race::view
