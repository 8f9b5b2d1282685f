#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/assets/IAssetManager.h"
#include "platform/core/GameObject.h"

#include <memory>
#include <string_view>

namespace vexa::game::home::progression
{

// Puts a quest reward's icon into its holder.
class QuestRewardIcon
{
public:
    // The icon of that type and sub-type, made inside `holder` and given `reward`; none (and nothing made)
    // when the bundles hold no such template.
    static vexa::platform::GameObject* Create(const IAssetManager* assets, std::string_view type,
                                              std::string_view subType, vexa::platform::GameObject& holder,
                                              std::shared_ptr<QuestRewardEntity> reward);
};

}  // namespace vexa::game::home::progression
