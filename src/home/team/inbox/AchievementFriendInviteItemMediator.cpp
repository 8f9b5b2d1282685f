/*
 * Connects the two buttons of the friend-invite row to signals: collect sends the id of the row's
 * slot, invite sends no data.
 */
#include "home/team/inbox/AchievementFriendInviteItemMediator.h"

#include "data/rows/AccountRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void AchievementFriendInviteItemMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    AchievementFriendInviteItem* view = View.Get();
    if (view == nullptr) return;
    // The slot is read at the tap and not captured here, so after another SetData the newer slot
    // is collected.
    Listen(view->OnCollect(), [this] {
        const AchievementFriendInviteItem* row = View.Get();
        if (row != nullptr && row->AchievementSlot() != nullptr && CollectAchievementActionSignal)
            CollectAchievementActionSignal->Dispatch(row->AchievementSlot()->id);
    });
    // Does not look at the slot, so inviting also works on a row without one.
    Listen(view->OnFriendInvite(), [this] {
        if (SendAppInviteSignal) SendAppInviteSignal->Dispatch();
    });
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game::home::team;
    declare.Mediates<AchievementFriendInviteItemMediator, AchievementFriendInviteItem>();
}
