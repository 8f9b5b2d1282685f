#pragma once

#include "data/rows/CardRows.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Payload.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceEnums.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexa::game::race::view
{

// Shows a drone on the car's body while a drone power-up's effect lasts, and dismisses it when the effect
// ends: blown up in an air explosion when the effect says it was destroyed.
class SpawnDroneCommand : public vexa::platform::Command
{
public:
    struct ActiveDrone
    {
        vexa::platform::Handle<vexa::platform::GameObject> Drone;
        logic::RaceElement Pool = logic::RaceElement::RepairDrone;
    };

    vexa::platform::Inject<vexa::platform::Injector> Injector{this};
    vexa::platform::Inject<logic::IRaceModel> RaceModel{this};
    vexa::platform::Payload<std::shared_ptr<PowerUpEntity>> PowerUp{this};
    vexa::platform::Payload<logic::PowerUpEffectStatsVo> Effect{this};

    static bool IsDronePowerUp(std::uint32_t id);

    void Execute() override;

    // The drone shown for every drone effect still running, by effect instance id; a command is made per
    // dispatch, so the drones outlive it.
    static std::map<std::int32_t, ActiveDrone>& ActiveDrones();
    // Forgets every drone shown and frees every slot: effect ids start again in the next race.
    static void ReleaseAll();

private:
    void Show(logic::RaceElement element);
    void Dismiss(const ActiveDrone& drone);
};

}  // namespace vexa::game::race::view
