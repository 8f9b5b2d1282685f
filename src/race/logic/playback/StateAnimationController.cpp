#include "race/logic/playback/StateAnimationController.h"

#include "race/logic/RaceTime.h"

#include <utility>

namespace vexa::game::race::logic
{

void StateAnimationController::Init() { _stateAnimations.clear(); }

void StateAnimationController::Reset() { _stateAnimations.clear(); }

void StateAnimationController::HandleCarStateAnimationData(StateEvent event)
{
    _stateAnimations.push_back(std::move(event));
}

void StateAnimationController::Update()
{
    if (!_currentStateAnimation)
    {
        // Taking an event is this frame's whole step: it fires on a later frame at the earliest.
        if (_stateAnimations.empty()) return;
        _currentStateAnimation = std::move(_stateAnimations.front());
        _stateAnimations.pop_front();
        return;
    }
    const double stamp = std::visit([](const auto& event) { return event.stamp; }, *_currentStateAnimation);
    if (stamp > static_cast<double>(RaceTime::RunningTime)) return;
    // Cleared before firing, so that a listener that queues another event sees none in flight.
    const StateEvent due = std::move(*_currentStateAnimation);
    _currentStateAnimation.reset();
    Fire(due);
}

void StateAnimationController::Fire(const StateEvent& event)
{
    if (const auto* end = std::get_if<RaceEndStateVo>(&event))
    {
        if (EndRaceSignal) EndRaceSignal->Dispatch(*end);
        return;
    }
    if (RaceStartSignal) RaceStartSignal->Dispatch();
}

}  // namespace vexa::game::race::logic
