// The collection screen in the real Home context, its deck pages and the deck commands they fire, on a
// recording remote service: presets, sorting, the card switch and its saves (kept, coalesced, refused),
// the perk slots, the perk tab's level and tutorial, and the level-up and slot purchase commands.

#include "home/garage/GarageTestContext.h"

#include "data/MainSignals.h"
#include "framework/Scenes.h"
#include "home/garage/CollectionScreen.h"
#include "home/garage/GarageSignals.h"
#include "home/garage/LockedCollectionCardItem.h"
#include "home/garage/PerkCollectionCardItem.h"
#include "home/garage/PerkCollectionPage.h"
#include "home/garage/PowerUpCollectionPage.h"
#include "home/shell/HomeSignals.h"
#include "framework/views/StoreRows.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using garage::PowerUpCollectionPage;
using PageIds = std::vector<std::uint32_t>;

// Loads the collection screen over hand-made account rows and follows deck changes from a tap or a
// Home signal to the remote call and back. SetUp only stores rows, a test may alter them, and Open
// then starts the context, so the pages first draw what the test has left. The fake remote records
// calls and leaves them waiting: a test ends one with Complete or Fail and then checks the deck
// row and the tiles drawn from it.
class CollectionPageTest : public GarageFixture
{
protected:
    void SetUp() override
    {
        // The remainders spread the sort keys: even ids are rare, and costs run 1, 2, 3, 4, 0 and
        // start again. The active deck of cards 1 to 4 therefore costs 10 in all, 2.5 on average.
        for (std::uint32_t id = 1; id <= 12; ++id)
            AddCard({.Id = id,
                     .Level = static_cast<std::int32_t>(1 + id % 3),
                     .Rarity = id % 2 == 0 ? "rare" : "common",
                     .Cost = static_cast<std::int16_t>(id % 5)});
        // Neither this card nor the next is owned, both being at level 0. Reward level 1 is
        // already reached and 9 is not, which puts card 20 among those to be found and 21 among
        // those to be unlocked.
        AddCard({.Id = 20, .Level = 0, .RewardLevel = 1});
        AddCard({.Id = 21, .Level = 0, .RewardLevel = 9});
        // Row ids 31 to 33 differ from presets 1 to 3, so a test can tell which of the two a call
        // sends: saves send the preset, activations the row id.
        cardDeck = AddCardDeck(31, 1, true, {1, 2, 3, 4});
        AddCardDeck(32, 2, false, {5, 6, 7, 8});
        AddCardDeck(33, 3, false, {9, 10, 11, 12});
        AddCard({.Id = 101, .Type = "perk", .Name = "hp_per_lap", .Level = 1});
        AddCard({.Id = 102, .Type = "perk", .Name = "energy_per_lap", .Level = 2});
        // One perk and two unlocked slots give three kinds of slot: 0 is filled, 1 is open and
        // empty, 2 is the next for sale.
        perkDeck = AddPerkDeck(41, 1, true, {101}, 2);
        // The index is the level and the value the slots it gives, so a third slot comes at level
        // 5. The prices are indexed by slot number counted from one, so that slot costs 250.
        config->unlock_perk_slot_levels = {0, 0, 1, 1, 2, 3};
        config->unlock_perk_slot_prices = {0, 0, 100, 250};
    }
    void Open()
    {
        // A failed ASSERT returns only from this function. Callers wrap Open in
        // ASSERT_NO_FATAL_FAILURE, or they would go on with null pages.
        ASSERT_NO_FATAL_FAILURE(StartGarage());
        screen = Load<garage::CollectionScreen>(Scenes::CollectionScreen);
        ASSERT_NE(screen, nullptr);
        page = engine.FindObjectOfType<PowerUpCollectionPage>();
        perks = engine.FindObjectOfType<garage::PerkCollectionPage>();
        ASSERT_TRUE(page != nullptr && perks != nullptr);
    }
    PageIds DeckShown(garage::CollectionPage& shown) const
    {
        PageIds ids;
        // Empty and hidden slots are left out, so the result tells the order of the cards and not
        // their slot numbers.
        for (auto* tile : shown.DeckItems())
            if (tile->GetGameObject().ActiveSelf() && tile->CollectionCard)
                ids.push_back(tile->CollectionCard->id);
        return ids;
    }
    PageIds Listed(garage::CollectionPage& shown) const
    {
        PageIds ids;
        for (auto* tile : shown.CollectionItems()) ids.push_back(tile->CollectionCard->id);
        return ids;
    }
    bool IsListed(garage::CollectionPage& shown, std::uint32_t id) const
    {
        const PageIds ids = Listed(shown);
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // The available cards' costs in list order, and the cards of the other groups.
    std::pair<std::vector<int>, PageIds> ByCost(garage::CollectionPage& shown) const
    {
        std::vector<int> costs;
        PageIds others;
        for (auto* tile : shown.CollectionItems())
            if (dynamic_cast<garage::LockedCollectionCardItem*>(tile) != nullptr)
                others.push_back(tile->CollectionCard->id);
            else
                costs.push_back(tile->CollectionCard->v_power_up->cost);
        return {costs, others};
    }
    void Tap(garage::BaseCollectionCardItem& tile)
    {
        vexa::platform::PointerEventData data;
        tile.OnPointerClick(data);
    }
    // The info dialog's use button, then a tap on deck slot `slot`.
    void Switch(garage::CollectionPage& shown, std::uint32_t cardId, std::size_t slot)
    {
        // The signal picks the card and turns on switching mode; the tap then names the slot,
        // counted from zero. Card 9 on slot 2 of 1, 2, 3, 4 gives 1, 2, 9, 4.
        HomeSignal<shell::EquipCardSignal>()->Dispatch(cardId);
        ASSERT_TRUE(shown.IsSwitching());
        Tap(*shown.DeckItems()[slot]);
    }
    std::vector<const vexa::game::testing::FakeRemoteService::RecordedCall*> CallsTo(
        std::string_view path) const
    {
        std::vector<const vexa::game::testing::FakeRemoteService::RecordedCall*> found;
        for (const auto& call : remote->Calls)
            if (call.Path == path) found.push_back(&call);
        return found;
    }
    std::size_t IndexOfLast(std::string_view path) const
    {
        // The result is an index among all calls, as Complete and Fail take it. Testing before the
        // decrement ends the loop at zero without wrapping the unsigned index. A path with no call
        // gives Calls.size(), which is no valid index.
        for (std::size_t index = remote->Calls.size(); index-- > 0;)
            if (remote->Calls[index].Path == path) return index;
        return remote->Calls.size();
    }

    // The same row the account holds, so tests read the model through it without looking it up
    // again.
    std::shared_ptr<CardDeckEntity> cardDeck;
    std::shared_ptr<PerkDeckEntity> perkDeck;
    garage::CollectionScreen* screen = nullptr;
    PowerUpCollectionPage* page = nullptr;
    garage::PerkCollectionPage* perks = nullptr;
};

TEST_F(CollectionPageTest, TheActivePresetIsShownAndTheSortButtonCyclesTheOrdersWithoutRedrawingTheDeck)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(DeckShown(*page), (PageIds{1, 2, 3, 4}));
    EXPECT_EQ(page->AverageCostText(), "2.5");
    // Cards 5 to 12 remain outside the deck, with costs 0, 1, 2, 3, 4, 0, 1, 2 in id order.
    const auto byCost = std::make_pair(std::vector<int>{0, 0, 1, 1, 2, 2, 3, 4}, PageIds{20, 21});
    EXPECT_EQ(ByCost(*page), byCost) << "by cost, then the groups to be found and unlocked";
    const LanguageAsset& texts = Translator::GetTranslation();
    const std::vector<std::string> labels{texts.label_sort_by_rarity, texts.label_sort_by_level,
                                          texts.label_sort_by_cost};
    // The tiles are compared by address, so equal lists mean that no tap rebuilt the deck.
    const auto deckTiles = page->DeckItems();
    vexa::platform::PointerEventData tap;
    for (const std::string& label : labels)
    {
        SCOPED_TRACE(label);
        page->SortButton()->OnPointerClick(tap);
        EXPECT_EQ(page->PageWidgets().TxtSort->GetText(), label);
        EXPECT_EQ(page->DeckItems(), deckTiles);
    }
    EXPECT_EQ(ByCost(*page), byCost) << "three taps return to the cost order";
    page->SortButton()->OnPointerClick(tap);
    // Cards 6, 8, 10 and 12 are the four rare ones outside the deck, so the first four places must
    // hold even ids.
    const PageIds byRarity = Listed(*page);
    for (std::size_t index = 0; index < 4; ++index)
        EXPECT_EQ(byRarity[index] % 2, 0u) << "the rare cards first";
    EXPECT_TRUE(remote->Calls.empty());
}

