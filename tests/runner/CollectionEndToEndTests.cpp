// The client as shipped against the local game server: the Collection tab shows the power-up deck and the
// cards, a card switched into the deck is saved, the preset buttons activate decks, cards level up through
// the info dialog, the level-up overlay plays, a perk slot is bought and a training race starts.

#include "runner/LoopbackClientTest.h"

#include "app/main/MainBootstrap.h"
#include "app/main/UiAnimationController.h"
#include "data/ApplicationState.h"
#include "data/IUiAnimationController.h"
#include "framework/Scenes.h"
#include "home/garage/CollectionCardBuyLevelUpDialog.h"
#include "home/garage/CollectionCardInfoDialog.h"
#include "home/garage/CollectionCardItem.h"
#include "home/garage/CollectionCardUpgradeOverlay.h"
#include "home/garage/CollectionScreen.h"
#include "home/garage/LockedCollectionCardItem.h"
#include "home/garage/PerkCollectionCardItem.h"
#include "home/garage/PerkCollectionPage.h"
#include "home/garage/PowerUpCollectionPage.h"
#include "home/garage/TrainingTrackSelectorDialog.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeView.h"
#include "home/shop/BuyWithAntimatterConfirmationDialog.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "home/shop/InsufficientCreditsDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Context.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using home::garage::CollectionCardItem;
using home::garage::PowerUpCollectionPage;
using json = nlohmann::ordered_json;

