/*
 * Turns a part of a view into a path of indices and back, so that a copied view can find its own
 * part. Of records the path in the original, and In follows it in the copy. This holds only while
 * both have the same children and components in the same order.
 */
#include "framework/views/ViewPart.h"

#include <algorithm>

namespace vexa::game
{

std::optional<PartPlace> PartPlace::Of(const vexa::platform::Object& target,
                                       const vexa::platform::GameObject& owner)
{
    const auto* component = dynamic_cast<const vexa::platform::Component*>(&target);
    const vexa::platform::GameObject* node = component != nullptr
                                                 ? &component->GetGameObject()
                                                 : dynamic_cast<const vexa::platform::GameObject*>(&target);
    // Neither a component nor an object, or outside the owner's tree: no path exists.
    if (node == nullptr || (node != &owner && !node->IsChildOf(owner))) return std::nullopt;
    PartPlace place;
    if (component != nullptr)
    {
        const auto& components = node->Components();
        const auto found = std::find_if(components.begin(), components.end(),
                                        [component](const auto& each) { return each.get() == component; });
        if (found == components.end()) return std::nullopt;
        place.ComponentIndex = static_cast<std::size_t>(found - components.begin());
    }
    // Climbs from the part to the owner, so each index goes in front: the second child of the
    // owner's first child gives {0, 1}, the owner itself an empty list.
    for (; node != &owner; node = node->Parent())
        place.ChildIndices.insert(place.ChildIndices.begin(),
                                  static_cast<std::size_t>(node->GetSiblingIndex()));
    return place;
}

vexa::platform::Object* PartPlace::In(const vexa::platform::GameObject& owner) const
{
    const vexa::platform::GameObject* node = &owner;
    for (std::size_t index : ChildIndices)
    {
        if (index >= node->ChildCount()) return nullptr;
        node = node->GetChild(index);
    }
    auto* object = const_cast<vexa::platform::GameObject*>(node);
    if (!ComponentIndex) return object;
    const auto& components = object->Components();
    // The type is not checked here; ViewPart::Resolve casts the result.
    return *ComponentIndex < components.size() ? components[*ComponentIndex].get() : nullptr;
}

}  // namespace vexa::game
