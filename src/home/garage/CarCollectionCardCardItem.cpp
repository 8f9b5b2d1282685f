/*
 * Draws a card tile from its row. SetData runs the base setup, colours the rarity background and
 * ends in UpdateData, which can also be called alone to redraw the frame, progress bar, texts and
 * level title from a newer row. Select changes the drawing order and the selected flag, and leaves
 * the card data alone.
 */
#include "home/garage/CarCollectionCardCardItem.h"

#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace vexa::game::home::garage
{

void CarCollectionCardCardItem::SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                                        std::optional<vexa::platform::Sprite> icon, bool isInDeck)
{
    // The base gets a copy of the pointer because the row is still needed for the rarity colour
    // and is moved into UpdateData at the end.
    BaseCollectionCardItem::SetData(collectionCard, std::move(icon), isInDeck);
    if (HasParts() && collectionCard)
        if (vexa::platform::Image* rarity = Parts().ImgRarity.Get())
        {
            rarity->SetEnabled(true);
            rarity->SetColor(ColorConstants::GetBackgroundColorForRarity(
                EnumUtils::ToCardRarity(collectionCard->v_card->rarity), collectionCard->v_card->type));
        }
    UpdateData(std::move(collectionCard));
}

void CarCollectionCardCardItem::UpdateData(std::shared_ptr<CollectionCardEntity> collectionCard)
{
    CollectionCard = std::move(collectionCard);
    if (!CollectionCard || !HasParts()) return;
    const CollectionCardEntity& card = *CollectionCard;
    const CarCollectionCardCardItemParts& parts = Parts();
    const bool upgradable = card.CanBeUpgraded();
    parts.ImgFrame->SetColor(upgradable ? ColorConstants::CardGreen : ColorConstants::CardBlue);
    parts.ImgFooter->SetEnabled(upgradable);
    vexa::platform::Transform& bar = parts.ImgProgress->GetGameObject().GetTransform();
    // The bar is scaled in x from the share of copies: 3 of 4 gives 0.75, and 9 of 4 is capped at
    // 1. A required amount below 1 gives a full bar and avoids dividing by zero.
    const float fill =
        card.v_card_upgrade_amount >= 1
            ? std::min(static_cast<float>(card.amount) / static_cast<float>(card.v_card_upgrade_amount), 1.0f)
            : 1.0f;
    bar.SetLocalScale({fill, bar.LocalScale().y, bar.LocalScale().z});
    parts.ImgProgress->SetColor(upgradable ? ColorConstants::CardGreen : ColorConstants::White);
    // With no required amount the text is the plain count, otherwise a pair such as 3/4.
    parts.TxtProgress->SetText(card.v_card_upgrade_amount <= 0
                                   ? Translator::Format("{0:n0}", card.amount)
                                   : Translator::Format("{0}/{1}", card.amount, card.v_card_upgrade_amount));
    if (upgradable) parts.TxtUpgradeCost->SetText(std::to_string(card.v_card_upgrade_cost));
    UpdateLocalization();
}

void CarCollectionCardCardItem::UpdateLocalization()
{
    if (!CollectionCard) return;
    SetTitle(Translator::Format(Translator::GetTranslation().label_level, CollectionCard->level));
}

// Works as a toggle: selecting a tile that is already selected takes the second path and deselects
// it. Deselecting sends the rarity image's parent to the back but leaves the tile's own place
// among its siblings.
void CarCollectionCardCardItem::Select(bool isSelected)
{
    vexa::platform::Image* rarity = HasParts() ? Parts().ImgRarity.Get() : nullptr;
    vexa::platform::GameObject* group = rarity != nullptr ? rarity->GetGameObject().Parent() : nullptr;
    if (isSelected && !_isSelected)
    {
        _isSelected = true;
        if (group) group->SetAsLastSibling();
        GetGameObject().SetAsLastSibling();
        return;
    }
    _isSelected = false;
    if (group) group->SetAsFirstSibling();
}

}  // namespace vexa::game::home::garage
