#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ItemView.h"

#include <memory>
#include <string>

namespace vexa::game::home::progression
{

// Base of the item views a quest row shows its quest through, chosen by the quest's name.
class QuestListItemView : public ItemView<std::shared_ptr<QuestSlotEntity>>
{
public:
    // The row's title for this quest.
    virtual std::string GetTitle() const;
};

}  // namespace vexa::game::home::progression
