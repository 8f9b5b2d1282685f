#pragma once

#include "data/rows/CardRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"

#include <optional>
#include <string_view>

namespace vexa::game::home::progression
{

// Gives the cards of an opened toolbox what their presentation needs: the large coloured sprite and the
// rarity of the collection card each one names.
class CardRewardIcons
{
public:
    // What the asset manager looks a card's sprites up by.
    static CardAssetKey KeyOf(const CollectionCardEntity& card);
    // Fills every card of `result` from the account's collection. A card whose collection card the account
    // does not hold cannot be shown: it is left out, with a warning naming `requester`.
    static void Fill(ResultOpenToolboxEntity& result, const IEntityModel* account,
                     const IAssetManager* assets, std::string_view requester);
};

}  // namespace vexa::game::home::progression
