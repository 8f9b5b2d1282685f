/*
 * Keeps the quest button's count current and opens the quest dialog on a tap. OnRegister
 * subscribes to the view and to both notification signals, and each relevant notification leads to
 * Count, which reads the account model afresh instead of adjusting a stored number.
 */
#include "home/progression/quests/QuestWidgetMediator.h"

#include "data/rows/ToolboxQuestRows.h"
#include "framework/Scenes.h"
#include "home/progression/quests/QuestRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void QuestWidgetMediator::OnRegister()
{
    QuestWidget* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnClick, &QuestWidgetMediator::OnClick);
    if (QuestSlotNotificationSignal)
        Listen(*QuestSlotNotificationSignal, [this](const std::shared_ptr<QuestSlotEntity>&) { Count(); });
    if (ToolboxSlotNotificationSignal)
        Listen(*ToolboxSlotNotificationSignal, [this](const std::shared_ptr<ToolboxSlotEntity>& slot) {
            // Toolbox slots of other types, and a null slot, leave the count as it is.
            if (slot != nullptr && slot->type == ToolboxSlotEntity::QuestSlotType) Count();
        });
    // The first count can't wait for a notification, or the button would open without its number.
    Count();
}

void QuestWidgetMediator::Count()
{
    if (QuestWidget* view = View.Get())
        view->SetData(QuestRules::CollectibleCount(AccountModel.Get(), SystemClock::UtcNow()));
}

void QuestWidgetMediator::OnClick()
{
    if (DialogManager)
        DialogManager->Show({.SceneId = Scenes::QuestDialog, .ContextView = ContextView.Get()});
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<QuestWidgetMediator, QuestWidget>();
}
