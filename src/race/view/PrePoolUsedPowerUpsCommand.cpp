/*
 * Warms the object pools for one race. It takes the power-up ids from the payload, looks each up
 * in the catalogue and pre-fills the pools its entry names, then the explosion pools. The
 * declaration at the end ties the command to the signal that runs it.
 */
#include "race/view/PrePoolUsedPowerUpsCommand.h"

#include "framework/pools/GamePool.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/ioc/IPool.h"
#include "race/logic/PowerUpCatalogue.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::view
{
namespace
{
using logic::RaceElement;
using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;
}  // namespace

void PrePoolUsedPowerUpsCommand::Execute()
{
    auto* injector = Injector.Get();
    if (injector == nullptr) return;
    // An element whose pool is missing, is no GamePool or has no instance provider is skipped
    // without an error.
    auto preFill = [injector](RaceElement element, int amount) {
        if (auto pool = std::dynamic_pointer_cast<GamePool>(injector->TryGet<GameObjectPool>(element)))
            if (pool->InstanceProvider() != nullptr) pool->PreFill(amount);
    };
    bool drones = false;
    for (std::uint32_t id : UsedPowerUpIds.Get())
    {
        const logic::PowerUpCatalogueEntry* entry = logic::PowerUpCatalogue::Find(id);
        if (entry == nullptr) continue;
        // Noted before the amount check, so a drone entry with an amount of 0 still gets its air
        // explosions.
        drones = drones || entry->Drone.has_value();
        if (entry->PrePoolAmount <= 0) continue;
        if (entry->Projectile)
        {
            preFill(entry->Projectile->Player, entry->PrePoolAmount);
            preFill(entry->Projectile->Opponent, entry->PrePoolAmount);
        }
        if (entry->Drone) preFill(*entry->Drone, entry->PrePoolAmount);
        if (entry->SectionEffect) preFill(*entry->SectionEffect, entry->PrePoolAmount);
    }
    if (drones) preFill(RaceElement::ExplosionAir, DroneExplosions);
    // Filled even when the id list is empty.
    preFill(RaceElement::ExplosionGround, GroundExplosions);
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    declare.Fires<logic::PrePoolUsedPowerUpsSignal, view::PrePoolUsedPowerUpsCommand>();
}
