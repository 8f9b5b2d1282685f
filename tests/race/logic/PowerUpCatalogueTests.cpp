/*
 * Checks the power-up catalogue against a table written out by hand. One test looks up each id of
 * the table and compares all the properties the race needs, then compares the counts so that no
 * extra entry goes unnoticed. The other checks that ids without an entry give null.
 */
#include "race/logic/PowerUpCatalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using logic::ActivationSound;
using logic::PowerUpCatalogue;
using logic::PowerUpCatalogueEntry;
using logic::ProjectilePools;
using logic::RaceElement;
using E = RaceElement;
using S = ActivationSound;

// One row of the table. At most one of the projectile, drone and section effect members is set in
// a row; rows with none of them carry just a sound or the blocking flag.
struct Expected
{
    std::uint32_t Id;
    std::optional<ProjectilePools> Projectile;
    std::optional<RaceElement> Drone;
    std::optional<RaceElement> SectionEffect;
    // Not implied by the pools: most projectile rows have 2, but 37 has 3, and 33 and 1009 have
    // pools with an amount of 0. A new row needs its amount stated on its own.
    int PrePoolAmount;
    ActivationSound Sound;
    // Set for 1005 and 1025 alone, which have neither pools nor a sound.
    bool BlocksPowerUpUse;
};

// Turns the pools into text such as "3/4", player first, so that swapped pools compare as
// different. Comparing text needs no equality operator on the pools and puts both sides in
// readable form in a failure message.
std::string Describe(const std::optional<ProjectilePools>& pools)
{
    if (!pools) return "none";
    return std::to_string(static_cast<int>(pools->Player)) + "/" +
           std::to_string(static_cast<int>(pools->Opponent));
}

// Gives the number of the element, or "none", which no number can equal, so an empty member never
// matches a set one.
std::string Describe(const std::optional<RaceElement>& pool)
{
    return pool ? std::to_string(static_cast<int>(*pool)) : "none";
}

// Written out from the race's rules, not from the catalogue: the projectile kinds and their pools on the
// first item, the drones, the section effects and the blocking effects of the race logic, the pre-filled
// amounts and the activation sounds of the presentation. 1009 and 33 have projectile pools but are not
// pre-filled.
const std::vector<Expected> Rules{
    {2, std::nullopt, std::nullopt, std::nullopt, 0, S::OrbitalDropIncoming, false},
    {4, ProjectilePools{E::MissilePlayer, E::MissileOpponent}, std::nullopt, std::nullopt, 2,
     S::MissileWarning, false},
    {5, std::nullopt, std::nullopt, std::nullopt, 0, S::OrbitalDropIncoming, false},
    {9, ProjectilePools{E::GrapplingHookPlayer, E::GrapplingHookOpponent}, std::nullopt, std::nullopt, 2,
     S::None, false},
    {12, std::nullopt, E::RepairDrone, std::nullopt, 2, S::DroneLaunched, false},
    {13, ProjectilePools{E::SpikeStripPlayer, E::SpikeStripOpponent}, std::nullopt, std::nullopt, 2,
     S::DeployWarning, false},
    {14, ProjectilePools{E::MinePlayer, E::MineOpponent}, std::nullopt, std::nullopt, 2, S::DeployWarning,
     false},
    {16, ProjectilePools{E::FreezeMissilePlayer, E::FreezeMissileOpponent}, std::nullopt, std::nullopt, 2,
     S::MissileWarning, false},
    {18, std::nullopt, E::AttackDrone, std::nullopt, 2, S::DroneLaunchedOrIncoming, false},
    {19, std::nullopt, E::LeechDrone, std::nullopt, 2, S::DroneLaunchedOrIncoming, false},
    {20, std::nullopt, std::nullopt, E::Fire, 20, S::None, false},
    {21, ProjectilePools{E::ElectricFieldPlayer, E::ElectricFieldOpponent}, std::nullopt, std::nullopt, 2,
     S::DeployWarning, false},
    {23, std::nullopt, std::nullopt, E::ShockWave, 70, S::None, false},
    {25, std::nullopt, std::nullopt, std::nullopt, 0, S::OrbitalDropIncoming, false},
    {29, std::nullopt, E::EnergyDrone, std::nullopt, 2, S::DroneLaunched, false},
    {32, std::nullopt, std::nullopt, std::nullopt, 0, S::OrbitalDropIncoming, false},
    {33, ProjectilePools{E::FreezeMinePlayer, E::FreezeMineOpponent}, std::nullopt, std::nullopt, 0,
     S::DeployWarning, false},
    {36, std::nullopt, std::nullopt, E::Ice, 20, S::None, false},
    {37, ProjectilePools{E::ClusterMissilePlayer, E::ClusterMissileOpponent}, std::nullopt, std::nullopt, 3,
     S::MissileWarning, false},
    {38, ProjectilePools{E::AcidMissilePlayer, E::AcidMissileOpponent}, std::nullopt, std::nullopt, 2,
     S::MissileWarning, false},
    {1005, std::nullopt, std::nullopt, std::nullopt, 0, S::None, true},
    {1009, ProjectilePools{E::GrapplingHookPlayer, E::GrapplingHookOpponent}, std::nullopt, std::nullopt, 0,
     S::None, false},
    {1025, std::nullopt, std::nullopt, std::nullopt, 0, S::None, true},
};

TEST(PowerUpCatalogueTest, EachIdHasThePoolsPreFillingSoundAndBlockingTheRulesGiveIt)
{
    for (const Expected& rule : Rules)
    {
        SCOPED_TRACE(rule.Id);
        const PowerUpCatalogueEntry* entry = PowerUpCatalogue::Find(rule.Id);
        // Stops the whole test at the first id without an entry, because the lines below read
        // through the pointer.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->PowerUpId, rule.Id);
        EXPECT_EQ(Describe(entry->Projectile), Describe(rule.Projectile));
        EXPECT_EQ(Describe(entry->Drone), Describe(rule.Drone));
        EXPECT_EQ(Describe(entry->SectionEffect), Describe(rule.SectionEffect));
        EXPECT_EQ(entry->PrePoolAmount, rule.PrePoolAmount);
        EXPECT_EQ(entry->Sound, rule.Sound);
        EXPECT_EQ(entry->BlocksPowerUpUse, rule.BlocksPowerUpUse);
    }
    // The loop finds entries that are missing or differ, but not surplus ones. With each id of the
    // table found, a larger count means an entry that has no row here, so adding a power-up to the
    // catalogue requires a row as well.
    EXPECT_EQ(PowerUpCatalogue::Entries().size(), Rules.size()) << "an id the rules do not name";
}

TEST(PowerUpCatalogueTest, IdsWithoutARaceMeaningOfTheirOwnAreNotFound)
{
    // The shield, the teleport, the electric field's and the freeze mine's effects, the bomb's effect, and
    // ids outside the range: their effects are the cars' business alone.
    for (std::uint32_t id : {0u, 1u, 3u, 15u, 17u, 39u, 40u, 1002u, 1004u, 1021u, 1032u, 1033u, 2025u})
    {
        SCOPED_TRACE(id);
        // The answer is null and not an empty entry, so callers have to test the pointer before
        // they read a pool or a sound.
        EXPECT_EQ(PowerUpCatalogue::Find(id), nullptr);
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
