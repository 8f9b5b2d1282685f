/*
 * Fills the tile of a power-up card: the base draws what it shares with other cards, then SetData
 * adds the cost text. Widgets gives the base plain pointers to the tile's parts, or an empty set
 * while there are none.
 */
#include "home/garage/PowerUpCollectionCardItem.h"

namespace vexa::game::home::garage
{

void PowerUpCollectionCardItem::SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                                        std::optional<vexa::platform::Sprite> icon, bool isInDeck)
{
    // The card is passed as a copy because it is read again below; the icon is not, so it can be
    // moved.
    CollectionCardItem::SetData(collectionCard, std::move(icon), isInDeck);
    // Without a card this method leaves the cost text as it was. A card that is given must have
    // its `v_power_up` set.
    if (!collectionCard || !HasParts()) return;
    const PowerUpEntity& powerUp = *collectionCard->v_power_up;
    if (vexa::platform::Text* cost = Parts().TxtCost.Get())
        cost->SetText(CostText(powerUp.cost, powerUp.min_cost));
}

std::string PowerUpCollectionCardItem::CostText(std::int16_t cost, bool minCost)
{
    // Cost 3 with a minimum gives "3+", cost 0 gives "?", and cost 0 with a minimum gives "?+".
    std::string text = cost == 0 ? std::string("?") : std::to_string(cost);
    if (minCost) text += "+";
    return text;
}

OwnedCardWidgets PowerUpCollectionCardItem::Widgets() const
{
    if (!HasParts()) return {};
    const PowerUpCollectionCardItemParts& parts = Parts();
    return {.Icon = parts.Icon.Get(),
            .TxtTitle = parts.TxtTitle.Get(),
            .ImgFooter = parts.ImgFooter.Get(),
            .ImgFrame = parts.ImgFrame.Get(),
            .ImgProgress = parts.ImgProgress.Get(),
            .ImgRarity = parts.ImgRarity.Get(),
            .TxtProgress = parts.TxtProgress.Get(),
            .TxtUpgradeCost = parts.TxtUpgradeCost.Get(),
            .UpgradeArrow = parts.UpgradeArrow.Get(),
            .PnlSelection = parts.PnlSelection.Get(),
            .PnlActions = parts.PnlActions.Get(),
            .Hint = parts.Hint.Get(),
            .BtnEquip = parts.BtnEquip.Get(),
            .TxtEquip = parts.TxtEquip.Get(),
            .BtnInfo = parts.BtnInfo.Get(),
            .TxtInfo = parts.TxtInfo.Get(),
            .BtnUpgrade = parts.BtnUpgrade.Get(),
            .TxtUpgrade = parts.TxtUpgrade.Get()};
}

}  // namespace vexa::game::home::garage
