#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace vexa::game
{

// Base of scene behaviours that reach their own object and transform often: both are looked up once, at
// the first access, and kept.
class CachedBehaviour : public vexa::platform::Component
{
public:
    CachedBehaviour() = default;
    // A copy looks up its own object.
    CachedBehaviour(const CachedBehaviour& other);

    vexa::platform::GameObject& SceneObject();
    vexa::platform::Transform& Transform();

private:
    vexa::platform::Handle<vexa::platform::GameObject> _sceneObject;
    // The transform of this component's own object, which outlives the component.
    vexa::platform::Transform* _transform = nullptr;
};

}  // namespace vexa::game
