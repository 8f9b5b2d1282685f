/*
 * Fills the quest list from the stored slots when the mediator registers, then passes each
 * announced slot to UpdateView, which appends the ones not shown yet. Changes to a slot already
 * listed are left to that row's own mediator.
 */
#include "home/progression/quests/QuestListViewMediator.h"

#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void QuestListViewMediator::OnRegister()
{
    QuestListView* view = View.Get();
    if (view == nullptr) return;
    // The one full fill, made before listening starts, so an announced slot is compared with the
    // rows already there.
    view->SetData(RowsOf<QuestSlotEntity>(AccountModel));
    if (QuestSlotNotificationSignal)
        Listen(*QuestSlotNotificationSignal, [this](const std::shared_ptr<QuestSlotEntity>& slot) {
            if (QuestListView* list = View.Get()) list->UpdateView(slot);
        });
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<QuestListViewMediator, QuestListView>();
}