TEST_F(CollectionPageTest, ACardSwitchSavesTheWholeListWithOnlyItsSlotReplaced)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Switch(*page, 9, 2));
    EXPECT_FALSE(page->IsSwitching());
    ASSERT_EQ(CallsTo("/cardDeck/saveCardDeck").size(), 1u);
    EXPECT_EQ(CallsTo("/cardDeck/saveCardDeck")[0]->Parameters,
              (CallParameters{{"preset", 1}, {"collection_card_ids", "1,2,9,4"}}));
    // The save is still unanswered here: the row and the tiles change when the slot is tapped, not
    // when the server replies.
    EXPECT_EQ(cardDeck->collection_card_ids, (PageIds{1, 2, 9, 4})) << "the model holds the new deck";
    EXPECT_EQ(DeckShown(*page), (PageIds{1, 2, 9, 4}));
}

TEST_F(CollectionPageTest, ARefusedSavePutsBackTheDeckTheServerHolds)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Switch(*page, 9, 2));
    // Accepting the first save moves the deck to fall back on from 1, 2, 3, 4 to 1, 2, 9, 4.
    remote->Complete(IndexOfLast("/cardDeck/saveCardDeck"));
    ASSERT_NO_FATAL_FAILURE(Switch(*page, 10, 0));
    EXPECT_EQ(DeckShown(*page), (PageIds{10, 2, 9, 4}));
    remote->Fail(IndexOfLast("/cardDeck/saveCardDeck"));
    EXPECT_EQ(cardDeck->collection_card_ids, (PageIds{1, 2, 9, 4}))
        << "the accepted deck, not the refused one";
    EXPECT_EQ(DeckShown(*page), (PageIds{1, 2, 9, 4}));
    EXPECT_TRUE(IsListed(*page, 10));
}

