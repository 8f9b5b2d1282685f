/*
 * Declares the view of the power-up deck page: a set of widget references and the overrides
 * through which the shared collection page fills and labels them. A tap on the training button
 * leaves the view as OnStartTraining, and the page's mediator decides what opens. The inline
 * getters read the widgets in the parts, so they are of use once the builder has handed those
 * over.
 */
#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/garage/CollectionPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace vexa::game::home::garage
{

// What the builder of the power-up page hands over.
struct PowerUpCollectionPageParts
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
    // Inside this struct the plain name ScrollRect means the member, so the type needs its
    // namespace here.
    ViewPart<vexa::platform::ScrollRect> ScrollRect;
    ViewPart<vexa::platform::Button> BtnTraining;
    ViewPart<vexa::platform::Text> TxtTraining;
    ViewPart<vexa::platform::Text> TxtAverageLabel;
    ViewPart<vexa::platform::Text> TxtAverageCost;
};

// Tab 0 of the collection screen: the power-up deck with its average energy cost and the training button,
// and the player's power-up cards.
class PowerUpCollectionPage : public ViewWithParts<CollectionPage, PowerUpCollectionPageParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // The training button was tapped.
    vexa::platform::UiEvent<> OnStartTraining;

    void FillDeck(std::int32_t preset, const DeckEntity* deckEntity, const Cards& collectionCards,
                  std::int32_t rewardLevel, bool animate) override;
    // The two flags are separate, so the training button can go while the deck buttons stay.
    void HideAdvancedButtons(bool hideDeckButtons, bool hideTrainingButton) override;
    // The mediator lists its orders as cost, rarity, level; the key for an index has to name the
    // order at that same index.
    std::string GetLocaKeyForSortIndex(int sortIndex) const override;
    void UpdateLocalization() override;
    // Gives the shared base this page's widgets in a common form, so the base needs no knowledge
    // of the parts struct.
    CollectionPageWidgets PageWidgets() const override;

    // A copy of the text on display, not a fresh calculation from the deck.
    std::string AverageCostText() const { return Parts().TxtAverageCost->GetText(); }
    vexa::platform::Button* TrainingButton() const { return Parts().BtnTraining.Get(); }
    vexa::platform::Button* SortButton() const { return Parts().BtnSort.Get(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::garage
