#include "race/logic/playback/StatsAnimationController.h"

#include "data/rows/CardRows.h"
#include "data/services/ILatencyTrackingService.h"
#include "data/rows/RaceRows.h"
#include "framework/NLog.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "race/logic/playback/AnimationUtils.h"
#include "race/logic/track/PathSpline.h"
#include "race/logic/RaceTime.h"
#include "race/logic/playback/TimelinePlayback.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

namespace vexa::game::race::logic
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::ParticleSystem;

constexpr std::uint32_t TeleportId = 15;
constexpr std::uint32_t FlamethrowerId = 20;
constexpr std::uint32_t ShockWaveId = 23;
constexpr std::uint32_t IceBreathId = 36;
// The effects on the target car that take its power-ups away while they last.
constexpr std::uint32_t RadarJammerEffectId = 1005;
constexpr std::uint32_t ExitPortalEffectId = 1025;

bool BlocksPowerUpUsage(const PowerUpEntity& powerUp)
{
    return powerUp.power_up_id == ExitPortalEffectId || powerUp.power_up_id == RadarJammerEffectId;
}

template <typename T>
constexpr bool NamesPowerUp = requires(const T& event)
{
    event.power_up_id;
};

// The figures the HUD shows for the player alone.
template <typename T>
constexpr bool IsPlayersOnly =
    std::is_same_v<T, LapTimeStatsVo> || std::is_same_v<T, PitStopStatsVo> ||
    std::is_same_v<T, PositionStatsVo> || std::is_same_v<T, PowerUpEnergyStatsVo> ||
    std::is_same_v<T, EnergyPerSecondStatsVo> || std::is_same_v<T, EnergyRechargeRateStatsVo>;
}  // namespace

std::string StatsAnimationController::SectionKey(std::int32_t carId, std::int32_t idx)
{
    return Translator::Format("{0}/{1}", carId, idx);
}

bool StatsAnimationController::InvertsShockWave(double carSection, double waveSection)
{
    if (carSection > waveSection) return carSection - waveSection < ShockWaveFacingWindow;
    if (carSection < waveSection) return waveSection - carSection > ShockWaveFacingWindow;
    return false;
}

void StatsAnimationController::Init()
{
    _statsAnimations.clear();
    _fireObjects.clear();
    _iceObjects.clear();
    _shockWaveObjects.clear();
}

void StatsAnimationController::Reset() { _statsAnimations.clear(); }

bool StatsAnimationController::IsPlayer(std::int32_t carId) const
{
    return RaceSetupModel && carId == RaceSetupModel->PlayerCarId();
}

void StatsAnimationController::HandleCarStatsAnimationData(StatsEvent arrived)
{
    PendingEvent pending{std::move(arrived), nullptr};
    const bool queue = std::visit(
        [&](const auto& event) {
            using T = std::decay_t<decltype(event)>;
            // A finished car is shown from other messages.
            if constexpr (std::is_same_v<T, CarFinishedAnimationVo>) return false;
            if constexpr (NamesPowerUp<T>)
            {
                pending.PowerUp =
                    RaceSetupModel ? RaceSetupModel->GetUniquePowerUpByPowerUpId(event.power_up_id) : nullptr;
                if (pending.PowerUp == nullptr)
                {
                    NLog::LogWarningFormat("Race message {0} dropped: power-up {1} is not in the race",
                                           static_cast<std::int32_t>(T::MessageType), event.power_up_id);
                    return false;
                }
            }
            if constexpr (std::is_same_v<T, PowerUpActivationStatsVo>)
            {
                if (OnActivationArrived(event, pending.PowerUp)) return false;
            }
            if constexpr (std::is_same_v<T, PowerUpEffectStatsVo>)
            {
                // The end of a blocking effect frees the power-ups at once, without waiting for its stamp.
                if (!event.active && BlocksPowerUpUsage(*pending.PowerUp) && BlockPowerUpUsageSignal)
                    BlockPowerUpUsageSignal->Dispatch(IsPlayer(event.car_id), false);
            }
            if constexpr (IsPlayersOnly<T>)
            {
                if (!IsPlayer(event.car_id)) return false;
            }
            return true;
        },
        pending.Event);
    if (queue) _statsAnimations.push_back(std::move(pending));
}

