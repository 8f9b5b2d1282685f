/*
 * Shows what it costs to level up or unlock a card whose copies are missing, and passes the taps
 * on its two buttons on as OnUpgrade and OnCancel. SetLocalization writes the fixed texts, while
 * SetData places the card's tile, computes Price and fills in the amounts. SetData has to come
 * after SetLocalization, because both write the upgrade button's text and the unlock wording must
 * win.
 */
#include "home/garage/CollectionCardBuyLevelUpDialog.h"

#include "framework/localisation/Translator.h"
#include "home/garage/BaseCollectionCardItem.h"

namespace vexa::game::home::garage
{
namespace
{
void SetActive(vexa::platform::Component* part, bool active)
{
    if (part != nullptr) part->GetGameObject().SetActive(active);
}
}  // namespace

void CollectionCardBuyLevelUpDialog::Awake()
{
    if (HasParts())
    {
        const CollectionCardBuyLevelUpDialogParts& parts = Parts();
        Wire(parts.BtnUpgrade->OnClick, [this] { OnUpgrade.Invoke(); });
        Wire(parts.BtnCancel->OnClick, [this] { OnCancel.Invoke(); });
    }
    DialogView::Awake();
}

void CollectionCardBuyLevelUpDialog::SetLocalization()
{
    const LanguageAsset& texts = Translator::GetTranslation();
    const CollectionCardBuyLevelUpDialogParts& parts = Parts();
    SetTitle(texts.label_buy_card_level_popup);
    parts.TxtUnlockCompensation->SetText(texts.text_card_unlock_compensation);
    parts.TxtCopiesCompensation->SetText(texts.text_card_copies_compensation);
    parts.TxtCreditsCompensation->SetText(texts.text_card_credits_compensation);
    parts.TxtBtnUpgrade->SetText(Translator::ToUpper(texts.label_upgrade));
    parts.TxtBtnCancel->SetText(Translator::ToUpper(texts.label_cancel));
}

void CollectionCardBuyLevelUpDialog::SetData(
    const std::shared_ptr<CollectionCardEntity>& collectionCardEntity, const GeneralConfigEntity& config,
    std::int32_t soft, const vexa::platform::GameObject* cardItem, std::optional<vexa::platform::Sprite> icon)
{
    if (!collectionCardEntity) return;
    const CollectionCardBuyLevelUpDialogParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    const CollectionCardEntity& card = *collectionCardEntity;
    // Each call adds a tile under the holder and removes none, so SetData is meant for one call
    // per dialog. Without a template, or when the made object has no BaseCollectionCardItem, the
    // prices are still filled in.
    if (cardItem != nullptr)
    {
        vexa::platform::GameObject* made =
            vexa::platform::GameObject::Instantiate(*cardItem, &parts.CollectionCardHolder->GetGameObject());
        if (auto* tile = made != nullptr ? made->GetComponent<BaseCollectionCardItem>() : nullptr)
        {
            tile->SetData(collectionCardEntity, icon, false);
            // The tile only displays the card here and must not react to taps.
            tile->SetInteractable(false);
        }
    }
    CollectionCard = collectionCardEntity;
    Price = BuyLevelUpPrice::Of(card, config, soft);
    // Level 0 is a card not yet owned: the button offers to unlock it, the unlock explanation
    // replaces the one about copies, and the credits cost is hidden. Its texts are still written
    // below, but stay out of sight.
    if (card.level == 0)
    {
        parts.TxtBtnUpgrade->SetText(texts.label_unlock);
        SetActive(parts.TxtUnlockCompensation.Get(), true);
        SetActive(parts.TxtCopiesCompensation.Get(), false);
        SetActive(parts.TxtCostCreditsLabel.Get(), false);
        SetActive(parts.TxtCostCreditsValue.Get(), false);
    }
    // The label counts copies and the value beside it is their price: with 10 needed and 4 owned
    // the label says 6, while the value comes from Price.
    parts.TxtCostMissingCardsLabel->SetText(
        Translator::Format(texts.label_missing_card_cost, card.v_card_upgrade_amount - card.amount));
    parts.TxtCostMissingCardsValue->SetText(Translator::Format("{0}", Price.MissingCards));
    parts.TxtCostCreditsLabel->SetText(texts.label_credits + ":");
    parts.TxtCostCreditsValue->SetText(std::to_string(card.v_card_upgrade_cost));
    // These parts are only ever switched on here; without a shortfall they keep the state they
    // had. The label names the credits lacking, so a cost of 1000 with 600 in hand gives 400, and
    // the value is what Price asks for them.
    if (Price.CreditsShort)
    {
        SetActive(parts.TxtCreditsCompensation.Get(), true);
        parts.TxtCostMissingCreditsValue->SetText(Translator::Format("{0}", Price.MissingCredits));
        parts.TxtCostMissingCreditsLabel->SetText(
            Translator::Format(texts.label_missing_credits_cost, card.v_card_upgrade_cost - soft));
        SetActive(parts.TxtCostMissingCreditsValue.Get(), true);
        SetActive(parts.TxtCostMissingCreditsLabel.Get(), true);
    }
    parts.TxtCostButton->SetText(Translator::Format("{0}", Price.Total()));
    // Credits that no exchange ratio prices cannot be bought.
    parts.BtnUpgrade->SetInteractable(Price.Payable);
}

}  // namespace vexa::game::home::garage
