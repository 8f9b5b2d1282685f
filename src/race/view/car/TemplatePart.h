#pragma once

#include "framework/views/ViewPart.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <optional>

namespace vexa::game::race::view
{

// A part of a car-template component that is no view, or one of a list too long for a parts struct: a
// component below the owner's object that a copy of the owner (an instance of the template) finds again at
// the same place in its own objects. The owner's copy constructor calls Unresolve while the original
// still stands, and its Awake calls Resolve once the copy's objects exist.
template <typename T>
class TemplatePart
{
public:
    TemplatePart() = default;
    TemplatePart(T& target)
        : _target(&target)
    {
    }

    // Null when the part was never given, or has been destroyed.
    T* Get() const { return _target.Get(); }
    T* operator->() const { return _target.Get(); }
    explicit operator bool() const { return _target.Get() != nullptr; }

    void Unresolve(const vexa::platform::GameObject& originalOwner)
    {
        const T* target = _target.Get();
        _place = target != nullptr ? PartPlace::Of(*target, originalOwner) : std::nullopt;
        // A part outside the original's object stays what it was.
        if (_place) _target.Reset();
    }
    void Resolve(const vexa::platform::GameObject& owner)
    {
        if (!_place) return;
        _target = dynamic_cast<T*>(_place->In(owner));
        _place.reset();
    }

private:
    vexa::platform::Handle<T> _target;
    std::optional<PartPlace> _place;
};

}  // namespace vexa::game::race::view
