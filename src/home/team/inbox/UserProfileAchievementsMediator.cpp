/*
 * Hands the account's achievement slots to the view when the mediator registers, then passes each
 * changed slot on to it. The declaration at the end ties the mediator to its view and the handler
 * to the notification signal.
 */
#include "home/team/inbox/UserProfileAchievementsMediator.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void UserProfileAchievementsMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    if (UserProfileAchievements* view = View.Get())
        view->SetData(RowsOf<AchievementSlotEntity>(AccountModel));
}

void UserProfileAchievementsMediator::OnAchievementChanged(const std::shared_ptr<AchievementSlotEntity>& slot)
{
    // The result is ignored: a changed slot without a row is dropped, not added.
    if (UserProfileAchievements* view = View.Get()) view->UpdateSlot(slot);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::team;
    declare.Mediates<UserProfileAchievementsMediator, UserProfileAchievements>();
    declare.Listens<&UserProfileAchievementsMediator::OnAchievementChanged, AchievementNotificationSignal>();
}