TEST_F(CollectionPageTest, SwitchesWhileASaveWaitsGoOutAsOneSaveOfTheLastDeckWhenItAnswers)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Switch(*page, 9, 2));
    ASSERT_NO_FATAL_FAILURE(Switch(*page, 10, 0));
    ASSERT_NO_FATAL_FAILURE(Switch(*page, 11, 3));
    // After three switches the deck reads 10, 2, 9, 11; the step between, 10, 2, 9, 4, is never
    // sent.
    ASSERT_EQ(CallsTo("/cardDeck/saveCardDeck").size(), 1u) << "held while the first waits";
    // Failing the first save must not roll the page back, since the held deck goes out at that
    // moment and the player's later switches would vanish from the screen.
    remote->Fail(IndexOfLast("/cardDeck/saveCardDeck"));
    EXPECT_EQ(DeckShown(*page), (PageIds{10, 2, 9, 11})) << "a newer save of the preset is on its way";
    ASSERT_EQ(CallsTo("/cardDeck/saveCardDeck").size(), 2u);
    EXPECT_EQ(CallsTo("/cardDeck/saveCardDeck")[1]->Parameters["collection_card_ids"], "10,2,9,11");
    remote->Fail(IndexOfLast("/cardDeck/saveCardDeck"));
    EXPECT_EQ(DeckShown(*page), (PageIds{1, 2, 3, 4})) << "both refused: the deck before either";
}

