#pragma once

#include <type_traits>

#include "platform/ioc/MediatorBase.h"

namespace vexa::platform
{

// Base of a mediator of TView. View is a weak handle: it reads null once the view has been destroyed.
template <typename TView>
class Mediator : public MediatorBase
{
public:
    static_assert(std::is_base_of_v<Component, TView>, "views are components");
    using ViewType = TView;

    Handle<TView> View;

protected:
    // The binder only pairs a mediator with views of a type derived from TView.
    void AttachView(Component& view) override
    {
        MediatorBase::AttachView(view);
        View = Handle<TView>(static_cast<TView*>(&view));
    }
};

}  // namespace vexa::platform
