/*
 * Shows one card in detail and turns its buttons into events for the mediator. Awake sets the
 * fixed texts and connects the buttons. CheckIfLocked must run before SetData, because it sets
 * BuyLvlUpActive, which SetData uses to choose the rule for the upgrade button and the stat
 * changes. ShowHint starts an endless bounce that OnDestroy stops.
 */
#include "home/garage/CollectionCardInfoDialog.h"

#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/garage/BaseCollectionCardItem.h"
#include "home/garage/CardAssets.h"
#include "home/garage/CardStatText.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace vexa::game::home::garage
{
namespace
{
constexpr vexa::platform::Color InfoBadStatColor{1.0f, 0.0f, 0.0f, 1.0f};

// Accepts null, so a part the scene does not have is passed over.
void SetInfoPartActive(vexa::platform::Component* part, bool active)
{
    if (part != nullptr) part->GetGameObject().SetActive(active);
}
}  // namespace

void CollectionCardInfoDialog::Awake()
{
    if (HasParts())
    {
        const CollectionCardInfoDialogParts& parts = Parts();
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtRarityLabel->SetText(texts.label_card_rarity_colon);
        parts.TxtTypeLabel->SetText(texts.label_card_type_colon);
        parts.TxtStatsLabel->SetText(texts.label_stats);
        parts.TxtEquip->SetText(Translator::ToUpper(texts.label_use));
        parts.TxtUpgrade->SetText(Translator::ToUpper(texts.label_upgrade));
        parts.TxtUnlock->SetText(Translator::ToUpper(texts.label_unlock));
        Wire(parts.BtnEquip->OnClick, [this] { OnEquip.Invoke(); });
        Wire(parts.BtnUpgrade->OnClick, [this] { OnUpgrade.Invoke(); });
        // Shares OnUpgrade with the upgrade button, so the listener has to tell an unlock from a
        // level-up by the card itself.
        Wire(parts.BtnUnlock->OnClick, [this] { OnUpgrade.Invoke(); });
        // The hint starts hidden, so ShowHint() has an effect only after Awake has run.
        parts.Hint->GetGameObject().SetActive(false);
    }
    DialogView::Awake();
}

// The hint's tween restarts forever and would not end by itself, so it is cancelled here while the
// hint's object can still be reached.
void CollectionCardInfoDialog::OnDestroy()
{
    if (HasParts())
        if (vexa::platform::RectTransform* hint = Parts().Hint.Get())
            vexa::platform::Tweens::Cancel(hint->GetGameObject());
    DialogView::OnDestroy();
}

// Looks the tile up under the holder on each call instead of keeping a pointer; the result is null
// if SetData made no tile there.
BaseCollectionCardItem* CollectionCardInfoDialog::Tile() const
{
    return Parts().CollectionCardHolder->GetGameObject().GetComponentInChildren<BaseCollectionCardItem>(true);
}

// Read the result as "can still go up": sub-level 9 with a maximum of 10 gives true, 10 of 10
// gives false. Needs v_card to be set.
bool CollectionCardInfoDialog::CheckIfMaxLevel(const CollectionCardEntity& collectionCard)
{
    return collectionCard.v_card->max_level != collectionCard.GetSubLevel();
}

void CollectionCardInfoDialog::ToggleUpgradeCost(bool onOff)
{
    SetInfoPartActive(Parts().TxtUpgradeCost.Get(), onOff);
}

// Chooses which of the lock, unlock, upgrade and equip parts are shown. A missing config or a
// missing compensation section counts as compensation being off.
void CollectionCardInfoDialog::CheckIfLocked(const CollectionCardEntity& collectionCard,
                                             std::int32_t rewardLevel, const GeneralConfigEntity* config)
{
    const CollectionCardInfoDialogParts& parts = Parts();
    BuyLvlUpActive =
        config != nullptr && config->card_compensation_config && config->card_compensation_config->active;
    const bool found = collectionCard.IsFound();
    // With compensation on, a card that is neither locked nor found shows the unlock button
    // without the lock, while a found and unlocked one shows upgrade and equip instead.
    if (BuyLvlUpActive)
    {
        // A locked card keeps the lock and the unlock button as the scene has them.
        if (!collectionCard.IsLocked(rewardLevel))
        {
            SetInfoPartActive(parts.ImgLocked.Get(), false);
            SetInfoPartActive(parts.BtnUnlock.Get(), !found);
        }
        SetInfoPartActive(parts.BtnUpgrade.Get(), found);
        SetInfoPartActive(parts.BtnEquip.Get(), found);
        return;
    }
    // With compensation off, only being found counts: the reward level is not consulted and the
    // unlock button is never offered.
    SetInfoPartActive(parts.ImgLocked.Get(), !found);
    SetInfoPartActive(parts.BtnEquip.Get(), found);
    SetInfoPartActive(parts.BtnUpgrade.Get(), found);
    SetInfoPartActive(parts.BtnUnlock.Get(), false);
}

// Meant for one call per dialog, since each call with a template adds another tile under the
// holder and nothing here removes the earlier one.
void CollectionCardInfoDialog::SetData(const std::shared_ptr<CollectionCardEntity>& collectionCard,
                                       const vexa::platform::GameObject* cardItem,
                                       std::optional<vexa::platform::Sprite> icon, bool isInDeck,
                                       bool isFound)
{
    if (!collectionCard) return;
    const CollectionCardEntity& card = *collectionCard;
    const CollectionCardInfoDialogParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    if (cardItem != nullptr)
    {
        vexa::platform::GameObject* made =
            vexa::platform::GameObject::Instantiate(*cardItem, &parts.CollectionCardHolder->GetGameObject());
        if (auto* tile = made != nullptr ? made->GetComponent<BaseCollectionCardItem>() : nullptr)
        {
            tile->SetData(collectionCard, icon, isInDeck);
            // The tile only displays the card here; the actions belong to the dialog's own
            // buttons.
            tile->SetInteractable(false);
        }
    }
    parts.TxtName->SetText(CardAssets::Name(card));
    parts.TxtLevel->SetText(Translator::Format(texts.label_level, card.level));
    parts.TxtRarity->SetText(
        Translator::GetTranslation(std::string(Translator::LabelRarityPrefix) + card.v_card->rarity));
    parts.TxtRarity->SetColor(ColorConstants::GetColorForRarity(card.v_card->rarity));
    parts.TxtType->SetText(
        Translator::GetTranslation(std::string(Translator::CardTypePrefix) + card.v_card->category));
    // Cards of other types keep the title and description that were there before.
    if (card.type == CollectionCardTypes::PowerUp)
    {
        SetTitle(texts.label_powerup_info);
        parts.TxtDescription->SetText(
            Translator::GetTranslation(std::string(Translator::TextPowerUpDescPrefix) + card.GetName()));
    }
    else if (card.type == CollectionCardTypes::Perk)
    {
        SetTitle(texts.label_perk_info);
        parts.TxtDescription->SetText(
            Translator::GetTranslation(std::string(Translator::TextPerkDescPrefix) + card.GetName()));
    }
    // With compensation on, missing copies can be bought, so only the maximum level disables the
    // button. With it off, 3 copies of a needed 5 disable it.
    const bool enoughCopies = card.amount >= card.v_card_upgrade_amount;
    if (BuyLvlUpActive)
        parts.BtnUpgrade->SetInteractable(CheckIfMaxLevel(card));
    else
    {
        parts.BtnUpgrade->SetInteractable(enoughCopies);
        if (!enoughCopies) ToggleUpgradeCost(true);
    }
    parts.TxtUpgradeCost->SetText(std::to_string(card.v_card_upgrade_cost));
    // Equipping needs a card that is owned and not already in the deck.
    parts.BtnEquip->SetInteractable(isFound && !isInDeck);

    const std::vector<std::string> labels = card.GetStatLabels();
    const std::vector<float> values = card.GetStatValues();
    const std::vector<float> next = card.GetStatValuesNext();
    const std::vector<std::string> prefixes = card.GetStatPrefix();
    const std::vector<std::string> units = card.GetStatUnits();
    const std::vector<std::string> bad = card.GetBadStats();
    // Follows the same split as the button: with compensation on, changes appear even when copies
    // are still missing.
    const bool showsChanges = BuyLvlUpActive ? CheckIfMaxLevel(card) : card.CanBeUpgraded();
    CardStatRows& rows = *parts.StatRows;
    // The number of rows is fixed by the scene, not by the card. With 5 complete rows and 3 stats,
    // rows 3 and 4 are hidden; stats beyond the last row are not shown.
    for (std::size_t i = 0; i < rows.Count(); ++i)
    {
        const CardStatRows::Row row = rows.At(i);
        if (row.Label == nullptr || row.Value == nullptr || row.Upgrade == nullptr) continue;
        if (i >= labels.size() || i >= values.size())
        {
            rows.ShowRow(i, false);
            continue;
        }
        // Bad stats are matched by label text, not by position, so the label in both lists has to
        // be identical.
        const bool isBad = std::find(bad.begin(), bad.end(), labels[i]) != bad.end();
        row.Label->SetEnabled(true);
        row.Label->SetText(Translator::GetTranslation(std::string(Translator::LabelStatPrefix) + labels[i]));
        row.Value->SetEnabled(true);
        // Prefixes and units may be shorter than the values; a missing one becomes an empty
        // string.
        row.Value->SetText(CardStatText::Value(i < prefixes.size() ? prefixes[i] : std::string(), values[i],
                                               i < units.size() ? units[i] : std::string()));
        // Only bad stats get a colour here; the others keep the one the text already has.
        if (isBad) row.Value->SetColor(InfoBadStatColor);
        row.Upgrade->SetEnabled(false);
        if (!showsChanges) continue;
        // A stat without a next value is compared with itself, which gives a difference of 0,
        // while 10 followed by 12 gives 2. An empty result leaves the change text disabled, as set
        // above.
        const std::optional<std::string> change =
            CardStatText::Change((i < next.size() ? next[i] : values[i]) - values[i]);
        if (!change) continue;
        row.Upgrade->SetEnabled(true);
        row.Upgrade->SetText(*change);
        if (isBad) row.Upgrade->SetColor(InfoBadStatColor);
    }
}

// Cancelling first keeps two loops from driving the same y. The punch is then built on the hint's
// current position, so a hint at 100 aims for 124.
void CollectionCardInfoDialog::ShowHint()
{
    vexa::platform::RectTransform& hint = *Parts().Hint;
    hint.GetGameObject().SetActive(true);
    vexa::platform::Tweens::Cancel(hint.GetGameObject());
    vexa::platform::Tweens::MoveAnchoredY(hint, hint.AnchoredPosition().y + 24.0f, 1.0f)
        .SetEase(vexa::platform::Ease::Punch)
        .SetLoopRestart();
}

}  // namespace vexa::game::home::garage
