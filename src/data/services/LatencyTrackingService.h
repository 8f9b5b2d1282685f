#pragma once

#include "data/services/ILatencyTrackingService.h"
#include "data/MainSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vexa::game
{

// One trigger and the moment its awaited event came (0 until then).
struct PowerUpLatency
{
    std::uint32_t PowerUpId = 0;
    float TickTrigger = 0.0f;
    float TickMeasured = 0.0f;
    bool Measured = false;
};

// The Main singleton behind ILatencyTrackingService. The lists stay unset until the first reset or click of
// the run, so a run that never raced posts nothing.
class LatencyTrackingService final : public vexa::platform::Injectable, public ILatencyTrackingService
{
public:
    using Clock = std::function<float()>;

    vexa::platform::Inject<vexa::game::LogLatenciesSignal> LogLatenciesSignal{this};

    // Reads the engine's time since start.
    LatencyTrackingService();
    explicit LatencyTrackingService(Clock clock);

    void Reset() override;
    void PowerUpClicked(std::uint32_t powerUpId, float tick) override;
    void PowerUpServerCallback(std::uint32_t powerUpId, float tick) override;
    void PowerUpActivated(std::uint32_t powerUpId, float tick) override;
    void LatencyIndicatorShown(bool veryBad) override;
    void LogLatencies() override;

    const std::optional<std::vector<PowerUpLatency>>& PowerUpLatenciesActivation() const
    {
        return _activation;
    }
    const std::optional<std::vector<PowerUpLatency>>& PowerUpLatenciesServerCallback() const
    {
        return _serverCallback;
    }
    std::int32_t Clicks() const { return _clicks; }
    std::int32_t Callbacks() const { return _callbacks; }

private:
    // Marks the latest unmeasured entry of the power-up; false when there is none.
    bool MarkLatest(std::vector<PowerUpLatency>& list, std::uint32_t powerUpId);

    Clock _clock;
    std::optional<std::vector<PowerUpLatency>> _activation;
    std::optional<std::vector<PowerUpLatency>> _serverCallback;
    std::int32_t _connectionSlow = 0;
    std::int32_t _connectionBad = 0;
    std::int32_t _clicks = 0;
    std::int32_t _callbacks = 0;
};

}  // namespace vexa::game
