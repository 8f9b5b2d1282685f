/*
 * Rebuilds an opened toolbox's card list with a sprite and rarity for each card the account holds.
 * KeyOf turns a collection card into the key that Fill uses for the sprite lookup.
 */
#include "home/progression/CardRewardIcons.h"

#include "framework/NLog.h"
#include "framework/views/StoreRows.h"

#include <string>
#include <vector>

namespace vexa::game::home::progression
{

// A linked row with id 0 counts as absent. The links are read directly, so all four must be set.
CardAssetKey CardRewardIcons::KeyOf(const CollectionCardEntity& card)
{
    return {.Type = card.type,
            .IconName = card.GetIconName(),
            .HasPowerUp = card.v_power_up->id != 0,
            .HasPerk = card.v_perk->id != 0,
            .HasComponent = card.v_component->id != 0,
            .HasCar = card.v_car->id != 0};
}

void CardRewardIcons::Fill(ResultOpenToolboxEntity& result, const IEntityModel* account,
                           const IAssetManager* assets, std::string_view requester)
{
    std::vector<CardRewardVo> shown;
    shown.reserve(result.cards.size());
    for (CardRewardVo& reward : result.cards)
    {
        auto card = RowOf<CollectionCardEntity>(account, reward.collection_card_id);
        if (card == nullptr)
        {
            NLog::LogWarningFormat("{0}: the reward's collection card {1} is not held; the card is left out",
                                   std::string(requester), reward.collection_card_id);
            continue;
        }
        // Without an asset manager the card keeps the icon it came with and is still shown with
        // its rarity.
        if (assets != nullptr) reward.Icon = assets->GetCardSprite(KeyOf(*card), AssetSize::L, true);
        reward.rarity = card->v_card->rarity;
        shown.push_back(std::move(reward));
    }
    // The kept cards stay in their original order; those skipped go with the old list.
    result.cards = std::move(shown);
}

}  // namespace vexa::game::home::progression
