#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/quests/QuestWidget.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Counts what the quests hold to collect, again on every quest and quest toolbox notification; a tap opens
// the quest dialog.
class QuestWidgetMediator : public ScreenMediator<QuestWidget>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<::vexa::game::QuestSlotNotificationSignal> QuestSlotNotificationSignal{this};
    vexa::platform::Inject<::vexa::game::ToolboxSlotNotificationSignal> ToolboxSlotNotificationSignal{this};

    void OnRegister() override;

private:
    void Count();
    void OnClick();
};

}  // namespace vexa::game::home::progression
