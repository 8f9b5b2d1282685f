#pragma once

#include "data/MainSignals.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "home/progression/ToolboxSlotPopupMediator.h"
#include "home/progression/UnlockToolboxPopup.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// The unlock popup of a locked box. While another box counts down it offers to open this one now, for a
// price fixed when the popup opens, and turns to the unlock offer once that other box is due; without a
// price it can compute, it offers the unlock only.
class UnlockToolboxMediator : public ToolboxSlotPopupMediator<UnlockToolboxPopup>
{
public:
    vexa::platform::Inject<shell::UnlockToolboxSignal> UnlockToolboxSignal{this};
    vexa::platform::Inject<::vexa::game::ToolboxSlotNotificationSignal> ToolboxSlotNotificationSignal{this};

    void OnRegister() override;
    void OnRemove() override;

    // A booster counts while it runs on the device's clock.
    static bool BoostActive(const ActiveBoostEntity* booster);

private:
    void OfferOpenOrUnlock(const ToolboxEntity& toolbox);
    void OnUnlock();
    bool TutorialPointsHere() const;
};

}  // namespace vexa::game::home::progression
