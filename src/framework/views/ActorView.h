#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ioc/View.h"

namespace vexa::game
{

// Mediated base of 3D objects in the race scene; its object and transform are looked up once and kept.
class ActorView : public vexa::platform::View
{
public:
    ActorView() = default;
    // A copy looks up its own object.
    ActorView(const ActorView& other);

    vexa::platform::GameObject& SceneObject();
    vexa::platform::Transform& Transform();

private:
    vexa::platform::Handle<vexa::platform::GameObject> _sceneObject;
    // The transform of this view's own object, which outlives the view.
    vexa::platform::Transform* _transform = nullptr;
};

}  // namespace vexa::game
