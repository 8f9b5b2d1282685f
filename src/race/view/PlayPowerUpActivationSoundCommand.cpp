/*
 * Picks the sound for a power-up activation from the catalogue entry of its id and, for some
 * kinds, from whose car it is. The missile warning is the one kind that goes on after the switch:
 * its sound is faded out once the activation's delay is over.
 */
#include "race/view/PlayPowerUpActivationSoundCommand.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/tween/Tweens.h"
#include "race/logic/PowerUpCatalogue.h"
#include "race/logic/RaceSignals.h"

#include <cstdint>

namespace vexa::game::race::view
{
namespace
{
// The clips come from this list only; nothing a server sends names a clip.
namespace Sounds
{
constexpr const char* OrbitalDropIncomingPlayer = "sfx_powerups_orbital_drop_incoming_player";
constexpr const char* OrbitalDropIncomingOpponent = "sfx_powerups_orbital_drop_incoming_opponent";
constexpr const char* DroneLaunched = "sfx_powerups_drone_launched";
constexpr const char* DroneIncoming = "sfx_powerups_drone_incoming";
constexpr const char* DeployWarning = "sfx_powerups_deploy_warning";
constexpr const char* MissileIncoming = "sfx_powerups_missile_incoming";
constexpr const char* MissileWarning = "sfx_powerups_missile_warning";
}  // namespace Sounds
}  // namespace

void PlayPowerUpActivationSoundCommand::Execute()
{
    auto* sound = SoundManager.Get();
    if (sound == nullptr || !sound->EffectsEnabled()) return;
    const logic::PowerUpActivationStatsVo& activation = Activation.Get();
    const bool own = IsOwn.Get();
    const logic::PowerUpCatalogueEntry* entry = logic::PowerUpCatalogue::Find(activation.power_up_id);
    // An id the catalogue does not know counts as None and stays silent.
    switch (entry != nullptr ? entry->Sound : logic::ActivationSound::None)
    {
        case logic::ActivationSound::OrbitalDropIncoming:
            sound->PlayEffect(own ? Sounds::OrbitalDropIncomingPlayer : Sounds::OrbitalDropIncomingOpponent);
            return;
        case logic::ActivationSound::DroneLaunched: sound->PlayEffect(Sounds::DroneLaunched); return;
        case logic::ActivationSound::DeployWarning: sound->PlayEffect(Sounds::DeployWarning); return;
        case logic::ActivationSound::DroneLaunchedOrIncoming:
            // The player hears the own drone being launched, but the opponent's one coming in.
            sound->PlayEffect(own ? Sounds::DroneLaunched : Sounds::DroneIncoming);
            return;
        // Leaves the switch for the missile handling below; the other cases return.
        case logic::ActivationSound::MissileWarning: break;
        case logic::ActivationSound::None: return;
    }
    // A cascade's later missiles neither warn again nor announce themselves to the other car.
    if (activation.cascade) return;
    // The opponent's missile gives both sounds, the player's own only the warning.
    if (!own) sound->PlayEffect(Sounds::MissileIncoming);
    const vexa::platform::SoundHandle warning = sound->PlayEffect(Sounds::MissileWarning);
    // No handle means there is no sound to fade later.
    if (!warning) return;
    // The weak pointer lets the delayed call outlast the manager without keeping it alive.
    std::weak_ptr<vexa::platform::ISoundManager> manager = SoundManager.Shared();
    // With a delay of 1.5 the fade starts 1.5 s from now and lasts 0.2 s.
    vexa::platform::Tweens::DelayedCall(ContextView.Get(), static_cast<float>(activation.delay),
                                        [manager, warning] {
                                            if (auto alive = manager.lock())
                                                alive->FadeOut(warning, WarningFadeSeconds);
                                        });
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    declare.Fires<logic::PowerUpActivationSignal, view::PlayPowerUpActivationSoundCommand>();
}
