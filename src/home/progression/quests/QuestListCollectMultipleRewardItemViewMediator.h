#pragma once

#include "framework/views/ItemMediator.h"
#include "home/progression/quests/QuestListCollectMultipleRewardItemView.h"

#include <memory>

namespace vexa::game::home::progression
{

// Builds a multiple-reward quest's strip when the item learns its quest.
template <typename TView>
class QuestListCollectMultipleRewardItemViewMediator
    : public ItemMediator<TView, std::shared_ptr<QuestSlotEntity>>
{
public:
    void OnViewInitialized() override
    {
        if (TView* view = this->View.Get()) view->SetData(view->Item);
    }
};

using QuestListCollectLoginBonusItemViewMediator =
    QuestListCollectMultipleRewardItemViewMediator<QuestListCollectLoginBonusItemView>;

}  // namespace vexa::game::home::progression
