/*
 * Draws the power-up deck, its average cost and the card list, and offers a training button.
 * FillDeck reuses the deck tiles between calls: it fills one tile per card id, collects the costs
 * on the way, hides leftover tiles and then fills the list. Its optional animation runs on after
 * the method returns, so the fade holds a handle to its target.
 */
#include "home/garage/PowerUpCollectionPage.h"

#include "framework/localisation/Translator.h"
#include "home/garage/CardAssets.h"
#include "home/garage/DeckAverageCost.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace vexa::game::home::garage
{

CollectionPageWidgets PowerUpCollectionPage::PageWidgets() const
{
    if (!HasParts()) return {};
    return CollectionPageWidgets::Of(Parts());
}

void PowerUpCollectionPage::Awake()
{
    if (HasParts()) Wire(Parts().BtnTraining->OnClick, [this] { OnStartTraining.Invoke(); });
    CollectionPage::Awake();
}

void PowerUpCollectionPage::FillDeck(std::int32_t preset, const DeckEntity* deckEntity,
                                     const Cards& collectionCards, std::int32_t rewardLevel, bool animate)
{
    // FillDeck reads the parts without a check, so they must be built before the first call.
    const PowerUpCollectionPageParts& parts = Parts();
    // Training is offered from reward level 1 upwards. HideAdvancedButtons sets the same state, so
    // the later call of the two wins.
    parts.BtnTraining->GetGameObject().SetActive(rewardLevel > 0);
    DrawPresetButtons(preset);
    const std::vector<std::uint32_t> noIds;
    const std::vector<std::uint32_t>& ids = deckEntity != nullptr ? deckEntity->collection_card_ids : noIds;
    std::vector<int> costs;
    bool holdsMirror = false;
    std::size_t shown = 0;
    for (std::size_t k = 0; k < ids.size(); ++k)
    {
        bool created = false;
        CollectionCardItem* tile = DeckTileAt(k, &created);
        if (tile == nullptr) continue;
        // A reused tile may still be selected from the previous deck.
        if (!created) tile->Select(false);
        // Brings back a tile that an earlier, smaller deck had hidden.
        tile->GetGameObject().SetActive(true);
        ++shown;
        const auto found = std::find_if(collectionCards.begin(), collectionCards.end(),
                                        [&](const auto& card) { return card && card->id == ids[k]; });
        // An id with no matching card still takes up a tile, drawn without a card, and adds
        // nothing to the average.
        std::shared_ptr<CollectionCardEntity> card = found != collectionCards.end() ? *found : nullptr;
        tile->SetData(card, CardAssets::Sprite(_assetManager, card.get(), AssetSize::L, true), true);
        if (card != nullptr)
        {
            // The mirror card's own cost stays out of the list; Text is told of its presence
            // through the flag.
            if (card->v_power_up->name == DeckAverageCost::MirrorName)
                holdsMirror = true;
            else
                costs.push_back(card->v_power_up->cost);
        }
        if (!animate) continue;
        vexa::platform::GameObject& object = tile->GetGameObject();
        // Stops tweens left from an earlier fill, so that they do not work against the new ones on
        // the same object.
        vexa::platform::Tweens::Cancel(object);
        // The delay repeats every four tiles: 0, 0.05, 0.1 and 0.15 for tiles 0 to 3, then 0 again
        // for tile 4.
        vexa::platform::Tweens::Scale(object, {1.15f, 1.15f, 1.15f}, {1.0f, 1.0f, 1.0f}, 0.2f)
            .SetDelay(static_cast<float>(k % 4) * 0.05f);
        // The fade can outlast the tile, so the callback asks the handle for the group on each
        // step and skips it when gone.
        vexa::platform::Handle<vexa::platform::CanvasGroup> group(&tile->CanvasGroup());
        // The fade time follows a cycle of five: 0.1 for tile 0, 0.4 for tile 3, 0 for tile 4, and
        // 0.1 again for tile 5.
        vexa::platform::Tweens::Value(&object, 0.0f, 1.0f, static_cast<float>((k + 1) % 5) * 0.1f,
                                      [group](float alpha) {
                                          if (auto* live = group.Get()) live->SetAlpha(alpha);
                                      });
    }
    // Tiles of a larger deck drawn before.
    const std::vector<CollectionCardItem*> deck = DeckItems();
    // After a deck of 8, a deck of 6 hides tiles 6 and 7. They are kept for a larger deck later.
    for (std::size_t k = shown; k < deck.size(); ++k) deck[k]->GetGameObject().SetActive(false);
    parts.TxtAverageCost->SetText(DeckAverageCost::Text(costs, holdsMirror));
    FillCollectionList(ids, collectionCards, rewardLevel);
}

void PowerUpCollectionPage::HideAdvancedButtons(bool hideDeckButtons, bool hideTrainingButton)
{
    CollectionPage::HideAdvancedButtons(hideDeckButtons, hideTrainingButton);
    Parts().BtnTraining->GetGameObject().SetActive(!hideTrainingButton);
}

std::string PowerUpCollectionPage::GetLocaKeyForSortIndex(int sortIndex) const
{
    const LanguageAsset& texts = Translator::GetTranslation();
    // The indices must stay in step with the sort orders used for this page; an unknown index
    // gives an empty text.
    switch (sortIndex)
    {
        case 0: return texts.label_sort_by_cost;
        case 1: return texts.label_sort_by_rarity;
        case 2: return texts.label_sort_by_level;
        default: return {};
    }
}

void PowerUpCollectionPage::UpdateLocalization()
{
    CollectionPage::UpdateLocalization();
    // The texts can only be set once the parts exist, so an earlier call ends after the base's
    // share.
    if (!HasParts()) return;
    const PowerUpCollectionPageParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtLoadoutLabel->SetText(texts.label_loadout);
    parts.TxtAvailableLabel->SetText(texts.label_also_available);
    parts.TxtSwitchingInfo->SetText(texts.text_choose_card_replace);
    parts.TxtToBeFoundLabel->SetText(texts.label_cards_to_be_found);
    parts.TxtToBeUnlocked->SetText(texts.label_cards_to_be_unlocked);
    parts.TxtToBePublished->SetText(texts.label_cards_to_be_published);
    parts.TxtTraining->SetText(Translator::ToUpper(texts.label_training));
    parts.TxtAverageLabel->SetText(texts.label_average);
}

}  // namespace vexa::game::home::garage
