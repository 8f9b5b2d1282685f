#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <vector>

namespace vexa::platform
{

// Delivers UI events to the components of an object that handle their kind. `Handler` is one of the
// interfaces of EventHandlers.h; `call` receives each handler in component order.
class UiEventRouter
{
public:
    template <typename Handler>
    static bool CanHandle(const GameObject& object)
    {
        for (const auto& component : object.Components())
            if (dynamic_cast<Handler*>(component.get()) != nullptr && component->IsActiveAndEnabled())
                return true;
        return false;
    }

    // The object itself or its first ancestor that handles the kind; null when none does.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* start)
    {
        for (GameObject* node = start; node != nullptr; node = node->Parent())
            if (CanHandle<Handler>(*node)) return node;
        return nullptr;
    }

    // Calls every handler of the kind on `target`; returns whether there was one.
    template <typename Handler, typename Call>
    static bool Execute(GameObject* target, Call&& call)
    {
        if (target == nullptr) return false;
        // A handler may destroy components or the object: take handles first and re-check each.
        std::vector<Handle<Component>> handlers;
        for (const auto& component : target->Components())
            if (dynamic_cast<Handler*>(component.get()) != nullptr && component->IsActiveAndEnabled())
                handlers.emplace_back(component.get());
        for (const Handle<Component>& handle : handlers)
            if (Component* component = handle.Get(); component != nullptr && component->IsActiveAndEnabled())
                call(*dynamic_cast<Handler*>(component));
        return !handlers.empty();
    }

    // Sends the event to the first object from `start` upwards that handles the kind, and returns it.
    template <typename Handler, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* start, Call&& call)
    {
        GameObject* target = GetEventHandler<Handler>(start);
        if (target != nullptr) Execute<Handler>(target, call);
        return target;
    }
};

}  // namespace vexa::platform
