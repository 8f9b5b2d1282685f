#pragma once

#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "race/logic/playback/IStateAnimationController.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/messages/RaceStateVos.h"

#include <deque>
#include <optional>
#include <variant>

namespace vexa::game::race::logic
{

// Holds back the race start and race end until the race clock reaches their stamps. One event is in flight
// at a time: a frame takes the oldest queued event, a later frame fires it once its stamp is due, so at most
// one state event fires per frame.
class StateAnimationController : public IStateAnimationController, public vexa::platform::Injectable
{
public:
    vexa::platform::Inject<::vexa::game::race::logic::EndRaceSignal> EndRaceSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::RaceStartSignal> RaceStartSignal{this};

    void Init() override;
    void Update() override;
    // Empties the queue; the event already taken still fires.
    void Reset() override;
    // Queues a race end or race start.
    void HandleCarStateAnimationData(StateEvent event) override;

private:
    void Fire(const StateEvent& event);

    std::deque<StateEvent> _stateAnimations;
    std::optional<StateEvent> _currentStateAnimation;
};

}  // namespace vexa::game::race::logic
