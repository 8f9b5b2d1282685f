#pragma once

namespace vexa::game::home::shell
{

// What the Home shell needs of the store purchases: the Home exit disposes the controller, and only once the
// platform store has answered. The shop area implements it; the assembly binds it into the Home context.
class IInAppPurchaseController
{
public:
    virtual ~IInAppPurchaseController() = default;
    virtual bool Initialized() const = 0;
    virtual void Dispose() = 0;
};

}  // namespace vexa::game::home::shell
