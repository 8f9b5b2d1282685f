#pragma once

#include <functional>
#include <string_view>

namespace vexa::game
{

// The rewarded-video ads as the game uses them: one video at a time, the requester called back once the
// reward is granted or the video cannot be shown.
class IAdService
{
public:
    virtual ~IAdService() = default;

    virtual void Init() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    // True when a video is being shown; false, after `onFail` ran, when none was available. An empty
    // placement shows the default one.
    virtual bool PlayRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail,
                                   std::string_view placementName) = 0;
};

}  // namespace vexa::game
