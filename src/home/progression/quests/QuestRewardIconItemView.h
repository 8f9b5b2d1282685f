#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ItemMediator.h"
#include "framework/views/ItemView.h"

#include <memory>

namespace vexa::game::home::progression
{

// The picture of a quest reward: a template chosen by the reward's type and sub-type carries it; nothing
// in it depends on the reward's values. The two kinds differ only in where they are shown.
class DefaultQuestRewardIconItemView : public ItemView<std::shared_ptr<QuestRewardEntity>>
{
};

class OverlayQuestRewardIconItemView : public ItemView<std::shared_ptr<QuestRewardEntity>>
{
};

// The icons' mediator: it has nothing to fill.
template <typename TView>
class QuestRewardIconItemViewMediator : public ItemMediator<TView, std::shared_ptr<QuestRewardEntity>>
{
public:
    void OnViewInitialized() override {}
};

using DefaultQuestRewardIconItemViewMediator =
    QuestRewardIconItemViewMediator<DefaultQuestRewardIconItemView>;
using OverlayQuestRewardIconItemViewMediator =
    QuestRewardIconItemViewMediator<OverlayQuestRewardIconItemView>;

}  // namespace vexa::game::home::progression
