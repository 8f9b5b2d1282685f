#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <string_view>

namespace vexa::game
{

// Helpers of the views' cached handles. A destroyed object lingers until the end of the frame; a cache
// treats it as gone from the request on and looks the component up again.
struct ComponentCache
{
    template <typename T>
    static bool IsGone(const vexa::platform::Handle<T>& cached)
    {
        return cached.IsMissing() || cached->IsDestroying();
    }

    // The first component of the type on the object that is not being destroyed.
    template <typename T>
    static T* FindLive(const vexa::platform::GameObject& object)
    {
        for (T* component : object.GetComponents<T>())
            if (!component->IsDestroying()) return component;
        return nullptr;
    }

    // The first component of the type, active or not, on the descendant of `root` with this name.
    template <typename T>
    static T* FindNamed(const vexa::platform::GameObject& root, std::string_view name)
    {
        for (T* found : root.GetComponentsInChildren<T>(true))
            if (found->GetGameObject().Name() == name) return found;
        return nullptr;
    }
};

}  // namespace vexa::game
