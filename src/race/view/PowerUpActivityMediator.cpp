/*
 * Turns three race signals into calls on one car's strip. An activation with a delay becomes a
 * delayed entry, the start of a timed effect a running one, and an effect's end takes the entry
 * away again. Messages are filtered by whether they concern the strip's car, except that the end
 * of an orbital drop goes through to every strip. The mediator keeps no entries itself: the widget
 * holds them by instance id, so messages about one effect have to carry the same id.
 */
#include "race/view/PowerUpActivityMediator.h"

#include "framework/views/ColorConstants.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/Participant.h"
#include "race/logic/RaceTime.h"

namespace vexa::game::race::view
{
namespace
{
// The cast goes by number, so both participant enums have to number their values alike.
vexa::platform::Color ColorOf(logic::Participant participant)
{
    return ColorConstants::GetParticipantColor(static_cast<vexa::game::Participant>(participant));
}
}  // namespace

std::optional<vexa::platform::Sprite> PowerUpActivityMediator::Icon(
    const std::shared_ptr<PowerUpEntity>& powerUp) const
{
    // Without an asset manager or a power-up the entry still appears, only without an icon.
    if (!AssetManager || powerUp == nullptr) return std::nullopt;
    return AssetManager->GetPowerUpSpriteRace(powerUp->IconName(), AssetSize::M, true);
}

void PowerUpActivityMediator::OnActivation(bool isOwn, const std::shared_ptr<PowerUpEntity>& powerUp,
                                           const logic::PowerUpActivationStatsVo& activation,
                                           float additionalDelay)
{
    PowerUpActivityWidget* view = View.Get();
    // Timed once, by the player's strip: both strips hear the activation.
    if (isOwn && LatencyTrackingService && view != nullptr &&
        view->Participant() == logic::Participant::Player)
        LatencyTrackingService->PowerUpActivated(activation.power_up_id,
                                                 static_cast<float>(activation.stamp));
    // Only the activation's own delay decides whether there is a strike to show; the additional
    // delay merely lengthens it. A delay of 1.5 s with 0.5 s added counts down from 2 s, while a
    // delay of 0 adds no entry.
    if (view == nullptr || activation.delay <= 0.0 ||
        !logic::ParticipantExtensions::IsRelevant(view->Participant(), isOwn))
        return;
    view->AddDelayed(activation.id, static_cast<float>(activation.delay) + additionalDelay,
                     activation.mirrored, Icon(powerUp), ColorOf(view->Participant()), activation.level);
}

void PowerUpActivityMediator::OnEffect(bool isOwn, const std::shared_ptr<PowerUpEntity>& powerUp,
                                       const logic::PowerUpEffectStatsVo& effect)
{
    PowerUpActivityWidget* view = View.Get();
    if (view == nullptr) return;
    // A drop's end clears its strike on every strip.
    if (powerUp != nullptr && powerUp->IsOrbitalDrop() && !effect.active)
    {
        // This comes ahead of the relevance check, because a strike may be shown on a strip other
        // than the one the message concerns. A strip without that id ignores the call.
        view->RemoveDelayed(effect.id);
        return;
    }
    if (!logic::ParticipantExtensions::IsRelevant(view->Participant(), isOwn)) return;
    // The end is handled before the duration is looked at, so an end message with a duration of
    // zero still removes its entry.
    if (!effect.active)
    {
        view->Remove(effect.id);
        return;
    }
    // Effects without a duration have nothing to count down and get no entry.
    if (effect.duration <= 0.0) return;
    // Without a setup model the effect is coloured as the opponent's.
    const bool firedByPlayer = RaceSetupModel && effect.initiator_car_id == RaceSetupModel->PlayerCarId();
    // The offset is the time since the effect's stamp. Stamped at 12.0 s and handled at 12.5 s, a
    // 4 s effect starts with 0.5 s passed and its ring at 0.875.
    view->AddRunning(effect.id, effect.mirrored, static_cast<float>(effect.duration),
                     logic::RaceTime::RunningTime - static_cast<float>(effect.stamp), Icon(powerUp),
                     ColorOf(firedByPlayer ? logic::Participant::Player : logic::Participant::Opponent),
                     effect.level);
}

void PowerUpActivityMediator::OnDurationUpdate(bool isOwn, const logic::PowerUpEffectDurationUpdateVo& update)
{
    PowerUpActivityWidget* view = View.Get();
    if (view == nullptr || update.duration <= 0.0 ||
        !logic::ParticipantExtensions::IsRelevant(view->Participant(), isOwn))
        return;
    view->UpdateRunning(update.id, static_cast<float>(update.duration),
                        logic::RaceTime::RunningTime - static_cast<float>(update.stamp));
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    using view::PowerUpActivityMediator;
    declare.Mediates<PowerUpActivityMediator, view::PowerUpActivityWidget>()
        .Listens<&PowerUpActivityMediator::OnActivation, logic::PowerUpActivationSignal>()
        .Listens<&PowerUpActivityMediator::OnEffect, logic::PowerUpEffectSignal>()
        .Listens<&PowerUpActivityMediator::OnDurationUpdate, logic::PowerUpEffectDurationUpdateSignal>();
}
