#pragma once

#include <cstdint>

namespace vexa::game::race::logic
{

// Which car a car-bound race view shows; None until its scene sets it.
enum class Participant : std::int32_t
{
    None = 0,
    Player = 1,
    Opponent = 2,
};

// Whether an event concerns a car-bound view.
class ParticipantExtensions
{
public:
    // For events that carry a car id: a view without a participant sees none of them.
    static constexpr bool IsRelevant(Participant participant, std::int32_t carId, std::int32_t playerCarId)
    {
        return (participant == Participant::Player && carId == playerCarId) ||
               (participant == Participant::Opponent && carId != playerCarId);
    }
    // For events that already say whether they concern the player's car: a view without a participant is
    // treated as the opponent's.
    static constexpr bool IsRelevant(Participant participant, bool isOwn)
    {
        return participant == Participant::Player ? isOwn : !isOwn;
    }
};

}  // namespace vexa::game::race::logic