// Shared steps for the Collection tests: start the client on a scenario, reach the tab, drive its
// tiles by taps and read back what the server received. OpenCollection has to come first in each
// test, since it sets `driver` and `page`, which the other helpers use without checking. Helpers
// that contain ASSERT macros return only from themselves on a failure, so callers wrap them in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
class CollectionEndToEndTest : public testing::LoopbackClientTest
{
protected:
    CollectionEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{40})
    {
    }

    // Gives a fresh json value on each call, so a test can change replies in its own copy before
    // it hands the scenario to OpenCollection.
    static json Scenario(const std::string& fileName)
    {
        std::ifstream file(testing::SourceFolder() / "testserver/scenarios" / fileName);
        return json::parse(file);
    }

    // Login, Home, and the Collection tab with the power-up page filled.
    void OpenCollection(const json& scenario)
    {
        // The scenario is loaded before the client starts, so that the login is already answered
        // from it. The driver comes after StartClient because it is built on the engine.
        server.LoadScenarioText(scenario.dump());
        StartClient();
        driver = std::make_unique<vexa::platform::UiDriver>(*engine);
        // All three conditions must hold in the same check: the context alone can be active before
        // its view exists, and the tap below needs both the view and its loaded main screen.
        ASSERT_TRUE(RunUntil([this] {
            return ApplicationState::ActiveContext == ContextType::Home &&
                   engine->FindObjectOfType<home::shell::HomeView>() != nullptr &&
                   LogLinesContaining("scene    loaded MainScreen (7)") == 1;
        }));
        auto* view = engine->FindObjectOfType<home::shell::HomeView>();
        ASSERT_TRUE(driver->Tap(
            view->Tab(static_cast<int>(home::shell::HomeScreens::Collection))->GetGameObject().Path()));
        // The predicate itself stores the page in the member, so once the wait succeeds `page` is
        // set and its deck has all eight tiles.
        ASSERT_TRUE(RunUntil([this] {
            page = engine->FindObjectOfType<PowerUpCollectionPage>();
            return page != nullptr && page->DeckItems().size() == 8;
        }));
        ASSERT_TRUE(RunFor(1.0));
    }
    void OpenCollection() { OpenCollection(Scenario("home_collection.json")); }

    // The path is read at the moment of the tap. A failed tap gives false at once, without running
    // the half second that otherwise follows it.
    bool TapObject(const vexa::platform::GameObject& object)
    {
        return driver->Tap(object.Path()) && RunFor(0.5);
    }
    // Searches the list below the deck, not the deck itself, so a card that sits in the deck gives
    // nullptr. The tests use this to see a card leave or rejoin the list. A tile of another type
    // than CollectionCardItem gives nullptr too.
    CollectionCardItem* ListTile(std::uint32_t cardId) const
    {
        for (auto* item : page->CollectionItems())
            if (item->CollectionCard && item->CollectionCard->id == cardId)
                return dynamic_cast<CollectionCardItem*>(item);
        return nullptr;
    }
    // Choose a listed card with its use button, then tap deck slot `slot`.
    void SwitchIntoSlot(std::uint32_t cardId, int slot)
    {
        // `slot` counts from zero: SwitchIntoSlot(112, 2) puts card 112 in the third place, where
        // the standard scenario has card 103. The card must be in the list, not in the deck, or
        // ListTile finds nothing.
        CollectionCardItem* tile = ListTile(cardId);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(TapObject(tile->GetGameObject()));
        ASSERT_TRUE(tile->IsSelected());
        ASSERT_TRUE(TapObject(tile->Widgets().BtnEquip->GetGameObject()));
        // Switching is a mode between two taps: the use button turns it on, and the tap on a deck
        // tile completes the exchange and turns it off.
        ASSERT_TRUE(page->IsSwitching());
        ASSERT_TRUE(TapObject(page->DeckItems()[static_cast<std::size_t>(slot)]->GetGameObject()));
        ASSERT_FALSE(page->IsSwitching());
    }
    // Card ids in slot order. Hidden tiles and tiles without a card are left out, so an unfilled
    // slot makes the list shorter and a comparison with eight ids fails.
    std::vector<std::uint32_t> DeckShown() const
    {
        std::vector<std::uint32_t> ids;
        for (auto* tile : page->DeckItems())
            if (tile->GetGameObject().ActiveSelf() && tile->CollectionCard)
                ids.push_back(tile->CollectionCard->id);
        return ids;
    }
    // The parameters sit inside an envelope, under "body" and then "params". A missing key reads
    // as null here instead of throwing, which makes the comparison in the test fail. An
    // ordered_json object also compares its keys in order, so expected values list them as the
    // client sends them.
    json Params(const vexa::testserver::RecordedRequest& request) const
    {
        return json::parse(request.body)["body"]["params"];
    }
    // Holds a deck tile until its info dialog opens, and gives the dialog.
    home::garage::CollectionCardInfoDialog* OpenInfo(int slot)
    {
        // `slot` counts from zero. The result is nullptr when the hold fails or no dialog appears,
        // so callers check it before use.
        CollectionCardItem* tile = page->DeckItems()[static_cast<std::size_t>(slot)];
        home::garage::CollectionCardInfoDialog* dialog = nullptr;
        if (!driver->Hold(tile->GetGameObject().Path(), 1.2)) return nullptr;
        // The result of the wait is not needed: if it runs out, `dialog` is still nullptr and that
        // is what the caller gets.
        RunUntil([&] {
            return (dialog = engine->FindObjectOfType<home::garage::CollectionCardInfoDialog>()) != nullptr;
        });
        RunFor(0.5);
        return dialog;
    }
    // Taken from the injector of the Main context, so it is the controller that the running client
    // uses, and nullptr if Main is not there. The interface has to be cast to
    // UiAnimationController before a test can ask IsBlocked.
    IUiAnimationController* Animations() const
    {
        auto* main = engine->FindObjectOfType<main::MainBootstrap>();
        return main != nullptr ? main->GetContext()->GetInjector().Get<IUiAnimationController>().get()
                               : nullptr;
    }

    // Found by OpenCollection and nullptr before that. The page belongs to the engine's scene, not
    // to the test.
    PowerUpCollectionPage* page = nullptr;
};

