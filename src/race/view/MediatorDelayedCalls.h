#pragma once

#include "platform/tween/TweenRecord.h"

#include <functional>
#include <vector>

namespace vexa::platform
{
class GameObject;
}

namespace vexa::game::race::view
{

// The delayed calls a HUD mediator makes: owned by its view's object, so they end with it, and cancelled
// together when the mediator is removed, without touching the view's own tweens.
class MediatorDelayedCalls
{
public:
    MediatorDelayedCalls() = default;
    MediatorDelayedCalls(const MediatorDelayedCalls&) = delete;
    MediatorDelayedCalls& operator=(const MediatorDelayedCalls&) = delete;
    ~MediatorDelayedCalls() { CancelAll(); }

    void After(vexa::platform::GameObject& owner, float seconds, std::function<void()> call);
    void CancelAll();

private:
    std::vector<vexa::platform::TweenId> _ids;
};

}  // namespace vexa::game::race::view
