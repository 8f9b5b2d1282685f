#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/IRewardedVideoAds.h"
#include "platform/device/StandInDelivery.h"

namespace vexa::platform
{

// The ads SDK played by a test. A shown video starts at once and stays open until `ResolvePendingShow`,
// unless an automatic outcome is set; a completed video reports its end before its outcome, a skipped one
// only its outcome. Showing while no video is available, or while one is open, fails.
class RewardedVideoAdsStandIn final : public IRewardedVideoAds
{
public:
    explicit RewardedVideoAdsStandIn(IMainThreadDispatcher* dispatcher = nullptr)
        : _delivery(dispatcher)
    {
    }

    void Init(std::string_view appKey, std::function<void()> onInitialized) override;
    void SetAvailabilityHandler(std::function<void(bool available)> handler) override;
    void SetPlaybackHandler(std::function<void(AdPlayback)> handler) override;
    bool IsRewardedVideoAvailable() const override { return _available; }
    void ShowRewardedVideo(std::string_view placementName, std::function<void(AdResult)> onFinished) override;
    void SetPaused(bool paused) override;

    // Changes availability and reports it as the SDK would.
    void SetAvailable(bool available);
    void SetAutomaticOutcome(std::optional<AdResult> outcome) { _automaticOutcome = outcome; }
    bool HasPendingShow() const { return static_cast<bool>(_pendingShow); }
    // Ends the open video with `result`; false when none is open.
    bool ResolvePendingShow(AdResult result);

    bool IsInitialized() const { return _initialized; }
    bool IsPaused() const { return _paused; }
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    void Finish(std::function<void(AdResult)> onFinished, AdResult result);

    StandInDelivery _delivery;
    std::function<void(bool)> _availabilityHandler;
    std::function<void(AdPlayback)> _playbackHandler;
    std::function<void(AdResult)> _pendingShow;
    std::optional<AdResult> _automaticOutcome;
    std::vector<std::string> _calls;
    bool _available = true;
    bool _initialized = false;
    bool _paused = false;
};

}  // namespace vexa::platform