TEST_F(CollectionEndToEndTest, TheCollectionTabShowsTheDeckAndTheCardsInTheirGroups)
{
    ASSERT_NO_FATAL_FAILURE(OpenCollection());
    EXPECT_EQ(DeckShown(), (std::vector<std::uint32_t>{101, 102, 103, 104, 105, 106, 107, 108}));
    // The costs add up to 24 over eight cards, which gives 3.
    EXPECT_EQ(page->AverageCostText(), "3") << "3, 2, 2, 4, 1, 5, 3, 4";
    const auto items = page->CollectionItems();
    ASSERT_EQ(items.size(), 29u) << "21 available, 4 to be found, 3 to be unlocked, 1 to be published";
    // Locked tiles are told apart by their type. The 4 to be found, the 3 to be unlocked and the 1
    // to be published make the 8 expected below.
    std::size_t locked = 0;
    for (auto* item : items)
        locked += dynamic_cast<home::garage::LockedCollectionCardItem*>(item) != nullptr ? 1 : 0;
    EXPECT_EQ(locked, 8u);
    // The card that is still to be published must come last, so this also checks the order of the
    // groups.
    auto* published = dynamic_cast<home::garage::LockedCollectionCardItem*>(items.back());
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(published->Title(), Translator::GetTranslation().label_coming_soon) << "published in 2099";
    EXPECT_TRUE(page->TrainingButton()->GetGameObject().ActiveSelf()) << "reward level 2";
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(CollectionEndToEndTest, ACardSwitchedIntoADeckSlotSavesThePresetsWholeList)
{
    ASSERT_NO_FATAL_FAILURE(OpenCollection());
    ASSERT_NO_FATAL_FAILURE(SwitchIntoSlot(112, 2));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/saveCardDeck/") == 1; }));
    // The request carries all eight ids as one string in slot order, although only the third one
    // changed from 103 to 112.
    EXPECT_EQ(Params(RequestsTo("/cardDeck/saveCardDeck/")[0]),
              (json{{"preset", 1}, {"collection_card_ids", "101,102,112,104,105,106,107,108"}}));
    EXPECT_EQ(DeckShown(), (std::vector<std::uint32_t>{101, 102, 112, 104, 105, 106, 107, 108}));
    EXPECT_EQ(ListTile(112), nullptr) << "the card is in the deck now";
    EXPECT_NE(ListTile(103), nullptr) << "the card it replaced is available again";
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(CollectionEndToEndTest, ARefusedSaveShowsTheOldCardAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenCollection());
    ASSERT_NO_FATAL_FAILURE(SwitchIntoSlot(112, 2));
    // The first save has to be answered before the next switch, so that the second switch sends a
    // request of its own and meets the scenario's refusal.
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/saveCardDeck/") == 1; }));
    ASSERT_TRUE(RunFor(0.5));
    // The scenario refuses the second save.
    ASSERT_NO_FATAL_FAILURE(SwitchIntoSlot(113, 0));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/saveCardDeck/") == 2; }));
    ASSERT_TRUE(RunFor(0.5));
    // The first switch stays, as its save was accepted: 112 is still in the third slot. The
    // refused one is taken back, so 101 is in the first slot again and 113 is back in the list.
    EXPECT_EQ(DeckShown(), (std::vector<std::uint32_t>{101, 102, 112, 104, 105, 106, 107, 108}))
        << "the deck the server holds";
    EXPECT_NE(ListTile(113), nullptr);
}

TEST_F(CollectionEndToEndTest, TwoSwitchesWhileTheFirstSaveIsHeldLeaveTheServerTheFinalDeck)
{
    json scenario = Scenario("home_collection.json");
    // Replaces the scenario's replies for this path, so that the second save is not refused here.
    // The first answer is held for 8000 ms, long enough for two more switches, and the second is
    // an ordinary one.
    scenario["replies"]["/cardDeck/saveCardDeck"] = json::array({json{{"delayMs", 8000}}, json::object()});
    ASSERT_NO_FATAL_FAILURE(OpenCollection(scenario));
    ASSERT_NO_FATAL_FAILURE(SwitchIntoSlot(112, 2));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/saveCardDeck/") == 1; }));
    ASSERT_NO_FATAL_FAILURE(SwitchIntoSlot(113, 0));
    ASSERT_NO_FATAL_FAILURE(SwitchIntoSlot(114, 5));
    // Each switch runs half a second after each of its three taps, so the two switches and this
    // wait take at least 3.3 seconds, still inside the 8 seconds for which the first answer is
    // held.
    ASSERT_TRUE(RunFor(0.3));
    EXPECT_EQ(CountOf("/cardDeck/saveCardDeck/"), 1u) << "one save in flight at a time";
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/saveCardDeck/") == 2; }));
    ASSERT_TRUE(RunFor(1.0));
    const auto saves = RequestsTo("/cardDeck/saveCardDeck/");
    // Three switches but two requests: the second switch waits for the held save, and the third
    // joins it before anything more is sent.
    ASSERT_EQ(saves.size(), 2u) << "the switch between went out with the last";
    // Starting from 101 to 108, the three switches set the third slot to 112, the first to 113 and
    // the sixth to 114. The last save has to hold all of them.
    EXPECT_EQ(Params(saves.back())["collection_card_ids"], "113,102,112,104,105,114,107,108");
    EXPECT_EQ(DeckShown(), (std::vector<std::uint32_t>{113, 102, 112, 104, 105, 114, 107, 108}));
}

TEST_F(CollectionEndToEndTest, ThePresetButtonShowsItsDeckAndActivatesIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenCollection());
    const auto buttons = page->DeckSelectorButtons();
    ASSERT_EQ(buttons.size(), 3u);
    // Index 1 is the second preset button. The request names the deck by its id, 32 in this
    // scenario, and not by the button's position.
    ASSERT_TRUE(TapObject(buttons[1]->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/setActiveCardDeck/") == 1; }));
    EXPECT_EQ(Params(RequestsTo("/cardDeck/setActiveCardDeck/")[0]), (json{{"card_deck_id", 32}}));
    EXPECT_EQ(DeckShown(), (std::vector<std::uint32_t>{109, 110, 111, 112, 113, 114, 115, 116}));
    // The button of the active deck cannot be pressed again, while the one of the deck that was
    // left becomes available.
    EXPECT_FALSE(buttons[1]->Interactable());
    EXPECT_TRUE(buttons[0]->Interactable());
}

TEST_F(CollectionEndToEndTest, ALevelUpWithEnoughCreditsPlaysTheOverlayWhichATapSpeedsUpAndTheNextCloses)
{
    ASSERT_NO_FATAL_FAILURE(OpenCollection());
    auto* dialog = OpenInfo(0);
    ASSERT_NE(dialog, nullptr) << "the hold opens the missile's info";
    ASSERT_TRUE(TapObject(dialog->UpgradeButton()->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/levelUpCard/") == 1; }));
    // Both flags are false because neither credits nor copies are missing. The two tests after
    // this one each turn on one of them.
    EXPECT_EQ(
        Params(RequestsTo("/cardDeck/levelUpCard/")[0]),
        (json{{"collection_card_id", 101}, {"compensate", false}, {"compensate_missing_cards", false}}));
    home::garage::CollectionCardUpgradeOverlay* overlay = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (overlay = engine->FindObjectOfType<home::garage::CollectionCardUpgradeOverlay>()) != nullptr;
    }));
    // The handle turns false once the object is destroyed, whereas the raw `overlay` pointer would
    // dangle. It is made while the overlay exists, and the wait for the closing below asks only
    // the handle.
    const vexa::platform::Handle<vexa::platform::GameObject> overlayObject(&overlay->GetGameObject());
    auto* animations = dynamic_cast<main::UiAnimationController*>(Animations());
    ASSERT_NE(animations, nullptr);
    ASSERT_TRUE(RunFor(0.2));
    EXPECT_TRUE(animations->IsBlocked(UiAnimationTypes::Bank)) << "the header waits for the overlay";
    // The same tap means two things. While the animation runs it doubles the time scale and leaves
    // the overlay open; once IsComplete is true it closes the overlay.
    ASSERT_TRUE(TapObject(overlay->GetGameObject()));
    EXPECT_EQ(vexa::platform::EngineTime::TimeScale(), 2.0f);
    EXPECT_TRUE(overlayObject) << "a tap during the animation does not close";
    ASSERT_TRUE(RunUntil([&] { return overlay->IsComplete(); }));
    // The speed is back to normal when the animation ends, before the closing tap, so the doubled
    // scale does not depend on the player closing the overlay.
    EXPECT_EQ(vexa::platform::EngineTime::TimeScale(), 1.0f);
    EXPECT_EQ(overlay->LevelText(), Translator::Format(Translator::GetTranslation().label_level, 2));
    ASSERT_TRUE(TapObject(overlay->GetGameObject()));
    ASSERT_TRUE(RunUntil([&] { return !overlayObject; }));
    // The block on the bank animation lasts as long as the overlay does and is gone with it.
    EXPECT_FALSE(animations->IsBlocked(UiAnimationTypes::Bank));
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(CollectionEndToEndTest, MissingCreditsArePaidWithAntimatterThroughTheShortfallDialog)
{
    ASSERT_NO_FATAL_FAILURE(OpenCollection());
    // The second slot holds card 102, whose level-up lacks 400 credits. At 10 credits for one
    // antimatter the dialog must ask for 40.
    auto* dialog = OpenInfo(1);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(TapObject(dialog->UpgradeButton()->GetGameObject()));
    home::shop::InsufficientCreditsDialog* credits = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (credits = engine->FindObjectOfType<home::shop::InsufficientCreditsDialog>()) != nullptr;
    }));
    ASSERT_TRUE(RunFor(0.3));
    EXPECT_EQ(credits->CostText(), "40") << "400 credits at 10 a piece";
    ASSERT_TRUE(TapObject(credits->CompensateButton()->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/levelUpCard/") == 1; }));
    // Only now is the level-up sent, with `compensate` set for the missing credits. The flag for
    // missing copies stays false.
    EXPECT_EQ(Params(RequestsTo("/cardDeck/levelUpCard/")[0]),
              (json{{"collection_card_id", 102}, {"compensate", true}, {"compensate_missing_cards", false}}));
}

TEST_F(CollectionEndToEndTest, MissingCopiesAreBoughtThroughTheBuyLevelUpDialogWhileCompensationIsOn)
{
    ASSERT_NO_FATAL_FAILURE(OpenCollection(Scenario("home_collection_compensation.json")));
    // The third slot holds card 103, which lacks 7 copies, so the dialog asks for 7 times 10, or
    // 70.
    auto* dialog = OpenInfo(2);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(TapObject(dialog->UpgradeButton()->GetGameObject()));
    home::garage::CollectionCardBuyLevelUpDialog* buy = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (buy = engine->FindObjectOfType<home::garage::CollectionCardBuyLevelUpDialog>()) != nullptr;
    }));
    ASSERT_TRUE(RunFor(0.3));
    EXPECT_EQ(buy->ButtonPriceText(), "70") << "7 epic copies at 10";
    ASSERT_TRUE(TapObject(buy->UpgradeButton()->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/levelUpCard/") == 1; }));
    // The reverse of the credits case: the copies are compensated and the credits are not.
    EXPECT_EQ(Params(RequestsTo("/cardDeck/levelUpCard/")[0]),
              (json{{"collection_card_id", 103}, {"compensate", false}, {"compensate_missing_cards", true}}));
}

TEST_F(CollectionEndToEndTest, ARaceAnnouncedDuringTheLevelUpOverlayRunsAtNormalSpeedWithNoBlockLeft)
{
    json scenario = Scenario("home_collection.json");
    const json race = Scenario("race.json");
    // Only the replies for these three race paths are taken over. Everything else still comes from
    // the Collection scenario, which the client needs to reach the card.
    for (const char* path : {"/race/startRace", "/race/getRaceReward", "/race/collectRaceReward"})
        scenario["replies"][path] = race["replies"][path];
    ASSERT_NO_FATAL_FAILURE(OpenCollection(scenario));
    auto* dialog = OpenInfo(0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(TapObject(dialog->UpgradeButton()->GetGameObject()));
    home::garage::CollectionCardUpgradeOverlay* overlay = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (overlay = engine->FindObjectOfType<home::garage::CollectionCardUpgradeOverlay>()) != nullptr;
    }));
    // A single tap speeds up the overlay and does not close it. The check for 2.0 makes sure that
    // the race is announced while the doubled scale is in force.
    ASSERT_TRUE(TapObject(overlay->GetGameObject()));
    ASSERT_EQ(vexa::platform::EngineTime::TimeScale(), 2.0f);
    server.QueueNotification(race["notifications"][0]["tables"], "*");
    ASSERT_TRUE(RunUntil([this] { return ApplicationState::ActiveContext == ContextType::Race; }));
    // The race's scenes come up before the run ends.
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("scene    loaded RaceView (104)") == 1; }));
    // The overlay goes away with Home before its animation has ended or a closing tap has come,
    // and the scale must still return to 1, or the race would run at double speed.
    EXPECT_EQ(vexa::platform::EngineTime::TimeScale(), 1.0f);
    auto* animations = dynamic_cast<main::UiAnimationController*>(Animations());
    ASSERT_NE(animations, nullptr);
    // The Home header, gone with Home, holds one block until it is back; the overlay left none of its own.
    EXPECT_TRUE(animations->IsBlocked(UiAnimationTypes::Bank));
    // This takes away the header's block. Had the overlay left a second one, Bank would still be
    // blocked in the next check.
    animations->UnblockAnimationForAllTypes();
    EXPECT_FALSE(animations->IsBlocked(UiAnimationTypes::Bank));
}

