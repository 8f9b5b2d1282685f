#include "race/logic/commands/TriggerPowerUpCommand.h"

#include "data/rows/CardRows.h"
#include "framework/NLog.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/messages/PlayerRaceMessages.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/RaceTime.h"

namespace vexa::game::race::logic
{

void TriggerPowerUpCommand::Execute()
{
    if (!RaceModel || !RaceSetupModel) return;
    // The HUD may show a slot before the server filled it, or after the race's catalogue dropped its
    // power-up: such a tap has nothing to fire.
    const PowerUpSlotMap& slots = RaceModel->PowerUpSlots();
    const auto slot = slots.find(*SlotIndex);
    if (slot == slots.end() || slot->second == nullptr)
    {
        NLog::LogWarningFormat("Power-up slot {0} not triggered: it holds no power-up", *SlotIndex);
        return;
    }
    const std::uint32_t powerUpId = slot->second->power_up_id;
    if (LatencyTrackingService) LatencyTrackingService->PowerUpClicked(powerUpId, RaceTime::RunningTime);
    Send(PlayerRaceMessages::TriggerPowerUp(RaceSetupModel->PlayerCarId(), powerUpId, *AreaV));
}

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Race.Config")
{
    using namespace vexa::game::race::logic;
    declare.Fires<TriggerPowerUpSlotSignal, TriggerPowerUpCommand>();
}
