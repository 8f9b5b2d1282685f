#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ioc/Injectable.h"

namespace vexa::platform
{

// What the context calls on a mediator, in this order: PreRegister and OnRegister once the mediator has
// been injected and its declared listeners attached; OnEnabled and OnDisabled while its view is enabled or
// disabled; OnRemove when the view goes (its declared listeners are detached right after). Game mediators
// derive from Mediator<TView>.
class MediatorBase : public Injectable
{
public:
    virtual void PreRegister() {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

    // The mediated view; null once it has been destroyed.
    Component* ViewComponent() const { return _view.Get(); }

protected:
    // Called by the binder before injection.
    virtual void AttachView(Component& view) { _view = Handle<Component>(view); }

private:
    friend class MediationBinder;

    Handle<Component> _view;
};

}  // namespace vexa::platform
