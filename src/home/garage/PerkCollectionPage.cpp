/*
 * Draws the row of perk slots and the list of perk cards, and decides which clicks reach the
 * shared page logic. InitPage derives the slot levels, which FillDeck then combines with the
 * configured prices and the deck row's number of open slots. Without that first step the slots
 * have neither level nor price. Clicks on empty or locked tiles are mostly settled here, since
 * such tiles hold no card to act on.
 */
#include "home/garage/PerkCollectionPage.h"

#include "framework/localisation/Translator.h"
#include "home/garage/CardAssets.h"
#include "home/garage/PerkCollectionCardItem.h"
#include "home/garage/PerkSlots.h"

#include <algorithm>

namespace vexa::game::home::garage
{

CollectionPageWidgets PerkCollectionPage::PageWidgets() const
{
    if (!HasParts()) return {};
    return CollectionPageWidgets::Of(Parts());
}

void PerkCollectionPage::InitPage(const IAssetManager* assetManager,
                                  std::shared_ptr<Pool> collectionCardsPool,
                                  std::shared_ptr<Pool> lockedCollectionCardsPool,
                                  std::shared_ptr<GeneralConfigEntity> generalConfig)
{
    CollectionPage::InitPage(assetManager, std::move(collectionCardsPool),
                             std::move(lockedCollectionCardsPool));
    _generalConfigEntity = std::move(generalConfig);
    // Without a configuration the list is empty, so SlotAt gives no slot a level or a price and
    // none can be bought.
    _levelForPerkSlot = _generalConfigEntity
                            ? PerkSlots::LevelsForSlots(_generalConfigEntity->unlock_perk_slot_levels)
                            : std::vector<std::int32_t>{};
}

void PerkCollectionPage::FillDeck(std::int32_t preset, const DeckEntity* deckEntity,
                                  const Cards& collectionCards, std::int32_t rewardLevel, bool)
{
    DrawPresetButtons(preset);
    // A null row and a deck of another kind both end up null here, and are drawn as a deck with no
    // open slots.
    const auto* perkDeck = dynamic_cast<const PerkDeckEntity*>(deckEntity);
    // A named local, because `ids` is a reference that is still read by FillCollectionList at the
    // end.
    const std::vector<std::uint32_t> noIds;
    const std::vector<std::uint32_t>& ids = perkDeck != nullptr ? perkDeck->collection_card_ids : noIds;
    const std::vector<std::int32_t> noPrices;
    const std::vector<std::int32_t>& prices =
        _generalConfigEntity ? _generalConfigEntity->unlock_perk_slot_prices : noPrices;
    const std::size_t slots = DeckSlotHolders().size();
    // Runs over the slot holders and not over the card ids, so that empty and locked slots are
    // drawn too.
    for (std::size_t i = 0; i < slots; ++i)
    {
        auto* tile = dynamic_cast<PerkCollectionCardItem*>(DeckTileAt(i));
        if (tile == nullptr) continue;
        // Without a deck row every slot is locked, and none can be bought.
        PerkSlots::Slot slot = PerkSlots::SlotAt(i, perkDeck != nullptr ? perkDeck->unlocked_slots : 0,
                                                 _levelForPerkSlot, prices);
        // With 0 open slots SlotAt takes slot 0 as the next one for sale if it has a price, so the
        // flag is cleared here.
        if (perkDeck == nullptr) slot.CanUnlock = false;
        std::shared_ptr<CollectionCardEntity> card;
        // An open slot may have no id: with 3 slots open and 2 ids, slot 2 is drawn open and
        // empty. An id that matches no card also leaves the slot empty.
        if (slot.IsUnlocked && i < ids.size())
        {
            const auto found =
                std::find_if(collectionCards.begin(), collectionCards.end(),
                             [&](const auto& candidate) { return candidate && candidate->id == ids[i]; });
            if (found != collectionCards.end()) card = *found;
        }
        // Level and price go in before SetSlot, because SetSlot ends in CheckState, which draws
        // the tile from its stored state.
        tile->PlayerLevel = slot.PlayerLevel;
        tile->UnlockCosts = slot.UnlockCosts;
        tile->SetSlot(card, CardAssets::Sprite(_assetManager, card.get(), AssetSize::L, true), true,
                      slot.IsUnlocked, slot.CanUnlock);
    }
    FillCollectionList(ids, collectionCards, rewardLevel);
}

BaseCollectionCardItem* PerkCollectionPage::CreateCollectionCardItem(
    Pool& pool, std::shared_ptr<CollectionCardEntity> card, std::optional<vexa::platform::Sprite> sprite,
    bool isInDeck)
{
    // The base receives copies of the card and the sprite, as both are needed again for SetSlot
    // below.
    BaseCollectionCardItem* tile = CollectionPage::CreateCollectionCardItem(pool, card, sprite, isInDeck);
    if (auto* perk = dynamic_cast<PerkCollectionCardItem*>(tile))
    {
        // A list tile is not a slot. It is set as open, so the mediator's OnProgressionChanged
        // leaves it alone, and the zeros replace whatever level and price the tile held.
        perk->PlayerLevel = 0;
        perk->UnlockCosts = 0;
        perk->SetSlot(std::move(card), std::move(sprite), false, true, true);
    }
    return tile;
}

void PerkCollectionPage::OnCollectionItemChosen(CollectionCardItem* collectionItem)
{
    auto* perk = dynamic_cast<PerkCollectionCardItem*>(collectionItem);
    // An open tile without a card offers nothing to choose, so its selection is dropped and the
    // base is not called.
    if (perk != nullptr && perk->IsUnlocked && !perk->CollectionCard)
    {
        perk->Select(false);
        return;
    }
    CollectionPage::OnCollectionItemChosen(collectionItem);
}

void PerkCollectionPage::OnDeckItemClicked(CollectionCardItem* deckItem)
{
    auto* perk = dynamic_cast<PerkCollectionCardItem*>(deckItem);
    if (perk == nullptr) return;
    if (perk->IsUnlocked)
    {
        // An empty open slot goes to the base only during a switch; otherwise a click on it just
        // clears its own selection.
        if (perk->CollectionCard || IsSwitching())
            CollectionPage::OnDeckItemClicked(deckItem);
        else
            perk->Select(false);
        return;
    }
    // A locked slot leaves a running switch untouched. Outside a switch, clicking it clears the
    // selection in both the deck and the list.
    if (IsSwitching()) return;
    DeselectDeckItems();
    DeselectCollectionItems();
}

std::string PerkCollectionPage::GetLocaKeyForSortIndex(int sortIndex) const
{
    const LanguageAsset& texts = Translator::GetTranslation();
    switch (sortIndex)
    {
        case 0: return texts.label_sort_by_rarity;
        case 1: return texts.label_sort_by_level;
        default: return {};
    }
}

void PerkCollectionPage::UpdateLocalization()
{
    CollectionPage::UpdateLocalization();
    if (!HasParts()) return;
    const PerkCollectionPageParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtLoadoutLabel->SetText(texts.label_loadout);
    parts.TxtAvailableLabel->SetText(texts.label_perk_also_available);
    parts.TxtSwitchingInfo->SetText(texts.text_choose_perk_replace);
    parts.TxtToBeFoundLabel->SetText(texts.label_perks_to_be_found);
    parts.TxtToBeUnlocked->SetText(texts.label_perks_to_be_unlocked);
    parts.TxtToBePublished->SetText(texts.label_perks_to_be_published);
}

}  // namespace vexa::game::home::garage
