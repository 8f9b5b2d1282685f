#pragma once

#include "data/SocketFrameReader.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "race/logic/IStateAnimationController.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/RaceStateVos.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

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
    // Queues a race end (8) or race start (17); other types are ignored. A frame that does not read as its
    // message throws SocketMessageError and changes nothing.
    void HandleCarStateAnimationData(std::int32_t messageType,
                                     const std::vector<std::uint8_t>& message) override;

private:
    using StateEvent = std::variant<RaceStartStateVo, RaceEndStateVo>;

    void Fire(const StateEvent& event);

    SocketFrameReader _reader;
    std::deque<StateEvent> _stateAnimations;
    std::optional<StateEvent> _currentStateAnimation;
};

}  // namespace vexa::game::race::logic
