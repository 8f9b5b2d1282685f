/*
 * Connects a quest row with the stored data and the signals around it. OnRegister subscribes to
 * the row's click and to the slot and user-config notifications; each notification that concerns
 * the row ends in SetData, which rebuilds it from the slot and the current config. A click goes
 * the other way, as a replace request carrying the slot's id. The handlers fetch the view anew and
 * check it, since it may be gone by then.
 */
#include "home/progression/quests/QuestListItemContainerViewMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void QuestListItemContainerViewMediator::OnRegister()
{
    ItemMediator::OnRegister();
    QuestListItemContainerView* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnActionClick, &QuestListItemContainerViewMediator::OnAction);
    if (QuestSlotNotificationSignal)
        Listen(*QuestSlotNotificationSignal, &QuestListItemContainerViewMediator::OnQuestSlot);
    if (UserConfigNotificationSignal)
        Listen(*UserConfigNotificationSignal,
               [this](const std::shared_ptr<UserConfigEntity>&) { OnUserConfig(); });
}

std::shared_ptr<UserConfigEntity> QuestListItemContainerViewMediator::UserConfig() const
{
    // GetSlotAction accepts null here and then takes the replace stamp as long past.
    return RowOf<UserConfigEntity>(AccountModel);
}

void QuestListItemContainerViewMediator::OnViewInitialized()
{
    // SetData takes its pointers by value, so handing the view its own Item back is harmless.
    if (QuestListItemContainerView* view = View.Get()) view->SetData(view->Item, UserConfig());
}

void QuestListItemContainerViewMediator::OnQuestSlot(const std::shared_ptr<QuestSlotEntity>& slot)
{
    QuestListItemContainerView* view = View.Get();
    // Slots are compared by id and not by pointer, so a new entity object for the same slot is
    // taken over, while news of other slots is ignored.
    if (view == nullptr || slot == nullptr || view->Item == nullptr || slot->id != view->Item->id) return;
    view->SetData(slot, UserConfig());
}

void QuestListItemContainerViewMediator::OnUserConfig()
{
    QuestListItemContainerView* view = View.Get();
    // The config carries the next replace stamp, so a change can turn the icon active or inactive
    // though the slot is the same.
    if (view != nullptr && view->Item != nullptr) view->SetData(view->Item, UserConfig());
}

void QuestListItemContainerViewMediator::OnAction()
{
    QuestListItemContainerView* view = View.Get();
    // The row itself is left as it is; it changes when a notification for its slot arrives.
    if (view != nullptr && view->Item != nullptr && ReplaceQuestSignal)
        ReplaceQuestSignal->Dispatch(view->Item->id);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<QuestListItemContainerViewMediator, QuestListItemContainerView>();
}
