#pragma once

#include "platform/core/GameObject.h"
#include "platform/ioc/Pool.h"

namespace vexa::game
{

// The pool of scene objects that the race fills in advance (projectiles, effects). It grows one object at
// a time once its pre-filled objects are all lent out. Lent objects keep their active state and parent.
class GamePool : public vexa::platform::Pool<vexa::platform::GameObject>
{
public:
    GamePool();

    // Grows a pool that has made fewer than `amount` objects so that it holds `amount`; a fresh pool
    // makes them in one go. A pool that has made `amount` or more is left alone.
    void PreFill(int amount);

    // Destroys every object, the ones still lent out included: their holders keep handles, which read
    // missing once the objects are gone. A cleaned pool is not used again.
    void Clean() override;
};

}  // namespace vexa::game
