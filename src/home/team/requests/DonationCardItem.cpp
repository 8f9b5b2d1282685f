/*
 * Draws a card tile of the request dialog and reports its taps through events. SetData sets up
 * what stays fixed for a card, then calls UpdateData for what changes with the player's copies,
 * which in turn calls UpdateLocalization for the texts. UpdateData can also run alone when the
 * same card's row changes. Select shows or hides the action panel and moves the tile in the
 * drawing order.
 */
#include "home/team/requests/DonationCardItem.h"

#include "data/rows/CardRows.h"
#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "framework/localisation/EnumUtils.h"

#include <algorithm>

namespace vexa::game::home::team
{
namespace
{
// The three settings go together: with alpha alone, an unseen panel would still catch taps meant
// for what lies beneath it.
void SetPanel(vexa::platform::CanvasGroup& panel, bool shown)
{
    panel.SetAlpha(shown ? 1.0f : 0.0f);
    panel.SetBlocksRaycasts(shown);
    panel.SetInteractable(shown);
}
}  // namespace

void DonationCardItem::Awake()
{
    if (HasParts())
    {
        SetPanel(*Parts().PnlSelection, false);
        Wire(Parts().BtnSelect->OnClick, [this] { OnUse.Invoke(this); });
        Wire(Parts().BtnInfo->OnClick, [this] {
            OnSound.Invoke(InfoSound);
            ShowInfo();
        });
    }
    ViewWithParts::Awake();
}

void DonationCardItem::SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                               std::optional<vexa::platform::Sprite> icon, bool isInDeck)
{
    if (collectionCard == nullptr) return;
    // The base runs first, so the rarity, button and panel settings below have the last word. It
    // gets its own reference to the card, which is still needed until UpdateData takes it over.
    BaseCollectionCardItem::SetData(collectionCard, std::move(icon), isInDeck);
    const DonationCardItemParts& parts = Parts();
    parts.ImgRarity->SetEnabled(true);
    parts.ImgRarity->SetColor(ColorConstants::GetBackgroundColorForRarity(
        EnumUtils::ToCardRarity(collectionCard->v_card->rarity), collectionCard->v_card->type));
    parts.BtnSelect->GetGameObject().SetActive(true);
    parts.PnlActions->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical,
                                                ContextMenuFullHeight);
    UpdateData(std::move(collectionCard));
}

void DonationCardItem::UpdateData(std::shared_ptr<CollectionCardEntity> collectionCard)
{
    if (collectionCard == nullptr) return;
    CollectionCard = std::move(collectionCard);
    const CollectionCardEntity& card = *CollectionCard;
    const DonationCardItemParts& parts = Parts();
    const bool upgradable = card.CanBeUpgraded();
    parts.ImgFrame->SetColor(upgradable ? ColorConstants::CardGreen : ColorConstants::CardBlue);
    parts.ImgFooter->SetEnabled(upgradable);
    // The bar's share of the next upgrade, capped at full: 30 of 40 copies give 0.75, 50 of 40
    // give 1. Without an upgrade amount the bar is full, which also avoids a division by zero.
    const float progress =
        card.v_card_upgrade_amount >= 1
            ? std::min(static_cast<float>(card.amount) / static_cast<float>(card.v_card_upgrade_amount), 1.0f)
            : 1.0f;
    vexa::platform::Transform& bar = parts.ImgProgress->GetGameObject().GetTransform();
    // Only x carries the progress; y and z keep the scale they had.
    const vexa::platform::Vector3 scale = bar.LocalScale();
    bar.SetLocalScale({progress, scale.y, scale.z});
    parts.ImgProgress->SetColor(upgradable ? ColorConstants::CardGreen : ColorConstants::White);
    parts.TxtProgress->SetText(
        card.v_card_upgrade_amount <= 0
            ? Translator::Format("{0:n0}", card.amount)
            : Translator::Format(FormatUtils::CurrentMaxFormat, card.amount, card.v_card_upgrade_amount));
    UpdateLocalization();
}

void DonationCardItem::UpdateLocalization()
{
    // Can be called before the parts or the card are there, and then does nothing.
    if (!HasParts() || CollectionCard == nullptr) return;
    const DonationCardItemParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtTitle->SetText(Translator::Format(texts.label_level, CollectionCard->level));
    parts.TxtSelect->SetText(Translator::ToUpper(texts.label_select));
    parts.TxtInfo->SetText(Translator::ToUpper(texts.label_info));
}

// Works as a toggle: Select(true) on a tile already selected falls through and deselects it, so a
// second tap closes the panel if the caller passes true each time. Select(false) always deselects.
// Deselecting sends the rarity image's parent back behind its siblings but leaves the tile's own
// place among its neighbours as it is.
void DonationCardItem::Select(bool isSelected)
{
    const DonationCardItemParts& parts = Parts();
    vexa::platform::GameObject* rarityParent = parts.ImgRarity->GetGameObject().Parent();
    if (isSelected && !_isSelected)
    {
        // The tile and its action panel draw above their neighbours.
        _isSelected = true;
        SetPanel(*parts.PnlSelection, true);
        if (rarityParent != nullptr) rarityParent->SetAsLastSibling();
        GetGameObject().SetAsLastSibling();
        return;
    }
    _isSelected = false;
    SetPanel(*parts.PnlSelection, false);
    if (rarityParent != nullptr) rarityParent->SetAsFirstSibling();
}

void PowerUpDonationCardItem::SetData(std::shared_ptr<CollectionCardEntity> collectionCard,
                                      std::optional<vexa::platform::Sprite> icon, bool isInDeck)
{
    // The cost is read before the card is moved on to the base. A null card changes nothing here
    // or there.
    if (collectionCard != nullptr) Parts().TxtCost->SetText(std::to_string(collectionCard->v_power_up->cost));
    DonationCardItem::SetData(std::move(collectionCard), std::move(icon), isInDeck);
}

}  // namespace vexa::game::home::team
