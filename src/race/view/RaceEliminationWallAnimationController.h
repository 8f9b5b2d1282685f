/*
 * Holds the state for playing one wall's timeline: a record, a queue of items and a handle to the
 * wall's behaviour. The injected members are tested before use, so a missing one drops only the
 * effect that depends on it.
 */
#pragma once

#include "framework/assets/IAssetManager.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "race/logic/playback/IRaceEliminationWallAnimationController.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/playback/TimelinePlayback.h"
#include "race/view/EliminationWallBehaviour.h"

#include <memory>
#include <string_view>

namespace vexa::game::race::view
{

// The elimination wall's playback: moves the wall along its timeline, shows its active look and runs its
// countdown sound while the items carry a positive elimination delay, and reports that delay to the HUD
// whenever an item is taken.
class RaceEliminationWallAnimationController : public logic::IRaceEliminationWallAnimationController,
                                               public vexa::platform::Injectable
{
public:
    static constexpr std::string_view WallTemplateName = "EliminationWall";
    static constexpr const char* CountdownSound = "sfx_race_elimination_wall_countdown";
    static constexpr float CountdownFadeSeconds = 0.2f;
    static constexpr std::int32_t WallId = 1000;

    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<logic::EliminationDelaySignal> EliminationDelaySignal{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void Init() override;
    void Update() override;
    void Reset() override;
    void Dispose() override;
    // Shares ownership of the item and keeps arrival order; a null item is ignored.
    void HandleAnimationData(std::shared_ptr<logic::EliminationWallAnimationTimeVo> vo) override;

    // Null before Init and after Dispose. The reference is to the member itself, so a caller that
    // needs the record beyond Dispose must copy the pointer.
    const std::shared_ptr<logic::RaceAnimationVo>& Record() const { return _raceAnimationTimeVo; }
    bool IsActive() const { return _isActive; }

private:
    // Expects to be called once for each item taken, before the wall's first placement is handled.
    void OnItemTaken(double delay);

    logic::TimelineTrack _track;
    std::shared_ptr<logic::RaceAnimationVo> _raceAnimationTimeVo;
    logic::TimelineQueue _animationTimes;
    vexa::platform::Handle<EliminationWallBehaviour> _eliminationWall;
    // Follows the delay of the last item taken: true above zero, false at zero or below.
    bool _isActive = false;
    bool _isInitialized = false;
    // Set when the countdown starts and emptied when the wall turns inactive.
    vexa::platform::SoundHandle _audioLoopCountdown{};
};

}  // namespace vexa::game::race::view
