/*
 * Ties the race's pooled objects to the asset templates they are made from, and holds the scale
 * for connection quality. A RaceElement value is the key of a pool, and its row in Pools gives the
 * template name, the parent choice and the starting count. The two must grow together, because a
 * RaceElement value without a row has no template here.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vexa::game::race::logic
{

// How the game socket's round trip is rated.
enum class ConnectivityStatus : std::int32_t
{
    // RaceController starts from this rating. The values rise as the connection gets worse, so
    // their order is also the order of severity.
    Good = 0,
    Slow = 1,
    Bad = 2,
};

// The race's named object pools.
enum class RaceElement : std::int32_t
{
    // Weapons come in pairs with the opponent's on the even value and the player's on the next odd
    // one, such as MissileOpponent 16 and MissilePlayer 17. Values 4 and 5 split by air and ground
    // instead.
    AcidMissileOpponent = 0,
    AcidMissilePlayer = 1,
    ElectricFieldOpponent = 2,
    ElectricFieldPlayer = 3,
    ExplosionAir = 4,
    ExplosionGround = 5,
    FreezeMineOpponent = 6,
    FreezeMinePlayer = 7,
    FreezeMissileOpponent = 8,
    FreezeMissilePlayer = 9,
    GrapplingHookOpponent = 10,
    GrapplingHookPlayer = 11,
    SpikeStripOpponent = 12,
    SpikeStripPlayer = 13,
    MineOpponent = 14,
    MinePlayer = 15,
    MissileOpponent = 16,
    MissilePlayer = 17,
    ClusterMissileOpponent = 18,
    ClusterMissilePlayer = 19,
    Fire = 20,
    Ice = 21,
    ShockWave = 22,
    AttackDrone = 23,
    LeechDrone = 24,
    EnergyDrone = 25,
    RepairDrone = 26,
    DamageValueText = 27,
};

// The templates of asset bundle 1 behind the race pools, and the four the race places without a pool.
class RaceElementNames
{
public:
    static constexpr std::string_view RaceCarPlayer = "RaceCar_Player";
    static constexpr std::string_view RaceCarOpponent = "RaceCar_Opponent";
    static constexpr std::string_view ExplosionCar = "Explosion_Car";
    static constexpr std::string_view EliminationWall = "EliminationWall";

    // One pool's template, whether its instances go under the race's root object, and how many are made
    // at once.
    struct PoolAsset
    {
        // Find a row by this field, not by using the enum value as an index: AcidMissileOpponent
        // is 0, but Pools[0] is MissileOpponent and the acid missile sits at index 2.
        RaceElement Element;
        // Written out because it can differ from the enumerator: ShockWave uses
        // "Section_Shockwave" and DamageValueText uses "Damage".
        std::string_view AssetName;
        bool UnderContextView;
        // Zero except for the two explosions with 2 each and the damage text with 30, so the whole
        // table makes 34 instances up front.
        int PreFill;
    };

    // Every pool, in the order the race entry fills them.
    static constexpr std::array<PoolAsset, 28> Pools{{
        {RaceElement::MissileOpponent, "Missile_Opponent", false, 0},
        {RaceElement::MissilePlayer, "Missile_Player", false, 0},
        {RaceElement::AcidMissileOpponent, "AcidMissile_Opponent", false, 0},
        {RaceElement::AcidMissilePlayer, "AcidMissile_Player", false, 0},
        {RaceElement::ClusterMissileOpponent, "ClusterMissile_Opponent", false, 0},
        {RaceElement::ClusterMissilePlayer, "ClusterMissile_Player", false, 0},
        {RaceElement::FreezeMineOpponent, "FreezeMine_Opponent", false, 0},
        {RaceElement::FreezeMinePlayer, "FreezeMine_Player", false, 0},
        {RaceElement::FreezeMissileOpponent, "FreezeMissile_Opponent", false, 0},
        {RaceElement::FreezeMissilePlayer, "FreezeMissile_Player", false, 0},
        {RaceElement::MineOpponent, "Mine_Opponent", false, 0},
        {RaceElement::MinePlayer, "Mine_Player", false, 0},
        {RaceElement::ElectricFieldOpponent, "ElectricField_Opponent", false, 0},
        {RaceElement::ElectricFieldPlayer, "ElectricField_Player", false, 0},
        {RaceElement::GrapplingHookOpponent, "GrapplingHook_Opponent", true, 0},
        {RaceElement::GrapplingHookPlayer, "GrapplingHook_Player", true, 0},
        {RaceElement::SpikeStripOpponent, "SpikeStrip_Opponent", false, 0},
        {RaceElement::SpikeStripPlayer, "SpikeStrip_Player", false, 0},
        {RaceElement::ShockWave, "Section_Shockwave", false, 0},
        {RaceElement::Fire, "Section_Fire", false, 0},
        {RaceElement::Ice, "Section_Ice", false, 0},
        {RaceElement::AttackDrone, "AttackDrone", false, 0},
        {RaceElement::EnergyDrone, "EnergyDrone", false, 0},
        {RaceElement::LeechDrone, "LeechDrone", false, 0},
        {RaceElement::RepairDrone, "RepairDrone", false, 0},
        {RaceElement::ExplosionAir, "Explosion_Air", true, 2},
        {RaceElement::ExplosionGround, "Explosion_Ground", true, 2},
        {RaceElement::DamageValueText, "Damage", true, 30},
    }};
};

}  // namespace vexa::game::race::logic
