#pragma once

#include "app/modals/NotificationHeaderItemViewMediator.h"
#include "app/modals/QuestHeaderNotificationItemView.h"
#include "data/stores/IEntityModel.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::modals
{

// Shows a quest's progress only while the slot still holds the same quest, the quest has no sub-quests and
// the counter did not go down.
class QuestHeaderNotificationItemViewMediator final
    : public NotificationHeaderItemViewMediator<QuestHeaderNotificationItemView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};

    void OnViewInitialized() override;
    bool IsValid() override;
};

}  // namespace vexa::game::modals
