/*
 * Plays the sounds of a power-up effect's start and end, looked up by power-up id in a fixed
 * table. One-shot sounds need no memory; held and attached ones leave a handle in a static map
 * under the effect's id, where the run for the effect's end finds it. StopAll empties that map
 * when the sounds have to end without their effects ending.
 */
#include "race/view/PlayPowerUpEffectSoundCommand.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/RaceSignals.h"

#include <algorithm>
#include <array>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::SoundHandle;

enum class Kind
{
    OneShot,   // plain sounds at start and end
    Held,      // the start sound is kept under the effect instance and faded out at the end
    Attached,  // start one-shot and loop follow the car; the loop is kept and stopped at the end
};

// The sounds come from this catalogue only; nothing a server sends names a clip. The end sound after a
// destroyed effect (end state above 0) is `OnEndDestroyed` when set.
struct EffectSound
{
    // Loop and FadeSeconds are read for Held rows only, AttachedLoop for Attached ones. Held rows
    // need OnStart, and Attached rows need OnStart, OnEnd and AttachedLoop, since those paths pass
    // the names on without a null check.
    std::uint32_t PowerUpId;
    Kind Type;
    const char* OnStart;
    const char* OnEnd;
    const char* OnEndDestroyed = nullptr;
    bool Loop = false;
    float FadeSeconds = 0.0f;
    const char* AttachedLoop = nullptr;
};

// Searched from the top, so the first row of an id counts, and an id without a row is silent. The
// size has to grow with the list: a 23rd row does not compile with 22.
constexpr std::array<EffectSound, 22> EffectSounds{{
    {4, Kind::OneShot, nullptr, "sfx_powerups_missile_destroyed"},
    {16, Kind::OneShot, nullptr, "sfx_powerups_missile_destroyed"},
    {37, Kind::OneShot, nullptr, "sfx_powerups_missile_destroyed"},
    {38, Kind::OneShot, nullptr, "sfx_powerups_missile_destroyed"},
    {8, Kind::OneShot, "sfx_powerups_ram_triggered", nullptr},
    {13, Kind::OneShot, "sfx_powerups_spike_strip_deployed", "sfx_powerups_spike_strip_explosion"},
    {14, Kind::OneShot, "sfx_powerups_mine_deployed", "sfx_powerups_mine_explosion"},
    {33, Kind::OneShot, "sfx_powerups_mine_deployed", "sfx_powerups_mine_explosion"},
    {18, Kind::Held, "sfx_powerups_attack_drone_active_loop", nullptr, nullptr, true, 0.4f},
    {19, Kind::Held, "sfx_powerups_leech_drone_active_loop", nullptr, nullptr, true, 0.4f},
    {20, Kind::Attached, "sfx_powerups_flamethrower_start", "sfx_powerups_flamethrower_end", nullptr, true,
     0.0f, "sfx_powerups_flamethrower_loop"},
    {21, Kind::OneShot, "sfx_powerups_electric_field_deployed", "sfx_powerups_electric_field_end",
     "sfx_powerups_electric_field_hit"},
    {23, Kind::OneShot, "sfx_powerups_shock_wave", nullptr},
    {36, Kind::Attached, "sfx_powerups_ice_breath_start", "sfx_powerups_ice_breath_end", nullptr, true, 0.0f,
     "sfx_powerups_ice_breath_loop"},
    {1002, Kind::OneShot, "sfx_powerups_energy_shutdown", nullptr},
    {1005, Kind::Held, "sfx_powerups_radar_jammer", nullptr, nullptr, false, 0.4f},
    {1008, Kind::OneShot, "sfx_powerups_ram_hit", nullptr},
    {1009, Kind::Held, "sfx_powerups_grappling_hook_hit", nullptr, nullptr, false, 0.2f},
    {1016, Kind::OneShot, "sfx_powerups_freeze_missile_hit", "sfx_powerups_freeze_effect_melt",
     "sfx_powerups_freeze_effect_shatter"},
    {1033, Kind::OneShot, "sfx_powerups_freeze_missile_hit", "sfx_powerups_freeze_effect_melt",
     "sfx_powerups_freeze_effect_shatter"},
    {1021, Kind::OneShot, "sfx_powerups_electric_field_hit", nullptr},
    {1025, Kind::OneShot, "sfx_powerups_exit_portal_entered", "sfx_powerups_exit_portal_left"},
}};
}  // namespace

