/*
 * Remembers the id of each delayed call it schedules, so CancelAll ends those and leaves the
 * owner's other tweens running.
 */
#include "race/view/MediatorDelayedCalls.h"

#include "platform/tween/Tweens.h"

#include <algorithm>

namespace vexa::game::race::view
{

void MediatorDelayedCalls::After(vexa::platform::GameObject& owner, float seconds, std::function<void()> call)
{
    // Ids of finished calls go first, so the list does not keep growing.
    std::erase_if(_ids, [](vexa::platform::TweenId id) { return !vexa::platform::Tweens::IsTweening(id); });
    _ids.push_back(vexa::platform::Tweens::DelayedCall(&owner, seconds, std::move(call)).Id());
}

void MediatorDelayedCalls::CancelAll()
{
    for (const vexa::platform::TweenId id : _ids) vexa::platform::Tweens::Cancel(id);
    _ids.clear();
}

}  // namespace vexa::game::race::view
