/*
 * Plays queued timeline items on one wall object. Init makes the record that carries the wall,
 * HandleAnimationData fills the queue, and Update passes both to TimelinePlayback::Step and acts
 * on the result: a started item goes to OnItemTaken, which switches the wall's look, the countdown
 * sound and the delay signal, and the first placed step starts the trail. Until Init has made the
 * record, Update returns at once.
 */
#include "race/view/RaceEliminationWallAnimationController.h"

#include "framework/NLog.h"
#include "race/logic/RaceTime.h"

namespace vexa::game::race::view
{

void RaceEliminationWallAnimationController::Init()
{
    _animationTimes.clear();
    _raceAnimationTimeVo = std::make_shared<logic::RaceAnimationVo>();
    _raceAnimationTimeVo->Id = WallId;
    _raceAnimationTimeVo->IsPaused = true;
    if (RaceSetupModel)
        _track = {RaceSetupModel->SplineRace(), RaceSetupModel->SplinePit(), RaceSetupModel->RaceConfig()};
    const vexa::platform::GameObject* prototype =
        AssetManager ? AssetManager->GetPowerup(WallTemplateName) : nullptr;
    if (prototype != nullptr && ContextView)
    {
        vexa::platform::GameObject* wall =
            vexa::platform::GameObject::Instantiate(*prototype, ContextView.Get());
        _raceAnimationTimeVo->View = wall;
        _eliminationWall = wall->GetComponent<EliminationWallBehaviour>();
    }
    else
        NLog::LogWarning("The race has no elimination wall: its template is missing");
    _isInitialized = false;
}

void RaceEliminationWallAnimationController::HandleAnimationData(
    std::shared_ptr<logic::EliminationWallAnimationTimeVo> vo)
{
    if (vo) _animationTimes.push_back(std::move(vo));
}

void RaceEliminationWallAnimationController::Update()
{
    if (!_raceAnimationTimeVo) return;
    logic::RaceAnimationVo& record = *_raceAnimationTimeVo;
    const logic::TimelineStep step =
        logic::TimelinePlayback::Step(record, _animationTimes, logic::TimelinePlayback::Wall, _track,
                                      logic::RaceTime::RunningTime, logic::RaceTime::DeltaTime);
    // Only wall items enter the wall's queue.
    if (step.Started)
        OnItemTaken(static_cast<const logic::EliminationWallAnimationTimeVo&>(*record.CurrentTimeVo).delay);
    // An item started in this same step has already gone through OnItemTaken, so _isActive is up
    // to date here. The flag lets this run once per Init, even when no wall was created.
    if (step.Placed && !_isInitialized)
    {
        _isInitialized = true;
        if (auto* wall = _eliminationWall.Get())
        {
            wall->StartTrail();
            if (_isActive)
                wall->Activate();
            else
                wall->Deactivate();
        }
    }
}

void RaceEliminationWallAnimationController::OnItemTaken(double delay)
{
    auto* wall = _eliminationWall.Get();
    // Wall and sound react only to a change of state. Delays of 5, 3, 0, 0 give: activate and
    // dispatch 5, dispatch 3, deactivate and dispatch 0, then nothing.
    if (delay > 0.0 && !_isActive)
    {
        _isActive = true;
        if (wall != nullptr) wall->Activate();
        if (!_audioLoopCountdown && SoundManager)
            _audioLoopCountdown = SoundManager->PlayEffect(CountdownSound);
    }
    else if (delay <= 0.0 && _isActive)
    {
        _isActive = false;
        if (wall != nullptr) wall->Deactivate();
        if (_audioLoopCountdown && SoundManager)
            SoundManager->FadeOut(_audioLoopCountdown, CountdownFadeSeconds);
        // Forgetting the handle lets the next positive delay start a new countdown, as PlayEffect
        // is called only while the handle is empty.
        _audioLoopCountdown = {};
        if (EliminationDelaySignal) EliminationDelaySignal->Dispatch(0.0f);
    }
    if (_isActive && EliminationDelaySignal) EliminationDelaySignal->Dispatch(static_cast<float>(delay));
}

void RaceEliminationWallAnimationController::Reset() { _animationTimes.clear(); }

void RaceEliminationWallAnimationController::Dispose()
{
    _raceAnimationTimeVo.reset();
    _animationTimes.clear();
    _eliminationWall = nullptr;
}

}  // namespace vexa::game::race::view