std::map<std::int32_t, SoundHandle>& PlayPowerUpEffectSoundCommand::AudioLoops()
{
    // Static, because the start and the end of an effect are handled by separate runs of Execute.
    static std::map<std::int32_t, SoundHandle> loops;
    return loops;
}

void PlayPowerUpEffectSoundCommand::StopAll(vexa::platform::ISoundManager* sound)
{
    // Without a manager the handles are only forgotten.
    if (sound != nullptr)
        for (const auto& [id, held] : AudioLoops()) sound->Stop(held);
    AudioLoops().clear();
}

void PlayPowerUpEffectSoundCommand::Execute()
{
    auto* sound = SoundManager.Get();
    if (sound == nullptr || !sound->EffectsEnabled()) return;
    const logic::PowerUpEffectStatsVo& effect = Effect.Get();
    auto& loops = AudioLoops();
    // A repeated start would overwrite the handle, and the first loop could then no longer be
    // stopped. One-shot effects are never in the map and play each time.
    if (effect.active && loops.contains(effect.id)) return;
    const auto* entry =
        std::find_if(EffectSounds.begin(), EffectSounds.end(),
                     [&effect](const EffectSound& e) { return e.PowerUpId == effect.power_up_id; });
    if (entry == EffectSounds.end()) return;

    if (entry->Type == Kind::OneShot)
    {
        // Id 21 plays its deployed sound at the start, hit when destroyed and end otherwise; id 14
        // has no destroyed sound, so its explosion serves both ends.
        const char* name = effect.active                                   ? entry->OnStart
                           : (effect.Destroyed() && entry->OnEndDestroyed) ? entry->OnEndDestroyed
                                                                           : entry->OnEnd;
        if (name != nullptr) sound->PlayEffect(name);
        return;
    }
    if (effect.active)
    {
        if (entry->Type == Kind::Held)
        {
            vexa::platform::EffectOptions options;
            options.Loop = entry->Loop;
            loops[effect.id] = sound->PlayEffect(entry->OnStart, options);
        }
        else
        {
            PlayAttached(entry->OnStart, false, 0.0f, false);
            // Only the loop is held, since the start sound is not looped and ends by itself.
            PlayAttached(entry->AttachedLoop, true, AttachedLoopDelay, true);
        }
        return;
    }
    const auto held = loops.find(effect.id);
    // An end whose start was not stored plays nothing, not even the end sound.
    if (held == loops.end()) return;
    const SoundHandle handle = held->second;
    // The entry must go, or a new start under the same id would be taken for a repeat.
    loops.erase(held);
    if (entry->Type == Kind::Held)
    {
        sound->FadeOut(handle, entry->FadeSeconds);
        return;
    }
    sound->Stop(handle);
    PlayAttached(entry->OnEnd, false, 0.0f, false);
}

// Relies on Execute having checked the sound manager; only a sound with `hold` set is stored for
// the end.
void PlayPowerUpEffectSoundCommand::PlayAttached(const char* name, bool loop, float delay, bool hold)
{
    auto* sound = SoundManager.Get();
    vexa::platform::EffectOptions options;
    options.Loop = loop;
    options.Delay = delay;
    const SoundHandle handle = sound->PlayEffect(name, options);
    // Stored before the handle is checked, so the effect counts as started even if no sound came
    // of it.
    if (hold) AudioLoops()[Effect->id] = handle;
    if (!handle) return;
    vexa::platform::SpatialSettings spatial;
    spatial.SpatialBlend = 1.0f;
    spatial.Rolloff = vexa::platform::AudioRolloffMode::Custom;
    spatial.MaxDistance = AttachedMaxDistance;
    sound->SetSpatial(handle, spatial);
    // Follows the car that has the effect; a car the playback has not placed leaves the sound where it is.
    auto* model = RaceModel.Get();
    if (model == nullptr) return;
    auto& cars = model->CarAnimationVos();
    const auto carId = Effect->car_id;
    // The car id is an index into the list: with 2 cars only 0 and 1 pass, and an empty slot ends
    // here too.
    if (carId < 0 || static_cast<std::size_t>(carId) >= cars.size() || !cars[carId]) return;
    if (auto* car = cars[carId]->View.Get()) sound->AttachTo(handle, *car);
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    declare.Fires<logic::PowerUpEffectSignal, view::PlayPowerUpEffectSoundCommand>();
}
