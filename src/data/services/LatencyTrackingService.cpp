/*
 * Times power-up triggers from click to server answer and from click to activation, and sends one
 * report per race. A click adds the same entry to two lists, and the later events each complete an
 * entry in their own list. LogLatencies turns both lists into text, dispatches the report and
 * clears everything for the next race.
 */
#include "data/services/LatencyTrackingService.h"

#include "data/services/LatencyMeasurmentsVo.h"
#include "framework/localisation/StringUtils.h"
#include "platform/core/EngineTime.h"

#include <cmath>
#include <memory>
#include <string>

namespace vexa::game
{
namespace
{
// Milliseconds of every measured entry in list order; halves go to the even neighbour.
std::string JoinMeasured(const std::vector<PowerUpLatency>& list)
{
    std::vector<std::string> parts;
    for (const PowerUpLatency& entry : list)
    {
        // Clicks that were never answered are left out of the text, though they still count as
        // clicks.
        if (!entry.Measured) continue;
        // A trigger at 12.5 s measured at 12.625 s gives 125.
        const double milliseconds =
            (static_cast<double>(entry.TickMeasured) - static_cast<double>(entry.TickTrigger)) * 1000.0;
        parts.push_back(std::to_string(static_cast<long long>(std::nearbyint(milliseconds))));
    }
    return StringUtils::Implode(",", parts);
}
}  // namespace

LatencyTrackingService::LatencyTrackingService()
    : LatencyTrackingService(
          [] { return static_cast<float>(vexa::platform::EngineTime::RealtimeSinceStartup()); })
{
}

LatencyTrackingService::LatencyTrackingService(Clock clock)
    : _clock(std::move(clock))
{
}

void LatencyTrackingService::Reset()
{
    // Both lists are created together, so testing _activation alone is enough elsewhere before
    // using either.
    _activation.emplace();
    _serverCallback.emplace();
    _connectionSlow = 0;
    _connectionBad = 0;
    _clicks = 0;
    _callbacks = 0;
}

void LatencyTrackingService::PowerUpClicked(std::uint32_t powerUpId, float tick)
{
    // Before the race clock runs there is nothing to measure against.
    if (tick <= 0.0f) return;
    if (!_activation) Reset();
    // The tick only gates the click; the stored time comes from _clock, the same source MarkLatest
    // reads, so the two can be subtracted.
    const PowerUpLatency entry{powerUpId, _clock(), 0.0f, false};
    _activation->push_back(entry);
    _serverCallback->push_back(entry);
    ++_clicks;
}

void LatencyTrackingService::PowerUpServerCallback(std::uint32_t powerUpId, float)
{
    if (!_activation) Reset();
    // An answer that matches no open click is not counted.
    if (MarkLatest(*_serverCallback, powerUpId)) ++_callbacks;
}

void LatencyTrackingService::PowerUpActivated(std::uint32_t powerUpId, float)
{
    if (!_activation) Reset();
    MarkLatest(*_activation, powerUpId);
}

void LatencyTrackingService::LatencyIndicatorShown(bool veryBad)
{
    if (veryBad)
        ++_connectionBad;
    else
        ++_connectionSlow;
}

void LatencyTrackingService::LogLatencies()
{
    if (!_activation) return;
    auto report = std::make_shared<LatencyMeasurmentsVo>();
    report->LatenciesCallback = JoinMeasured(*_serverCallback);
    report->LatenciesActivation = JoinMeasured(*_activation);
    report->ConnectionSlow = _connectionSlow;
    report->ConnectionBad = _connectionBad;
    report->Clicks = _clicks;
    report->Callbacks = _callbacks;
    // The report owns its strings and numbers, so the Reset that follows does not touch what
    // listeners received.
    if (LogLatenciesSignal) LogLatenciesSignal->Dispatch(report);
    Reset();
}

bool LatencyTrackingService::MarkLatest(std::vector<PowerUpLatency>& list, std::uint32_t powerUpId)
{
    // The search runs from the newest entry. After two clicks on power-up 7, the first answer
    // completes the second click and the next answer the first one.
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
    {
        if (entry->PowerUpId != powerUpId || entry->Measured) continue;
        entry->TickMeasured = _clock();
        entry->Measured = true;
        return true;
    }
    return false;
}

}  // namespace vexa::game