TEST_F(CollectionEndToEndTest, APerkSlotIsBoughtThroughTheConfirmationAndWithTooLittleAntimatterNothingIsSent)
{
    json scenario = Scenario("home_collection.json");
    ASSERT_NO_FATAL_FAILURE(OpenCollection(scenario));
    auto* screen = engine->FindObjectOfType<home::garage::CollectionScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(TapObject(screen->PerkTab()->GetGameObject()));
    auto* perks = engine->FindObjectOfType<home::garage::PerkCollectionPage>();
    ASSERT_NE(perks, nullptr);
    // Index 1 is the second perk slot. The cast fails for a tile that is not a perk tile, and
    // CanUnlock must be true for the purchase to be offered.
    auto* slot = dynamic_cast<home::garage::PerkCollectionCardItem*>(perks->DeckItems()[1]);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->CanUnlock());
    // The tile is tapped before its buy button, as a player would do to select it.
    ASSERT_TRUE(TapObject(slot->GetGameObject()));
    ASSERT_TRUE(TapObject(slot->BuyButton()->GetGameObject()));
    home::shop::BuyWithAntimatterConfirmationDialog* confirm = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (confirm = engine->FindObjectOfType<home::shop::BuyWithAntimatterConfirmationDialog>()) !=
               nullptr;
    }));
    ASSERT_TRUE(RunFor(0.3));
    ASSERT_TRUE(TapObject(confirm->ConfirmButton()->GetGameObject()));
    // The request is seen first and the slot opens afterwards, so the two waits stay separate and
    // a failure shows which half did not happen.
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/purchasePerkDeckSlot/") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return slot->IsUnlocked; })) << "the bought slot opens";

    // 50 antimatter left, the next slot costs 250.
    auto* next = dynamic_cast<home::garage::PerkCollectionCardItem*>(perks->DeckItems()[2]);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->IsUnlocked);
    ASSERT_TRUE(next->CanUnlock());
    ASSERT_TRUE(TapObject(next->GetGameObject()));
    ASSERT_TRUE(TapObject(next->BuyButton()->GetGameObject()));
    // The predicate assigns `confirm` anew, since the pointer from the first purchase belongs to a
    // dialog that has already been answered.
    ASSERT_TRUE(RunUntil([&] {
        return (confirm = engine->FindObjectOfType<home::shop::BuyWithAntimatterConfirmationDialog>()) !=
               nullptr;
    }));
    ASSERT_TRUE(RunFor(0.3));
    ASSERT_TRUE(TapObject(confirm->ConfirmButton()->GetGameObject()));
    // The confirmation appears even though 200 antimatter are missing. The shortfall shows only
    // after the confirming tap, as another dialog in place of a request.
    ASSERT_TRUE(RunUntil(
        [&] { return engine->FindObjectOfType<home::shop::InsufficientAntimatterDialog>() != nullptr; }));
    // The extra second gives a wrongly sent request time to arrive. The count of 1 is the first
    // purchase.
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_EQ(CountOf("/cardDeck/purchasePerkDeckSlot/"), 1u);
}

TEST_F(CollectionEndToEndTest, TrainingStartsOnTheFifthTrack)
{
    ASSERT_NO_FATAL_FAILURE(OpenCollection());
    ASSERT_TRUE(TapObject(page->TrainingButton()->GetGameObject()));
    home::garage::TrainingTrackSelectorDialog* dialog = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (dialog = engine->FindObjectOfType<home::garage::TrainingTrackSelectorDialog>()) != nullptr;
    }));
    ASSERT_TRUE(RunFor(0.3));
    EXPECT_EQ(dialog->TrackCount(), 8);
    // The stepper counts from zero and the server's track ids from one, so index 4 must be sent as
    // racetrack_id 5.
    dialog->TrackStepper().SetCurrentIndex(4);
    ASSERT_TRUE(TapObject(dialog->StartButton()->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/race/startTrainingRace/") == 1; }));
    EXPECT_EQ(Params(RequestsTo("/race/startTrainingRace/")[0]), (json{{"racetrack_id", 5}}));
}

}  // namespace
}  // namespace vexa::game