TEST_F(CollectionPageTest, ActivationsWhileOneWaitsSendOnlyTheLatest)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto buttons = page->DeckSelectorButtons();
    ASSERT_EQ(buttons.size(), 3u);
    vexa::platform::PointerEventData tap;
    buttons[2]->OnPointerClick(tap);
    EXPECT_EQ(DeckShown(*page), (PageIds{9, 10, 11, 12})) << "button 2 shows preset 3";
    EXPECT_FALSE(buttons[2]->Interactable());
    // Preset 2 is held and then replaced by preset 1, so row 32 never goes out. Row 31 does,
    // although it was the active one at the start, because 33 was asked for in between.
    buttons[1]->OnPointerClick(tap);
    buttons[0]->OnPointerClick(tap);
    ASSERT_EQ(CallsTo("/cardDeck/setActiveCardDeck").size(), 1u);
    EXPECT_EQ(CallsTo("/cardDeck/setActiveCardDeck")[0]->Parameters, (CallParameters{{"card_deck_id", 33}}));
    remote->Complete(IndexOfLast("/cardDeck/setActiveCardDeck"));
    ASSERT_EQ(CallsTo("/cardDeck/setActiveCardDeck").size(), 2u);
    EXPECT_EQ(CallsTo("/cardDeck/setActiveCardDeck")[1]->Parameters, (CallParameters{{"card_deck_id", 31}}));
    EXPECT_EQ(DeckShown(*page), (PageIds{1, 2, 3, 4}));
}

TEST_F(CollectionPageTest, InSwitchingModeATapOnAListTileOrTheBackgroundCancelsAndSavesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    vexa::platform::PointerEventData tap;
    for (int way = 0; way < 2; ++way)
    {
        SCOPED_TRACE(way == 0 ? "another tile" : "the background");
        HomeSignal<shell::EquipCardSignal>()->Dispatch(9);
        ASSERT_TRUE(page->IsSwitching());
        // The front tile is a card of cost 0, so it is not the tile of card 9, which costs 4.
        if (way == 0)
            Tap(*page->CollectionItems().front());
        else
            page->OnPointerClick(tap);
        EXPECT_FALSE(page->IsSwitching());
        EXPECT_TRUE(IsListed(*page, 9)) << "the chosen tile is back in the list";
    }
    EXPECT_TRUE(remote->Calls.empty());
    EXPECT_EQ(screen->ContentTop(), 0.0f) << "the tabs show again";
}

TEST_F(CollectionPageTest, WithoutADeckRowThePageDrawsAnEmptyDeckAndASwitchSendsNothing)
{
    // Removed before Open, so the first drawing already finds no row for preset 1; presets 2 and 3
    // keep theirs.
    account->Remove(*cardDeck);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(DeckShown(*page).empty());
    EXPECT_EQ(page->AverageCostText(), "0");
    page->OnCardSwitch.Invoke(0, 9u);
    EXPECT_TRUE(remote->Calls.empty()) << "no deck to save";
    const auto buttons = page->DeckSelectorButtons();
    vexa::platform::PointerEventData tap;
    buttons[1]->OnPointerClick(tap);
    EXPECT_EQ(DeckShown(*page), (PageIds{5, 6, 7, 8}));
    ASSERT_EQ(CallsTo("/cardDeck/setActiveCardDeck").size(), 1u);
    buttons[0]->OnPointerClick(tap);
    EXPECT_TRUE(DeckShown(*page).empty()) << "preset 1 has no row";
    EXPECT_EQ(CallsTo("/cardDeck/setActiveCardDeck").size(), 1u) << "no row, no deck to activate";
}

