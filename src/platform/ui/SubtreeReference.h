#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace vexa::platform
{

// A widget's reference to a component, which survives instantiation: when the target lies in the
// widget's own subtree, a copy of the widget (made by instantiating a template) re-points at the same
// place in the copy's subtree instead of at the original. Targets outside the subtree stay as they are.
template <typename T>
class SubtreeReference
{
public:
    SubtreeReference() = default;
    SubtreeReference(const SubtreeReference& other)
        : _target(other._target)
        , _place(other._place)
    {
        if (!_place) _place = PlaceOf(other._target.Get(), other._owner.Get());
    }
    SubtreeReference& operator=(const SubtreeReference&) = delete;

    T* Get() const { return _target.Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // `owner` is the widget's own object.
    void Set(T* target, GameObject& owner)
    {
        _target = target;
        _owner = &owner;
        _place.reset();
    }

    // Called by the widget once its object exists (in Awake): a copied reference finds its target again.
    void Resolve(GameObject& owner)
    {
        _owner = &owner;
        if (!_place) return;
        GameObject* node = &owner;
        for (std::size_t index : _place->childIndices)
            node = node != nullptr ? node->GetChild(index) : nullptr;
        T* found = nullptr;
        if (node != nullptr && _place->componentIndex < node->Components().size())
            found = dynamic_cast<T*>(node->Components()[_place->componentIndex].get());
        _target = found;
        _place.reset();
    }

private:
    struct Place
    {
        std::vector<std::size_t> childIndices;
        std::size_t componentIndex = 0;
    };

    static std::optional<Place> PlaceOf(T* target, const GameObject* owner)
    {
        if (target == nullptr || owner == nullptr) return std::nullopt;
        const GameObject* node = &target->GetGameObject();
        if (node != owner && !node->IsChildOf(*owner)) return std::nullopt;
        Place place;
        const auto& components = node->Components();
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i].get() == target) place.componentIndex = i;
        for (; node != owner; node = node->Parent())
            place.childIndices.insert(place.childIndices.begin(),
                                      static_cast<std::size_t>(node->GetSiblingIndex()));
        return place;
    }

    Handle<T> _target;
    Handle<GameObject> _owner;
    std::optional<Place> _place;
};

}  // namespace vexa::platform
