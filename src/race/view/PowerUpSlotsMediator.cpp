/*
 * Carries slot clicks from PowerUpSlotsView to TriggerPowerUpSlotSignal, from OnRegister, which
 * keeps the listener's id, until OnRemove, which detaches by that id.
 */
#include "race/view/PowerUpSlotsMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::race::view
{

void PowerUpSlotsMediator::OnRegister()
{
    auto* view = View.Get();
    if (view == nullptr) return;
    _triggerListener = view->OnTrigger.AddListener([this](std::int32_t slot, logic::Area area) {
        if (TriggerPowerUpSlotSignal) TriggerPowerUpSlotSignal->Dispatch(slot, area);
    });
}

void PowerUpSlotsMediator::OnRemove()
{
    // The view can be gone by now, in which case there is nothing to detach from.
    if (auto* view = View.Get()) view->OnTrigger.RemoveListener(_triggerListener);
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race::view;
    declare.Mediates<PowerUpSlotsMediator, PowerUpSlotsView>();
}
