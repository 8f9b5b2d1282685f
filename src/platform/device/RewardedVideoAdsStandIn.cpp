#include "platform/device/RewardedVideoAdsStandIn.h"

#include <fmt/format.h>

namespace vexa::platform
{

void RewardedVideoAdsStandIn::Init(std::string_view appKey, std::function<void()> onInitialized)
{
    _calls.push_back(fmt::format("Init({})", appKey));
    _delivery.Deliver([this, onInitialized = std::move(onInitialized)] {
        _initialized = true;
        if (onInitialized) onInitialized();
        // The SDK reports availability once it is ready.
        if (_availabilityHandler) _availabilityHandler(_available);
    });
}

void RewardedVideoAdsStandIn::SetAvailabilityHandler(std::function<void(bool available)> handler)
{
    _availabilityHandler = std::move(handler);
}

void RewardedVideoAdsStandIn::SetPlaybackHandler(std::function<void(AdPlayback)> handler)
{
    _playbackHandler = std::move(handler);
}

void RewardedVideoAdsStandIn::ShowRewardedVideo(std::string_view placementName,
                                                std::function<void(AdResult)> onFinished)
{
    _calls.push_back(fmt::format("ShowRewardedVideo({})", placementName));
    if (!_available || _pendingShow)
    {
        Finish(std::move(onFinished), AdResult::Failed);
        return;
    }
    _delivery.Deliver([this] {
        if (_playbackHandler) _playbackHandler(AdPlayback::Started);
    });
    if (_automaticOutcome)
    {
        Finish(std::move(onFinished), *_automaticOutcome);
        return;
    }
    _pendingShow = onFinished ? std::move(onFinished) : [](AdResult) {};
}

void RewardedVideoAdsStandIn::SetPaused(bool paused)
{
    _calls.push_back(fmt::format("SetPaused({})", paused));
    _paused = paused;
}

void RewardedVideoAdsStandIn::SetAvailable(bool available)
{
    _available = available;
    if (_availabilityHandler)
        _delivery.Deliver([this, available] {
            if (_availabilityHandler) _availabilityHandler(available);
        });
}

bool RewardedVideoAdsStandIn::ResolvePendingShow(AdResult result)
{
    if (!_pendingShow) return false;
    // Taken out first: the callback may show the next video.
    auto onFinished = std::move(_pendingShow);
    _pendingShow = nullptr;
    Finish(std::move(onFinished), result);
    return true;
}

void RewardedVideoAdsStandIn::Finish(std::function<void(AdResult)> onFinished, AdResult result)
{
    if (result == AdResult::Completed)
        _delivery.Deliver([this] {
            if (_playbackHandler) _playbackHandler(AdPlayback::Ended);
        });
    if (onFinished) _delivery.Deliver([onFinished = std::move(onFinished), result] { onFinished(result); });
}

}  // namespace vexa::platform
