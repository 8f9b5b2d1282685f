#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ItemMediator.h"
#include "home/progression/quests/QuestListItemContainerView.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::progression
{

// Fills a quest row from its slot and the user config, again on its own slot's and every user-config
// notification; an active replace icon asks for another quest.
class QuestListItemContainerViewMediator
    : public ItemMediator<QuestListItemContainerView, std::shared_ptr<QuestSlotEntity>>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<shell::ReplaceQuestSignal> ReplaceQuestSignal{this};
    vexa::platform::Inject<::vexa::game::QuestSlotNotificationSignal> QuestSlotNotificationSignal{this};
    vexa::platform::Inject<::vexa::game::UserConfigNotificationSignal> UserConfigNotificationSignal{this};

    void OnRegister() override;
    void OnViewInitialized() override;

private:
    void OnQuestSlot(const std::shared_ptr<QuestSlotEntity>& slot);
    void OnUserConfig();
    void OnAction();
    std::shared_ptr<UserConfigEntity> UserConfig() const;
};

}  // namespace vexa::game::home::progression