TEST_F(CollectionPageTest, ASlotPastTheDecksListIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // The slots of this deck are 0 to 3. Six lies past the end and -1 before the start; both must
    // be caught before the list is indexed.
    page->OnCardSwitch.Invoke(6, 9u);
    page->OnCardSwitch.Invoke(-1, 9u);
    EXPECT_TRUE(remote->Calls.empty());
    EXPECT_EQ(cardDeck->collection_card_ids, (PageIds{1, 2, 3, 4}));
}

TEST_F(CollectionPageTest, APageWithoutCardsOfItsTypeShowsEmptyGroups)
{
    // The perk deck row still names card 101, so the page also has to draw a deck id that leads to
    // no card.
    for (const auto& card : RowsOf<CollectionCardEntity>(account))
        if (card->type == "perk") account->Remove(*card);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(perks->CollectionItems().empty());
    EXPECT_EQ(perks->PageWidgets().ContCollectionList->Height(), 0.0f);
    EXPECT_FALSE(perks->PageWidgets().TxtToBeFoundLabel->GetGameObject().ActiveSelf());
}

TEST_F(CollectionPageTest, PerkSlotsOpenByTheDeckRowAndAnEmptyOpenSlotTakesTheChosenPerk)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    screen->SelectPage(1);
    const auto slots = perks->DeckItems();
    ASSERT_EQ(slots.size(), 3u);
    auto* first = dynamic_cast<garage::PerkCollectionCardItem*>(slots[0]);
    auto* empty = dynamic_cast<garage::PerkCollectionCardItem*>(slots[1]);
    auto* buyable = dynamic_cast<garage::PerkCollectionCardItem*>(slots[2]);
    ASSERT_TRUE(first && empty && buyable);
    EXPECT_TRUE(first->IsUnlocked && first->CollectionCard && first->CollectionCard->id == 101);
    EXPECT_TRUE(empty->IsUnlocked && !empty->CollectionCard) << "open, without a perk";
    EXPECT_TRUE(!buyable->IsUnlocked && buyable->CanUnlock());
    EXPECT_EQ(buyable->UnlockCosts, 250) << "unlock_perk_slot_prices[3]";
    EXPECT_EQ(buyable->PlayerLevel, 5);

    Tap(*empty);
    EXPECT_FALSE(empty->IsSelected()) << "outside switching mode it is only deselected";
    // Slot 1 lies one past the single perk in the list. As the slot is open, the perk is appended
    // and 101 becomes 101,102.
    ASSERT_NO_FATAL_FAILURE(Switch(*perks, 102, 1));
    ASSERT_EQ(CallsTo("/cardDeck/savePerkDeck").size(), 1u);
    EXPECT_EQ(CallsTo("/cardDeck/savePerkDeck")[0]->Parameters,
              (CallParameters{{"preset", 1}, {"collection_card_ids", "101,102"}}));
    EXPECT_EQ(empty->CollectionCard ? empty->CollectionCard->id : 0u, 102u);

    // A refused perk save resets the perk deck, not the card deck.
    Journal::Lines.clear();
    connections.push_back(HomeSignal<shell::ResetCardDeckSignal>()->AddListener(
        [](std::int32_t) { Journal::Add("card reset"); }));
    connections.push_back(HomeSignal<shell::ResetPerkDeckSignal>()->AddListener(
        [](std::int32_t preset) { Journal::Add("perk reset " + std::to_string(preset)); }));
    remote->Fail(IndexOfLast("/cardDeck/savePerkDeck"));
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"perk reset 1"}));
    EXPECT_EQ(perkDeck->collection_card_ids, (PageIds{101}));
}

