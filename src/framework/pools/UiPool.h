#pragma once

#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/Pool.h"

namespace vexa::game
{

// The pool of UI objects (the card tiles of the Home screens): an object is switched on when it is lent
// and, when it comes back, switched off and parked under the context's root object, so that it leaves
// the list it was shown in.
class UiPool : public vexa::platform::Pool<vexa::platform::GameObject>, public vexa::platform::Injectable
{
public:
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    vexa::platform::GameObject* GetInstance() override;
    // Objects this pool did not lend are left as they are.
    void ReturnInstance(vexa::platform::GameObject* instance) override;
};

}  // namespace vexa::game
