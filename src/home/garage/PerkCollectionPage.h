/*
 * Declares the perk variant of the collection page, which adds slots that open by player level or
 * purchase to the shared deck and list handling. The owner calls InitPage with the configuration
 * first, then FillDeck for each redraw, while the click overrides filter what the base page gets
 * to see.
 */
#pragma once

#include "data/rows/ServerConfigRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/garage/CollectionPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::garage
{

// What the builder of the perk page hands over.
struct PerkCollectionPageParts
{
    ViewPart<vexa::platform::GameObject> DeckSelectors;
    ViewPart<vexa::platform::GameObject> DeckSlots;
    ViewPart<vexa::platform::CanvasGroup> ContDeckButtons;
    ViewPart<vexa::platform::CanvasGroup> ContCollection;
    ViewPart<vexa::platform::RectTransform> ContCollectionList;
    ViewPart<vexa::platform::GameObject> ContSwitchInfo;
    ViewPart<vexa::platform::Button> BtnSort;
    ViewPart<vexa::platform::Text> TxtSort;
    ViewPart<vexa::platform::Text> TxtLoadoutLabel;
    ViewPart<vexa::platform::Text> TxtAvailableLabel;
    ViewPart<vexa::platform::Text> TxtSwitchingInfo;
    ViewPart<vexa::platform::Text> TxtToBeFoundLabel;
    ViewPart<vexa::platform::Text> TxtToBeUnlocked;
    ViewPart<vexa::platform::Text> TxtToBePublished;
    // The member has the same name as its type, so the type is written with its full namespace.
    ViewPart<vexa::platform::ScrollRect> ScrollRect;
};

// Tab 1 of the collection screen: the perk slots (open, buyable with antimatter, or opening at a player
// level) and the player's perk cards.
class PerkCollectionPage : public ViewWithParts<CollectionPage, PerkCollectionPageParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Takes one argument more than the base's InitPage and hides it, so a call through this class
    // has to pass the configuration as well. A null configuration is accepted.
    void InitPage(const IAssetManager* assetManager, std::shared_ptr<Pool> collectionCardsPool,
                  std::shared_ptr<Pool> lockedCollectionCardsPool,
                  std::shared_ptr<GeneralConfigEntity> generalConfig);
    // `animate` is part of the base's signature; the perk page ignores it and draws at once.
    void FillDeck(std::int32_t preset, const DeckEntity* deckEntity, const Cards& collectionCards,
                  std::int32_t rewardLevel, bool animate) override;
    std::string GetLocaKeyForSortIndex(int sortIndex) const override;
    void UpdateLocalization() override;
    CollectionPageWidgets PageWidgets() const override;

    // Empty until InitPage has run with a configuration. The reference shows the new content after
    // a later InitPage.
    const std::vector<std::int32_t>& LevelsForSlots() const { return _levelForPerkSlot; }

protected:
    BaseCollectionCardItem* CreateCollectionCardItem(Pool& pool, std::shared_ptr<CollectionCardEntity> card,
                                                     std::optional<vexa::platform::Sprite> sprite,
                                                     bool isInDeck) override;
    void OnCollectionItemChosen(CollectionCardItem* collectionItem) override;
    void OnDeckItemClicked(CollectionCardItem* deckItem) override;

private:
    // Kept because FillDeck reads the prices from it on each redraw, whereas the levels are
    // derived once in InitPage.
    std::shared_ptr<GeneralConfigEntity> _generalConfigEntity;
    // Entry 0 belongs to a count of zero slots, so slot i uses entry i + 1: the first slot's level
    // is entry 1.
    std::vector<std::int32_t> _levelForPerkSlot;
};

}  // namespace vexa::game::home::garage