bool StatsAnimationController::OnActivationArrived(const PowerUpActivationStatsVo& activation,
                                                   const std::shared_ptr<PowerUpEntity>& powerUp)
{
    const bool isPlayer = IsPlayer(activation.car_id);
    const float now = RaceTime::RunningTime;
    if (isPlayer)
        if (auto latencies = Injector ? Injector->TryGet<ILatencyTrackingService>() : nullptr)
            latencies->PowerUpServerCallback(powerUp->power_up_id, now);
    // An orbital drop is announced ahead of its stamp: its presentation waits out the remaining time itself.
    if (powerUp->IsOrbitalDrop())
    {
        const auto additionalDelay = static_cast<float>(activation.stamp - static_cast<double>(now));
        if (PowerUpActivationSignal)
            PowerUpActivationSignal->Dispatch(isPlayer, powerUp, activation, additionalDelay);
        return true;
    }
    if (powerUp->power_up_id == TeleportId)
    {
        if (PowerUpActivationSignal) PowerUpActivationSignal->Dispatch(isPlayer, powerUp, activation, 0.0f);
        return true;
    }
    return false;
}

void StatsAnimationController::Update()
{
    const auto now = static_cast<double>(RaceTime::RunningTime);
    const auto stampOf = [](const PendingEvent& pending) {
        return std::visit([](const auto& event) { return event.stamp; }, pending.Event);
    };
    const auto firstDue =
        std::stable_partition(_statsAnimations.begin(), _statsAnimations.end(),
                              [&](const PendingEvent& pending) { return stampOf(pending) > now; });
    // Taken out before firing, so that a listener that queues or resets meets a consistent list.
    std::vector<PendingEvent> due(std::make_move_iterator(firstDue),
                                  std::make_move_iterator(_statsAnimations.end()));
    _statsAnimations.erase(firstDue, _statsAnimations.end());
    for (const PendingEvent& pending : due) DoStatsAnimation(pending);
}

void StatsAnimationController::DoStatsAnimation(const PendingEvent& pending)
{
    std::visit(
        [&](const auto& event) {
            using T = std::decay_t<decltype(event)>;
            [[maybe_unused]] const bool isPlayer = IsPlayer(event.car_id);
            if constexpr (std::is_same_v<T, HpStatsVo>)
            {
                if (HpChangedSignal) HpChangedSignal->Dispatch(event);
            }
            else if constexpr (std::is_same_v<T, LapTimeStatsVo>)
            {
                if (LapTimeChangedSignal) LapTimeChangedSignal->Dispatch(event);
            }
            else if constexpr (std::is_same_v<T, DrivingLaneStatsVo>)
            {
                if (DrivingLaneChangedSignal) DrivingLaneChangedSignal->Dispatch(event);
            }
            else if constexpr (std::is_same_v<T, PitLaneRepairStatsVo>)
            {
                if (PitLaneRepairChangedSignal) PitLaneRepairChangedSignal->Dispatch(event);
            }
            else if constexpr (std::is_same_v<T, PositionStatsVo>)
            {
                if (PositionChangedSignal) PositionChangedSignal->Dispatch(event);
            }
            else if constexpr (std::is_same_v<T, PowerUpActivationStatsVo>)
            {
                if (PowerUpActivationSignal)
                    PowerUpActivationSignal->Dispatch(isPlayer, pending.PowerUp, event, 0.0f);
            }
            else if constexpr (std::is_same_v<T, PowerUpEffectStatsVo>)
            {
                if (PowerUpEffectSignal) PowerUpEffectSignal->Dispatch(isPlayer, pending.PowerUp, event);
                if (event.active && BlocksPowerUpUsage(*pending.PowerUp) && BlockPowerUpUsageSignal)
                    BlockPowerUpUsageSignal->Dispatch(isPlayer, true);
            }
            else if constexpr (std::is_same_v<T, PowerUpEffectDurationUpdateVo>)
            {
                if (PowerUpEffectDurationUpdateSignal)
                    PowerUpEffectDurationUpdateSignal->Dispatch(isPlayer, event);
            }
            else if constexpr (std::is_same_v<T, LiftedStatsVo>)
            {
                if (LiftedChangedSignal) LiftedChangedSignal->Dispatch(isPlayer, event);
            }
            else if constexpr (std::is_same_v<T, BurrowedStatsVo>)
            {
                if (BurrowedChangedSignal) BurrowedChangedSignal->Dispatch(isPlayer, event);
            }
            else if constexpr (std::is_same_v<T, PowerUpEnergyStatsVo>)
            {
                if (RaceModel) RaceModel->UpdatePowerUpEnergy(event);
            }
            else if constexpr (std::is_same_v<T, EnergyPerSecondStatsVo>)
            {
                if (EnergyPerSecondChangedSignal) EnergyPerSecondChangedSignal->Dispatch(event);
            }
            else if constexpr (std::is_same_v<T, EnergyRechargeRateStatsVo>)
            {
                if (EnergyRechargeRateChangedSignal) EnergyRechargeRateChangedSignal->Dispatch(event);
            }
            else if constexpr (std::is_same_v<T, EnergyChangedStatsVo>)
            {
                if (EnergyChangedSignal) EnergyChangedSignal->Dispatch(event);
            }
            else if constexpr (std::is_same_v<T, LapTokenStatsVo>)
            {
                if (LapTokenChangedSignal) LapTokenChangedSignal->Dispatch(event);
            }
            else if constexpr (std::is_same_v<T, CarDestroyedStatsVo>)
            {
                if (CarDestroyedSignal) CarDestroyedSignal->Dispatch(event);
            }
            else if constexpr (std::is_same_v<T, PowerUpSegmentInfoStatsVo>)
            {
                if (PowerUpSegmentInfoChangedSignal)
                    PowerUpSegmentInfoChangedSignal->Dispatch(pending.PowerUp, event);
            }
            else if constexpr (std::is_same_v<T, PowerUpSectionInfoStatsVo>)
            {
                DoSectionEffect(event, *pending.PowerUp);
            }
            else
            {
                // A pit stop's figures are shown from other messages; a finished car is never queued.
                static_assert(std::is_same_v<T, PitStopStatsVo> || std::is_same_v<T, CarFinishedAnimationVo>);
            }
        },
        pending.Event);
}

