/*
 * Sends the collect action for a plain achievement row: registration hooks the view's collect
 * event, and a tap dispatches the id of the slot the row holds at that moment.
 */
#include "home/team/inbox/AchievementSlotItemMediator.h"

#include "data/rows/AccountRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{
void AchievementSlotItemMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    if (AchievementSlotItem* view = View.Get())
        Listen(view->OnCollect(), [this] {
            // The view is looked up again at the tap, and a row that was given no slot sends
            // nothing.
            const AchievementSlotItem* row = View.Get();
            if (row != nullptr && row->AchievementSlot() != nullptr && CollectAchievementActionSignal)
                CollectAchievementActionSignal->Dispatch(row->AchievementSlot()->id);
        });
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<AchievementSlotItemMediator, AchievementSlotItem>();
}