TEST_F(CollectionPageTest, ABoughtPerkSlotRedrawsTheDeckOnceTheIndicatorIsReleased)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Journal::Lines.clear();
    connections.push_back(Root().Get<ShowActivityIndicatorSignal>()->AddListener(
        [](bool shown) { Journal::Add(shown ? "indicator on" : "indicator off"); }));
    connections.push_back(
        HomeSignal<shell::PerkDeckSlotPurchasedSignal>()->AddListener([] { Journal::Add("purchased"); }));
    HomeSignal<shell::PurchasePerkDeckSlotSignal>()->Dispatch();
    ASSERT_EQ(CallsTo("/cardDeck/purchasePerkDeckSlot").size(), 1u);
    EXPECT_TRUE(CallsTo("/cardDeck/purchasePerkDeckSlot")[0]->Parameters.is_null()) << "no parameters";
    // Completing the call brings no row here, so the test raises the count itself beforehand; the
    // redraw reads it from the row.
    perkDeck->unlocked_slots = 3;
    remote->Complete(IndexOfLast("/cardDeck/purchasePerkDeckSlot"));
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"indicator on", "indicator off", "purchased"}));
    auto* third = dynamic_cast<garage::PerkCollectionCardItem*>(perks->DeckItems()[2]);
    EXPECT_TRUE(third->IsUnlocked) << "redrawn from the row the purchase brought";
}

TEST_F(CollectionPageTest, BelowTheMinimumLevelThePerkTabIsLockedUntilAProgressionRowReachesIt)
{
    progression->player_level = 1;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FALSE(screen->PerkTab()->Interactable());
    EXPECT_FALSE(screen->CardTab()->Interactable()) << "the current tab";
    // Each row is stored before its signal, as the notification handling does.
    const auto arrive = [this](std::uint16_t level) {
        // A copy arrives instead of a change in place, so the signal carries a new object with the
        // other fields kept.
        auto row = std::make_shared<ProgressionEntity>(*progression);
        row->player_level = level;
        account->AddOrUpdate(row);
        Root().Get<ProgressionNotificationSignal>()->Dispatch(row);
    };
    arrive(1);
    EXPECT_FALSE(screen->PerkTab()->Interactable());
    arrive(2);
    EXPECT_TRUE(screen->PerkTab()->Interactable());
    EXPECT_TRUE(page->IsVisible()) << "on the power-up page";
}

TEST_F(CollectionPageTest, ThePerkTutorialMarksThePerkTabAndItsTapOpensTheTutorialOnce)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    auto tutorial = std::make_shared<TutorialEntity>();
    tutorial->progress = static_cast<std::int32_t>(TutorialSteps::Perks);
    account->AddOrUpdate(tutorial);
    Root().Get<TutorialNotificationSignal>()->Dispatch(tutorial);
    EXPECT_TRUE(screen->IsHintShown());
    Journal::Lines.clear();
    vexa::platform::PointerEventData tap;
    screen->PerkTab()->OnPointerClick(tap);
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"overlay Show 96"}));
    EXPECT_FALSE(screen->IsHintShown());
    EXPECT_TRUE(perks->IsVisible());
    // The row is shared with the account, so this ends the tutorial step without a signal.
    tutorial->progress = 0;
    // The current tab is not interactable, so the test goes back to the card page before it opens
    // the perk page again.
    screen->CardTab()->OnPointerClick(tap);
    screen->PerkTab()->OnPointerClick(tap);
    EXPECT_EQ(Journal::Count("overlay Show 96"), 1) << "the step is done";
}

TEST_F(CollectionPageTest, FoundCardsRedrawTheDeckWithoutItsAnimation)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // Lets the deck's opening animation finish; otherwise the tween check at the end could see
    // that one.
    engine.AdvanceSeconds(1.0);
    // The signal carries no card, so the stored row must change first and the page reads it anew.
    account->GetElementById<CollectionCardEntity>(20)->level = 1;
    Root().Get<FoundCollectionCardsNotificationSignal>()->Dispatch();
    EXPECT_TRUE(IsListed(*page, 20));
    EXPECT_FALSE(vexa::platform::Tweens::IsTweening(page->DeckItems()[0]->GetGameObject()));
}

}  // namespace
}  // namespace vexa::game::home::testing