void StatsAnimationController::DoSectionEffect(const PowerUpSectionInfoStatsVo& section,
                                               const PowerUpEntity& powerUp)
{
    SectionEffects* effects = nullptr;
    GameObjectPool* pool = nullptr;
    bool isShockWave = false;
    switch (powerUp.power_up_id)
    {
        case FlamethrowerId:
            effects = &_fireObjects;
            pool = FirePool.Get();
            break;
        case IceBreathId:
            effects = &_iceObjects;
            pool = IcePool.Get();
            break;
        case ShockWaveId:
            effects = &_shockWaveObjects;
            pool = ShockWavePool.Get();
            isShockWave = true;
            break;
        default: return;
    }
    const std::string key = SectionKey(section.car_id, section.idx);
    const auto burning = effects->find(key);
    if (!section.active)
    {
        if (burning == effects->end()) return;
        // A pool cleaned with the race has destroyed the object already; only the key is left to drop.
        if (ParticleSystem* particles = burning->second.Get())
        {
            // A shock wave runs its course; fire and ice die down.
            if (!isShockWave) particles->Stop();
            if (pool != nullptr) pool->ReturnInstance(&particles->GetGameObject());
        }
        effects->erase(burning);
        return;
    }
    if (burning != effects->end() || pool == nullptr) return;
    GameObject* object = pool->GetInstance();
    if (object == nullptr)
    {
        NLog::LogWarningFormat("Section effect {0} of power-up {1} not shown: its pool gave no object", key,
                               powerUp.power_up_id);
        return;
    }
    auto* particles = object->GetComponent<ParticleSystem>();
    if (particles == nullptr)
    {
        NLog::LogWarningFormat("Section effect {0} of power-up {1} not shown: {2} has no particle system",
                               key, powerUp.power_up_id, object->Name());
        pool->ReturnInstance(object);
        return;
    }
    (*effects)[key] = vexa::platform::Handle<ParticleSystem>(particles);
    PlaceSectionEffect(object->GetTransform(), section, isShockWave && InvertsShockWaveOf(section));
    particles->Play();
}

void StatsAnimationController::PlaceSectionEffect(vexa::platform::Transform& target,
                                                  const PowerUpSectionInfoStatsVo& section, bool invert) const
{
    if (!RaceSetupModel) return;
    const auto config = RaceSetupModel->RaceConfig();
    // Without sections per segment no section has a place on the track.
    if (config == nullptr || config->sections_per_segment < 1) return;
    const auto sectionsPerSegment = static_cast<float>(config->sections_per_segment);
    const auto idx = static_cast<float>(section.idx);
    // Clamped into int: a section index near the end of int rounds past it in single precision.
    const int segment = TimelinePlayback::SegmentOf(idx, sectionsPerSegment);
    const float t = std::fmod(idx, sectionsPerSegment) / sectionsPerSegment;
    const auto spline = section.lane != 0 ? RaceSetupModel->SplinePit() : RaceSetupModel->SplineRace();
    AnimationUtils::AnimateToSectionIndex(&target, segment, t, spline.get(), config.get(), true, invert);
}

bool StatsAnimationController::InvertsShockWaveOf(const PowerUpSectionInfoStatsVo& section) const
{
    if (!RaceModel) return false;
    const RaceAnimationVos& cars = RaceModel->CarAnimationVos();
    if (section.car_id < 0 || static_cast<std::size_t>(section.car_id) >= cars.size()) return false;
    const auto& car = cars[static_cast<std::size_t>(section.car_id)];
    // A car with no timeline item yet has no section to compare with: the wave faces forwards.
    if (car == nullptr || car->CurrentTimeVo == nullptr) return false;
    return InvertsShockWave(car->CurrentTimeVo->idx, static_cast<double>(section.idx));
}

}  // namespace vexa::game::race::logic
