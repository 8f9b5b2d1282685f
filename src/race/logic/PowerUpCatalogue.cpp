/*
 * Holds the fixed table of what each power-up or effect id means to the race and answers lookups
 * in it. Find does a binary search, which depends on the rows standing in strictly rising id
 * order; Entries hands out the same rows for walking. Two compile-time checks guard the table, so
 * a misplaced or repeated id, or an orbital drop without its warning, stops the build. The table
 * is static and constant, so pointers and spans into it stay valid for the whole run.
 */
#include "race/logic/PowerUpCatalogue.h"

#include "data/rows/PowerUpIds.h"

#include <algorithm>
#include <array>

namespace vexa::game::race::logic
{
namespace
{
using Ids = PowerUpIds;
using E = RaceElement;
using S = ActivationSound;

// Each pair names the player's pool first and the opponents' second, in the member order of
// ProjectilePools. Swapped names would still compile and take objects from the wrong pool.
constexpr ProjectilePools Missiles{E::MissilePlayer, E::MissileOpponent};
constexpr ProjectilePools GrapplingHooks{E::GrapplingHookPlayer, E::GrapplingHookOpponent};
constexpr ProjectilePools SpikeStrips{E::SpikeStripPlayer, E::SpikeStripOpponent};
constexpr ProjectilePools Mines{E::MinePlayer, E::MineOpponent};
constexpr ProjectilePools FreezeMissiles{E::FreezeMissilePlayer, E::FreezeMissileOpponent};
constexpr ProjectilePools ElectricFields{E::ElectricFieldPlayer, E::ElectricFieldOpponent};
constexpr ProjectilePools FreezeMines{E::FreezeMinePlayer, E::FreezeMineOpponent};
constexpr ProjectilePools ClusterMissiles{E::ClusterMissilePlayer, E::ClusterMissileOpponent};
constexpr ProjectilePools AcidMissiles{E::AcidMissilePlayer, E::AcidMissileOpponent};

// By rising id. The hooked grappling hook (1009) and the freeze mine (33) have projectile pools but are not
// pre-filled: their objects are made when first taken.
constexpr std::array<PowerUpCatalogueEntry, 23> Catalogue{{
    {.PowerUpId = Ids::EnergyShutdownId, .Sound = S::OrbitalDropIncoming},
    {.PowerUpId = Ids::MissileId, .Projectile = Missiles, .PrePoolAmount = 2, .Sound = S::MissileWarning},
    {.PowerUpId = Ids::RadarJammerId, .Sound = S::OrbitalDropIncoming},
    {.PowerUpId = Ids::GrapplingHookId, .Projectile = GrapplingHooks, .PrePoolAmount = 2},
    {.PowerUpId = Ids::RepairDroneId, .Drone = E::RepairDrone, .PrePoolAmount = 2, .Sound = S::DroneLaunched},
    {.PowerUpId = Ids::SpikeStripId,
     .Projectile = SpikeStrips,
     .PrePoolAmount = 2,
     .Sound = S::DeployWarning},
    {.PowerUpId = Ids::MineId, .Projectile = Mines, .PrePoolAmount = 2, .Sound = S::DeployWarning},
    {.PowerUpId = Ids::FreezeMissileId,
     .Projectile = FreezeMissiles,
     .PrePoolAmount = 2,
     .Sound = S::MissileWarning},
    {.PowerUpId = Ids::AttackDroneId,
     .Drone = E::AttackDrone,
     .PrePoolAmount = 2,
     .Sound = S::DroneLaunchedOrIncoming},
    {.PowerUpId = Ids::LeechDroneId,
     .Drone = E::LeechDrone,
     .PrePoolAmount = 2,
     .Sound = S::DroneLaunchedOrIncoming},
    {.PowerUpId = Ids::FlamethrowerId, .SectionEffect = E::Fire, .PrePoolAmount = 20},
    {.PowerUpId = Ids::ElectricFieldId,
     .Projectile = ElectricFields,
     .PrePoolAmount = 2,
     .Sound = S::DeployWarning},
    {.PowerUpId = Ids::ShockWaveId, .SectionEffect = E::ShockWave, .PrePoolAmount = 70},
    {.PowerUpId = Ids::ExitPortalId, .Sound = S::OrbitalDropIncoming},
    {.PowerUpId = Ids::EnergyDroneId, .Drone = E::EnergyDrone, .PrePoolAmount = 2, .Sound = S::DroneLaunched},
    {.PowerUpId = Ids::BombId, .Sound = S::OrbitalDropIncoming},
    {.PowerUpId = Ids::FreezeMineId, .Projectile = FreezeMines, .Sound = S::DeployWarning},
    {.PowerUpId = Ids::IceBreathId, .SectionEffect = E::Ice, .PrePoolAmount = 20},
    {.PowerUpId = Ids::ClusterMissileId,
     .Projectile = ClusterMissiles,
     .PrePoolAmount = 3,
     .Sound = S::MissileWarning},
    {.PowerUpId = Ids::AcidMissileId,
     .Projectile = AcidMissiles,
     .PrePoolAmount = 2,
     .Sound = S::MissileWarning},
    {.PowerUpId = Ids::RadarJammerEffectId, .BlocksPowerUpUse = true},
    {.PowerUpId = Ids::GrapplingHookEffectId, .Projectile = GrapplingHooks},
    {.PowerUpId = Ids::ExitPortalEffectId, .BlocksPowerUpUse = true},
}};

// Compares each row with the one before it, so equal ids fail as well as falling ones. An array
// size larger than the list fails too: the surplus rows have id 0, which cannot rise above the row
// before.
constexpr bool SortedAndUnique()
{
    for (std::size_t index = 1; index < Catalogue.size(); ++index)
        if (Catalogue[index - 1].PowerUpId >= Catalogue[index].PowerUpId) return false;
    return true;
}
static_assert(SortedAndUnique(), "the catalogue is looked up by rising id");

// The card rows keep the orbital drops; the catalogue's warnings of a drop from orbit must name the same ids.
constexpr bool OrbitalDropsAgree()
{
    // A row must warn of a drop from orbit exactly when its id is in OrbitalDrops, so both a
    // missing warning and a misplaced one fail.
    for (const PowerUpCatalogueEntry& entry : Catalogue)
        if ((entry.Sound == S::OrbitalDropIncoming) != Ids::IsIn(Ids::OrbitalDrops, entry.PowerUpId))
            return false;
    // The loop above sees only ids that have a row; this finds a listed drop that has none.
    return std::all_of(Ids::OrbitalDrops.begin(), Ids::OrbitalDrops.end(), [](std::uint32_t id) {
        return std::any_of(Catalogue.begin(), Catalogue.end(),
                           [id](const PowerUpCatalogueEntry& entry) { return entry.PowerUpId == id; });
    });
}
static_assert(OrbitalDropsAgree(), "every orbital drop, and only they, warn of a drop from orbit");
}  // namespace

const PowerUpCatalogueEntry* PowerUpCatalogue::Find(std::uint32_t powerUpId)
{
    // The search stops at the first row whose id is not below the one asked for. An id in a gap
    // gives the next higher row and an id past the last gives end(), so both are tested before a
    // row is returned, end() first because it cannot be read.
    const auto found = std::lower_bound(
        Catalogue.begin(), Catalogue.end(), powerUpId,
        [](const PowerUpCatalogueEntry& entry, std::uint32_t id) { return entry.PowerUpId < id; });
    return found != Catalogue.end() && found->PowerUpId == powerUpId ? &*found : nullptr;
}

// The span views the table itself; nothing is copied and the caller owns nothing.
std::span<const PowerUpCatalogueEntry> PowerUpCatalogue::Entries() { return Catalogue; }

}  // namespace vexa::game::race::logic
