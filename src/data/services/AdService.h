#pragma once

#include "data/services/IAdService.h"
#include "data/services/IServiceLocator.h"
#include "platform/device/IRewardedVideoAds.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/Signal.h"

#include <cstdint>
#include <functional>

namespace vexa::game
{

// IAdService over the rewarded-video SDK. A request hears exactly one outcome: the reward, or the failure
// when no video was available, the video could not be shown or it was closed before the reward. A newer
// request replaces a waiting one, which then hears nothing; what the SDK reports of a video that belongs to
// no waiting request is dropped.
class AdService final : public vexa::platform::Injectable, public IAdService
{
public:
    enum class VideoState
    {
        None = 0,
        Init = 1,
        Initialized = 2,
        Loading = 3,  // declared by the SDK's states, never entered
        Ready = 4,
        Playing = 5,
        PlayedVideo = 6,
        Error = 7,
    };

    vexa::platform::Inject<vexa::platform::IRewardedVideoAds> RewardedVideoAds{this};
    // Gives the application key (the "RewardedVideoConfig" asset).
    vexa::platform::Inject<IServiceLocator> ServiceLocator{this};

    // Raised on every availability report of the SDK.
    vexa::platform::Signal<bool> RewardedVideoAvailabilityChanged;

    ~AdService() override;

    void Init() override;
    void OnPause() override;
    void OnResume() override;
    bool PlayRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail,
                           std::string_view placementName) override;

    bool IsVideoAvailable() const;
    VideoState State() const { return _state; }

private:
    void OnVideoFinished(std::uint64_t request, vexa::platform::AdResult result);
    // Takes the request's callbacks out before one runs, so that it may start the next request.
    void Succeed();
    void Fail();

    VideoState _state = VideoState::None;
    std::function<void()> _onRewardedVideoSuccess;
    std::function<void()> _onRewardedVideoFail;
    std::uint64_t _request = 0;
};

}  // namespace vexa::game
