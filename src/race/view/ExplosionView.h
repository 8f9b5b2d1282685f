#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/IPool.h"
#include "race/logic/RaceEnums.h"

#include <memory>

namespace vexa::game::race::view
{

// A pooled explosion: when its particle system stops, the object goes back to its pool (the ground
// explosions' unless it was taken from the air explosions').
class ExplosionView : public vexa::platform::Component
{
public:
    using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

    // Which of the two explosion pools the object belongs to.
    logic::RaceElement PoolName = logic::RaceElement::ExplosionGround;
    // The pool the object goes back to, set by whoever takes it from there.
    std::weak_ptr<GameObjectPool> Pool;

protected:
    void Awake() override;
};

}  // namespace vexa::game::race::view
