/*
 * Plays rewarded videos through the ads SDK and reports the outcome of the latest request to its
 * caller. Init registers handlers through which the SDK moves _state and announces availability.
 * PlayRewardedVideo stores two callbacks under a new request number, and OnVideoFinished later
 * leads to exactly one of Succeed or Fail for that number. The SDK's callbacks hold only weak
 * pointers, so the service has to be owned by a shared_ptr.
 */
#include "data/services/AdService.h"

#include "data/services/RewardedVideoConfig.h"
#include "framework/NLog.h"

#include <memory>
#include <string>

namespace vexa::game
{

AdService::~AdService()
{
    // The SDK outlives the service: it must not call into a service that is gone.
    if (!RewardedVideoAds) return;
    RewardedVideoAds->SetAvailabilityHandler(nullptr);
    RewardedVideoAds->SetPlaybackHandler(nullptr);
}

void AdService::Init()
{
    // A repeated call does nothing. Both early returns below leave the state at None, so Init can
    // be tried again after them.
    if (_state != VideoState::None) return;
    if (!RewardedVideoAds)
    {
        NLog::LogError("The rewarded videos cannot start: no ads SDK is bound.");
        return;
    }
    const auto config = ServiceLocator ? ServiceLocator->Get<RewardedVideoConfig>() : nullptr;
    if (config == nullptr)
    {
        NLog::LogError("The rewarded videos cannot start without their application key.");
        return;
    }
    // Set before the SDK is touched; set later, it could overwrite a state that a handler has
    // already reported.
    _state = VideoState::Init;
    std::weak_ptr<AdService> weak = std::static_pointer_cast<AdService>(shared_from_this());
    RewardedVideoAds->SetAvailabilityHandler([weak](bool available) {
        const auto self = weak.lock();
        if (self == nullptr) return;
        // Updated before the dispatch, so listeners already find the new state.
        self->_state = available ? VideoState::Ready : VideoState::Error;
        self->RewardedVideoAvailabilityChanged.Dispatch(available);
    });
    RewardedVideoAds->SetPlaybackHandler([weak](vexa::platform::AdPlayback playback) {
        if (const auto self = weak.lock())
            self->_state = playback == vexa::platform::AdPlayback::Started ? VideoState::Playing
                                                                           : VideoState::PlayedVideo;
    });
    RewardedVideoAds->Init(config->AppKey, [weak] {
        if (const auto self = weak.lock()) self->_state = VideoState::Initialized;
    });
}

void AdService::OnPause()
{
    if (RewardedVideoAds) RewardedVideoAds->SetPaused(true);
}

void AdService::OnResume()
{
    if (RewardedVideoAds) RewardedVideoAds->SetPaused(false);
}

bool AdService::IsVideoAvailable() const
{
    // Asks the SDK directly and does not rely on _state.
    return RewardedVideoAds && RewardedVideoAds->IsRewardedVideoAvailable();
}

bool AdService::PlayRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail,
                                  std::string_view placementName)
{
    // A request still waiting is replaced: from now on only this one hears an outcome.
    const std::uint64_t request = ++_request;
    // The callbacks of a replaced request are dropped here without being called.
    _onRewardedVideoSuccess = std::move(onSuccess);
    _onRewardedVideoFail = std::move(onFail);
    if (!IsVideoAvailable())
    {
        // onFail runs before false is returned, so a caller that reacts to both handles the same
        // failure twice.
        Fail();
        return false;
    }
    std::weak_ptr<AdService> weak = std::static_pointer_cast<AdService>(shared_from_this());
    RewardedVideoAds->ShowRewardedVideo(placementName, [weak, request](vexa::platform::AdResult result) {
        if (const auto self = weak.lock()) self->OnVideoFinished(request, result);
    });
    return true;
}

void AdService::OnVideoFinished(std::uint64_t request, vexa::platform::AdResult result)
{
    // If request 1 is replaced by request 2, a late result for 1 finds _request at 2 and is
    // ignored, so it cannot use up the callbacks of 2.
    if (request != _request) return;
    switch (result)
    {
        case vexa::platform::AdResult::Completed: Succeed(); break;
        case vexa::platform::AdResult::Skipped:
            NLog::Log("The rewarded video was closed before its reward.");
            Fail();
            break;
        case vexa::platform::AdResult::Failed:
            NLog::LogWarning("The rewarded video could not be shown.");
            Fail();
            break;
    }
}

void AdService::Succeed()
{
    _onRewardedVideoFail = nullptr;
    // The member is emptied before the call, so a callback may start another video without its new
    // callbacks being wiped afterwards. An empty callback is skipped.
    if (std::function<void()> onSuccess = std::exchange(_onRewardedVideoSuccess, nullptr)) onSuccess();
}

void AdService::Fail()
{
    _onRewardedVideoSuccess = nullptr;
    if (std::function<void()> onFail = std::exchange(_onRewardedVideoFail, nullptr)) onFail();
}

}  // namespace vexa::game
