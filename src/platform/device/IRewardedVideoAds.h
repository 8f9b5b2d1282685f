#pragma once

#include <functional>
#include <string_view>

namespace vexa::platform
{

enum class AdResult
{
    Completed,  // watched to the end: the reward is earned
    Skipped,    // closed before the end: no reward
    Failed,     // could not be shown
};

// What the SDK reports of a shown video besides its outcome.
enum class AdPlayback
{
    Started,
    Ended,  // played to its end; the outcome follows
};

// The rewarded-video advertising SDK.
class IRewardedVideoAds
{
public:
    virtual ~IRewardedVideoAds() = default;

    // Starts the SDK with the application key; `onInitialized` runs once it is ready.
    virtual void Init(std::string_view appKey, std::function<void()> onInitialized) = 0;
    // Called on every availability report of the SDK; an empty handler stops the reports.
    virtual void SetAvailabilityHandler(std::function<void(bool available)> handler) = 0;
    // Called as a shown video starts and ends; an empty handler stops the reports.
    virtual void SetPlaybackHandler(std::function<void(AdPlayback)> handler) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // An empty placement shows the default placement. `onFinished` runs once with the outcome.
    virtual void ShowRewardedVideo(std::string_view placementName,
                                   std::function<void(AdResult)> onFinished) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace vexa::platform
