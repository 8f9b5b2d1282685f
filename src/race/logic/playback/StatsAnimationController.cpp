#include "race/logic/playback/StatsAnimationController.h"

#include "data/rows/CardRows.h"
#include "data/rows/PowerUpIds.h"
#include "data/services/ILatencyTrackingService.h"
#include "framework/NLog.h"
#include "race/logic/PowerUpCatalogue.h"
#include "race/logic/RaceTime.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <variant>

namespace vexa::game::race::logic
{
namespace
{
bool BlocksPowerUpUsage(const PowerUpEntity& powerUp)
{
    const PowerUpCatalogueEntry* entry = PowerUpCatalogue::Find(powerUp.power_up_id);
    return entry != nullptr && entry->BlocksPowerUpUse;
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

// A due event of type TEvent goes out as the signal the controller injected as `Signal`.
template <typename TEvent, typename TSignal>
struct StatsRoute
{
    using Event = TEvent;
    vexa::platform::Inject<TSignal> StatsAnimationController::*Signal;
};

template <typename TEvent, typename TSignal>
constexpr StatsRoute<TEvent, TSignal> Route(vexa::platform::Inject<TSignal> StatsAnimationController::*signal)
{
    return {signal};
}

using C = StatsAnimationController;

// Each due event's signal. Its payload is taken, part by part, after the signal's payload types (see
// PayloadPart); the energy, section and pit-stop events go elsewhere (DoStatsAnimation).
constexpr std::tuple StatsRoutes{
    Route<HpStatsVo>(&C::HpChangedSignal),
    Route<LapTimeStatsVo>(&C::LapTimeChangedSignal),
    Route<DrivingLaneStatsVo>(&C::DrivingLaneChangedSignal),
    Route<PitLaneRepairStatsVo>(&C::PitLaneRepairChangedSignal),
    Route<PositionStatsVo>(&C::PositionChangedSignal),
    Route<PowerUpActivationStatsVo>(&C::PowerUpActivationSignal),
    Route<PowerUpEffectStatsVo>(&C::PowerUpEffectSignal),
    Route<PowerUpEffectDurationUpdateVo>(&C::PowerUpEffectDurationUpdateSignal),
    Route<LiftedStatsVo>(&C::LiftedChangedSignal),
    Route<BurrowedStatsVo>(&C::BurrowedChangedSignal),
    Route<EnergyPerSecondStatsVo>(&C::EnergyPerSecondChangedSignal),
    Route<EnergyRechargeRateStatsVo>(&C::EnergyRechargeRateChangedSignal),
    Route<EnergyChangedStatsVo>(&C::EnergyChangedSignal),
    Route<LapTokenStatsVo>(&C::LapTokenChangedSignal),
    Route<CarDestroyedStatsVo>(&C::CarDestroyedSignal),
    Route<PowerUpSegmentInfoStatsVo>(&C::PowerUpSegmentInfoChangedSignal),
};

// The events that have no signal of their own: the power-up energy goes to the race model, a section event
// to the section effects; a pit stop's figures are shown from other messages, a finished car is never queued.
template <typename T>
constexpr bool IsRoutedElsewhere =
    std::is_same_v<T, PowerUpEnergyStatsVo> || std::is_same_v<T, PowerUpSectionInfoStatsVo> ||
    std::is_same_v<T, PitStopStatsVo> || std::is_same_v<T, CarFinishedAnimationVo>;

template <typename T>
constexpr std::size_t RoutesOf = std::apply(
    [](const auto&... routes) {
        return (std::size_t{0} + ... + std::is_same_v<typename std::decay_t<decltype(routes)>::Event, T>);
    },
    StatsRoutes);

template <typename... TEvents>
constexpr bool EveryEventGoesSomewhereOnce(const std::variant<TEvents...>*)
{
    return ((RoutesOf<TEvents> + (IsRoutedElsewhere<TEvents> ? 1 : 0) == 1) && ...);
}
static_assert(EveryEventGoesSomewhereOnce(static_cast<const StatsEvent*>(nullptr)),
              "every stats event has one signal or one other place to go");

// One part of a signal's payload, picked by its type: whether the event's car is the player's, the race's
// row of the event's power-up, the event itself, and no extra delay.
template <typename TPart, typename TEvent>
const TPart& PayloadPart(const bool& isPlayer, const std::shared_ptr<PowerUpEntity>& powerUp,
                         const TEvent& event)
{
    static constexpr float NoExtraDelay = 0.0f;
    if constexpr (std::is_same_v<TPart, bool>)
        return isPlayer;
    else if constexpr (std::is_same_v<TPart, std::shared_ptr<PowerUpEntity>>)
        return powerUp;
    else if constexpr (std::is_same_v<TPart, float>)
        return NoExtraDelay;
    else
    {
        static_assert(std::is_same_v<TPart, TEvent>, "a stats signal carries its event");
        return event;
    }
}

template <typename... TParts, typename TEvent>
void DispatchEvent(vexa::platform::Signal<TParts...>& signal, bool isPlayer,
                   const std::shared_ptr<PowerUpEntity>& powerUp, const TEvent& event)
{
    signal.Dispatch(PayloadPart<TParts>(isPlayer, powerUp, event)...);
}
}  // namespace

void StatsAnimationController::Init()
{
    _statsAnimations.clear();
    if (SectionEffectController) SectionEffectController->Init();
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
    if (powerUp->power_up_id == PowerUpIds::TeleportId)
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
            // The event's signal from the table, then what the table does not cover.
            std::apply(
                [&](const auto&... routes) {
                    const auto fire = [&](const auto& route) {
                        if constexpr (std::is_same_v<typename std::decay_t<decltype(route)>::Event, T>)
                            if (auto* signal = (this->*route.Signal).Get())
                                DispatchEvent(*signal, isPlayer, pending.PowerUp, event);
                    };
                    (fire(routes), ...);
                },
                StatsRoutes);
            if constexpr (std::is_same_v<T, PowerUpEffectStatsVo>)
            {
                if (event.active && BlocksPowerUpUsage(*pending.PowerUp) && BlockPowerUpUsageSignal)
                    BlockPowerUpUsageSignal->Dispatch(isPlayer, true);
            }
            else if constexpr (std::is_same_v<T, PowerUpEnergyStatsVo>)
            {
                if (RaceModel) RaceModel->UpdatePowerUpEnergy(event);
            }
            else if constexpr (std::is_same_v<T, PowerUpSectionInfoStatsVo>)
            {
                if (SectionEffectController)
                    SectionEffectController->HandleSectionInfo(event, *pending.PowerUp);
            }
        },
        pending.Event);
}

}  // namespace vexa::game::race::logic
