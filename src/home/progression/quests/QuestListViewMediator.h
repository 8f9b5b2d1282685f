#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/quests/QuestListView.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Lists the player's quest slots in stored order; a slot announced that the list lacks is appended.
class QuestListViewMediator : public ScreenMediator<QuestListView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<::vexa::game::QuestSlotNotificationSignal> QuestSlotNotificationSignal{this};

    void OnRegister() override;
};

}  // namespace vexa::game::home::progression
