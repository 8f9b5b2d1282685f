#include "race/view/PrePoolUsedPowerUpsCommand.h"

#include "framework/pools/GamePool.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/ioc/IPool.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceSignals.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vexa::game::race::view
{
namespace
{
using logic::RaceElement;
using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

struct PrePool
{
    std::uint32_t PowerUpId;
    RaceElement First;
    std::optional<RaceElement> Second;  // the opponent's, for the projectiles either car fires
    int Amount;
};

// The freeze mine (33) has pools but no entry: its mines are made when first laid.
constexpr std::array<PrePool, 15> PrePools{{
    {4, RaceElement::MissilePlayer, RaceElement::MissileOpponent, 2},
    {9, RaceElement::GrapplingHookPlayer, RaceElement::GrapplingHookOpponent, 2},
    {13, RaceElement::SpikeStripPlayer, RaceElement::SpikeStripOpponent, 2},
    {14, RaceElement::MinePlayer, RaceElement::MineOpponent, 2},
    {16, RaceElement::FreezeMissilePlayer, RaceElement::FreezeMissileOpponent, 2},
    {21, RaceElement::ElectricFieldPlayer, RaceElement::ElectricFieldOpponent, 2},
    {38, RaceElement::AcidMissilePlayer, RaceElement::AcidMissileOpponent, 2},
    {37, RaceElement::ClusterMissilePlayer, RaceElement::ClusterMissileOpponent, 3},
    {12, RaceElement::RepairDrone, std::nullopt, 2},
    {18, RaceElement::AttackDrone, std::nullopt, 2},
    {19, RaceElement::LeechDrone, std::nullopt, 2},
    {29, RaceElement::EnergyDrone, std::nullopt, 2},
    {20, RaceElement::Fire, std::nullopt, 20},
    {36, RaceElement::Ice, std::nullopt, 20},
    {23, RaceElement::ShockWave, std::nullopt, 70},
}};

constexpr std::array<std::uint32_t, 4> Drones{12, 18, 19, 29};
}  // namespace

void PrePoolUsedPowerUpsCommand::Execute()
{
    auto* injector = Injector.Get();
    if (injector == nullptr) return;
    auto preFill = [injector](RaceElement element, int amount) {
        if (auto pool = std::dynamic_pointer_cast<GamePool>(injector->TryGet<GameObjectPool>(element)))
            if (pool->InstanceProvider() != nullptr) pool->PreFill(amount);
    };
    bool drones = false;
    for (std::uint32_t id : UsedPowerUpIds.Get())
    {
        drones = drones || std::find(Drones.begin(), Drones.end(), id) != Drones.end();
        const auto* entry = std::find_if(PrePools.begin(), PrePools.end(),
                                         [id](const PrePool& prePool) { return prePool.PowerUpId == id; });
        if (entry == PrePools.end()) continue;
        preFill(entry->First, entry->Amount);
        if (entry->Second) preFill(*entry->Second, entry->Amount);
    }
    if (drones) preFill(RaceElement::ExplosionAir, DroneExplosions);
    preFill(RaceElement::ExplosionGround, GroundExplosions);
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    declare.Fires<logic::PrePoolUsedPowerUpsSignal, view::PrePoolUsedPowerUpsCommand>();
}
