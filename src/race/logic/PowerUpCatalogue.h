#pragma once

#include "race/logic/RaceEnums.h"

#include <cstdint>
#include <optional>
#include <span>

namespace vexa::game::race::logic
{

// How a power-up's activation sounds; the clips belong to the race presentation.
enum class ActivationSound
{
    None,
    OrbitalDropIncoming,      // the player's or the opponent's warning of a drop from orbit
    MissileWarning,           // the launch warning, and the incoming warning for the other car
    DroneLaunched,            // for either car
    DroneLaunchedOrIncoming,  // launched for its own car, incoming for the other
    DeployWarning,
};

// The player's and the opponents' pool of one projectile kind.
struct ProjectilePools
{
    RaceElement Player;
    RaceElement Opponent;
};

// What the race does with one power-up or effect id besides the effect on the car itself.
struct PowerUpCatalogueEntry
{
    std::uint32_t PowerUpId = 0;
    // The pools of the projectile it puts on the track, taken on the projectile's first timeline item.
    std::optional<ProjectilePools> Projectile{};
    // The pool of the drone it shows beside its car while its effect lasts.
    std::optional<RaceElement> Drone{};
    // The pool of the effect it places on the track sections it reaches: Fire, Ice or ShockWave.
    std::optional<RaceElement> SectionEffect{};
    // Instances made ahead in each of those pools when the race names the power-up among those it uses;
    // with 0 they are made when first taken.
    int PrePoolAmount = 0;
    ActivationSound Sound = ActivationSound::None;
    // While the effect lasts, the car it is on cannot use its power-ups.
    bool BlocksPowerUpUse = false;
};

// The one table of what each power-up id means to the race, fixed in the client (the race's power-up rows
// in the setup model say what a power-up does at its level): the projectile, drone and section-effect
// playback, the pool pre-filling, the activation sounds and the stats events read it. The groups the card
// rows read too (orbital drops, touch-aimed power-ups) are kept in PowerUpIds, below the race.
class PowerUpCatalogue
{
public:
    // Null for an id the catalogue lacks.
    static const PowerUpCatalogueEntry* Find(std::uint32_t powerUpId);
    // Every entry, by rising id.
    static std::span<const PowerUpCatalogueEntry> Entries();
};

}  // namespace vexa::game::race::logic
