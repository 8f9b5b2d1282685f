#include "race/view/PlayPowerUpActivationSoundCommand.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/tween/Tweens.h"
#include "race/logic/RaceSignals.h"

#include <cstdint>

namespace vexa::game::race::view
{
namespace
{
// The sounds come from this catalogue only; nothing a server sends names a clip.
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
    switch (activation.power_up_id)
    {
        case 2:
        case 5:
        case 25:
        case 32:
            sound->PlayEffect(own ? Sounds::OrbitalDropIncomingPlayer : Sounds::OrbitalDropIncomingOpponent);
            return;
        case 12:
        case 29: sound->PlayEffect(Sounds::DroneLaunched); return;
        case 13:
        case 14:
        case 21:
        case 33: sound->PlayEffect(Sounds::DeployWarning); return;
        case 18:
        case 19: sound->PlayEffect(own ? Sounds::DroneLaunched : Sounds::DroneIncoming); return;
        case 4:
        case 16:
        case 37:
        case 38: break;
        default: return;
    }
    // A cascade's later missiles neither warn again nor announce themselves to the other car.
    if (activation.cascade) return;
    if (!own) sound->PlayEffect(Sounds::MissileIncoming);
    const vexa::platform::SoundHandle warning = sound->PlayEffect(Sounds::MissileWarning);
    if (!warning) return;
    std::weak_ptr<vexa::platform::ISoundManager> manager = SoundManager.Shared();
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
