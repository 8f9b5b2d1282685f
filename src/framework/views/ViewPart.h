#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace vexa::game
{

template <typename TBase, typename TParts>
class ViewWithParts;

// Where a part sits below its view's object: the child indices down to the part's object and, for a
// component, its index among that object's components.
struct PartPlace
{
    std::vector<std::size_t> ChildIndices;
    // None when the part is the object itself.
    std::optional<std::size_t> ComponentIndex;

    // The place of `target` (an object, or a component of it) below `owner`, owner included; none when it
    // lies outside.
    static std::optional<PartPlace> Of(const vexa::platform::Object& target,
                                       const vexa::platform::GameObject& owner);
    // What sits at this place below `owner`, or null when nothing does.
    vexa::platform::Object* In(const vexa::platform::GameObject& owner) const;
};

// One part of a view: a component (or an object) that the view's scene builder made and hands over in the
// view's parts struct. It is made only from a reference, so a builder cannot hand over a part it does not
// have, and a view copied from a template finds its part at the same place in the copy.
template <typename T>
class ViewPart
{
    static_assert(std::is_base_of_v<vexa::platform::Component, T> ||
                      std::is_same_v<T, vexa::platform::GameObject>,
                  "a view part is a component or an object");

public:
    // Every part is handed over by the builder: a part left out of the builder's initialiser of the parts
    // struct stops the build here.
    ViewPart() = delete;
    ViewPart(T& target)
        : _target(&target)
    {
    }

    // Null only once the part has been destroyed.
    T* Get() const { return _target.Get(); }
    T* operator->() const { return _target.Get(); }
    T& operator*() const { return *_target.Get(); }

private:
    template <typename, typename>
    friend class ViewWithParts;

    // On the parts of a copy while the original view still stands: remembers where the part sits.
    void Unresolve(const vexa::platform::GameObject& originalOwner)
    {
        // A copy not yet read holds its part's place already, which is the same in a copy of it.
        if (_place) return;
        const T* target = _target.Get();
        _place = target != nullptr ? PartPlace::Of(*target, originalOwner) : std::nullopt;
        // A part outside the original's object stays what it was.
        if (_place) _target.Reset();
    }
    // Once the copy's object exists. Returns false when the copy holds nothing of the part's type there.
    bool Resolve(const vexa::platform::GameObject& owner)
    {
        if (!_place) return true;
        _target = dynamic_cast<T*>(_place->In(owner));
        _place.reset();
        return _target.Get() != nullptr;
    }

    vexa::platform::Handle<T> _target;
    std::optional<PartPlace> _place;
};

}  // namespace vexa::game
