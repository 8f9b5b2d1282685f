#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace vexa::game
{

// The power-up ids the client gives a meaning of its own; the effect of a power-up on the other car has the
// id EffectIdOffset + the power-up's id. What a race does with each id (pools, pre-filling, activation
// sound, section effect, blocking) is the race's power-up catalogue; the groups below sit here instead
// because the card rows read them and the rows cannot see the race.
struct PowerUpIds
{
    static constexpr std::uint32_t EffectIdOffset = 1000;

    static constexpr std::uint32_t ShieldId = 1;
    static constexpr std::uint32_t EnergyShutdownId = 2;
    static constexpr std::uint32_t GhostId = 3;
    static constexpr std::uint32_t MissileId = 4;
    static constexpr std::uint32_t RadarJammerId = 5;
    static constexpr std::uint32_t SectorBoostId = 6;
    static constexpr std::uint32_t TuneUpId = 7;
    static constexpr std::uint32_t RamId = 8;
    static constexpr std::uint32_t GrapplingHookId = 9;
    static constexpr std::uint32_t PatchId = 10;
    static constexpr std::uint32_t OverdriveId = 11;
    static constexpr std::uint32_t RepairDroneId = 12;
    static constexpr std::uint32_t SpikeStripId = 13;
    static constexpr std::uint32_t MineId = 14;
    static constexpr std::uint32_t TeleportId = 15;
    static constexpr std::uint32_t FreezeMissileId = 16;
    static constexpr std::uint32_t DirectedShieldId = 17;
    static constexpr std::uint32_t AttackDroneId = 18;
    static constexpr std::uint32_t LeechDroneId = 19;
    static constexpr std::uint32_t FlamethrowerId = 20;
    static constexpr std::uint32_t ElectricFieldId = 21;
    static constexpr std::uint32_t ShockWaveId = 23;
    static constexpr std::uint32_t BunnyHopId = 24;
    static constexpr std::uint32_t ExitPortalId = 25;
    static constexpr std::uint32_t ShockEmitterId = 28;
    static constexpr std::uint32_t EnergyDroneId = 29;
    static constexpr std::uint32_t DamageToSpeedConverterId = 30;
    static constexpr std::uint32_t DamageToEnergyConverterId = 31;
    static constexpr std::uint32_t BombId = 32;
    static constexpr std::uint32_t FreezeMineId = 33;
    static constexpr std::uint32_t MoleId = 34;
    static constexpr std::uint32_t IceBreathId = 36;
    static constexpr std::uint32_t ClusterMissileId = 37;
    static constexpr std::uint32_t AcidMissileId = 38;
    static constexpr std::uint32_t NitroId = 39;

    static constexpr std::uint32_t EnergyShutdownEffectId = EffectIdOffset + EnergyShutdownId;
    static constexpr std::uint32_t MissileEffectId = EffectIdOffset + MissileId;
    static constexpr std::uint32_t RadarJammerEffectId = EffectIdOffset + RadarJammerId;
    static constexpr std::uint32_t RamEffectId = EffectIdOffset + RamId;
    static constexpr std::uint32_t GrapplingHookEffectId = EffectIdOffset + GrapplingHookId;
    static constexpr std::uint32_t SpikeStripEffectId = EffectIdOffset + SpikeStripId;
    static constexpr std::uint32_t MineEffectId = EffectIdOffset + MineId;
    static constexpr std::uint32_t FreezeMissileEffectId = EffectIdOffset + FreezeMissileId;
    static constexpr std::uint32_t FlamethrowerEffectId = EffectIdOffset + FlamethrowerId;
    static constexpr std::uint32_t ElectricFieldEffectId = EffectIdOffset + ElectricFieldId;
    static constexpr std::uint32_t ShockWaveEffectId = EffectIdOffset + ShockWaveId;
    static constexpr std::uint32_t ExitPortalEffectId = EffectIdOffset + ExitPortalId;
    static constexpr std::uint32_t ShockEmitterEffectId = EffectIdOffset + ShockEmitterId;
    static constexpr std::uint32_t DamageToSpeedConverterEffectId = EffectIdOffset + DamageToSpeedConverterId;
    static constexpr std::uint32_t BombEffectId = EffectIdOffset + BombId;
    static constexpr std::uint32_t FreezeMineEffectId = EffectIdOffset + FreezeMineId;
    static constexpr std::uint32_t IceBreathEffectId = EffectIdOffset + IceBreathId;
    static constexpr std::uint32_t ClusterMissileEffectId = EffectIdOffset + ClusterMissileId;
    static constexpr std::uint32_t AcidMissileEffectId = EffectIdOffset + AcidMissileId;

    // Dropped from orbit onto the track.
    static constexpr std::array<std::uint32_t, 4> OrbitalDrops{EnergyShutdownId, RadarJammerId, ExitPortalId,
                                                               BombId};
    // The effects of the first three; the bomb's blast (BombEffectId) is not one of them.
    static constexpr std::array<std::uint32_t, 3> OrbitalDropEffects{EnergyShutdownEffectId,
                                                                     RadarJammerEffectId, ExitPortalEffectId};
    // Aimed by where the player touches.
    static constexpr std::array<std::uint32_t, 2> TouchAreaSensitive{DirectedShieldId, NitroId};

    template <std::size_t N>
    static constexpr bool IsIn(const std::array<std::uint32_t, N>& group, std::uint32_t id)
    {
        return std::find(group.begin(), group.end(), id) != group.end();
    }
};

}  // namespace vexa::game
