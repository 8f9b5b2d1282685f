// The client as shipped against the local game server: the Garage tab's lock, the car in the viewer, choices
// saved with the owned items only, buy-all with a save held back by the server, the antimatter shortfall,
// switching cars, and the engine card's level-up through the credits shortfall dialog.

#include "runner/LoopbackClientTest.h"

#include "data/ApplicationState.h"
#include "framework/Scenes.h"
#include "home/garage/CarCardInfoDialog.h"
#include "home/garage/CarCollectionCardUpgradeOverlay.h"
#include "home/garage/CarCustomizationChooserPopup.h"
#include "home/garage/CollectionCardUpgradeOverlay.h"
#include "home/garage/GarageRules.h"
#include "home/garage/GarageScreen.h"
#include "home/garage/RacerViewer.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeView.h"
#include "home/shop/BuyWithAntimatterConfirmationDialog.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "home/shop/InsufficientCreditsDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using home::garage::GarageScreen;
using json = nlohmann::ordered_json;

// Each test loads a scenario into the local game server, starts the client, taps through its real
// objects and judges the result by the requests the server received and by what the screen shows.
// OpenGarage() must come first: it loads the scenario, logs in, opens the tab and sets the two
// pointers that Choose(), Paint() and the tests read. Helpers that hold ASSERT lines return void
// and end only themselves on failure, so the tests call them inside ASSERT_NO_FATAL_FAILURE.
// Checks that something was not sent first let some engine time pass.
class GarageEndToEndTest : public testing::LoopbackClientTest
{
protected:
    GarageEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{40})
    {
    }

    // The file is parsed anew on each call, so a test can change its copy without touching another
    // test's. A missing file makes json::parse throw rather than return an empty scenario.
    static json Scenario()
    {
        std::ifstream file(testing::SourceFolder() / "testserver/scenarios/home_garage.json");
        return json::parse(file);
    }
    // Hands back a reference into the caller's scenario, so an assignment through it edits that
    // copy. A misspelt table name does not fail: operator[] adds an empty entry under it.
    static json& Notification(json& scenario, const char* table)
    {
        return scenario["replies"]["/account/init"]["notification"][table];
    }

    // Login, Home, and the Garage tab.
    void OpenGarage(const json& scenario)
    {
        // The scenario has to be in place before the client starts, because the login reply
        // carries the tables that the tests alter.
        server.LoadScenarioText(scenario.dump());
        StartClient();
        // Home counts as ready when the context, the home view and the main screen's scene are all
        // there. The tab tapped next belongs to that view.
        ASSERT_TRUE(RunUntil([this] {
            return ApplicationState::ActiveContext == ContextType::Home &&
                   engine->FindObjectOfType<home::shell::HomeView>() != nullptr &&
                   LogLinesContaining("scene    loaded MainScreen (7)") == 1;
        }));
        ASSERT_TRUE(TapTab(home::shell::HomeScreens::Garage));
        // The wait also stores the pointer, so screen is set once it succeeds.
        ASSERT_TRUE(
            RunUntil([this] { return (screen = engine->FindObjectOfType<GarageScreen>()) != nullptr; }));
        ASSERT_TRUE(RunFor(1.0));
        // No assertion here: a locked garage has no viewer, and the first test expects null.
        viewer = engine->FindObjectOfType<home::garage::RacerViewer>();
    }
    void OpenGarage() { OpenGarage(Scenario()); }
    // Returns false when there is no home view. After a tap it runs half a second, so the caller
    // sees the tab's reaction and not the frame of the tap.
    bool TapTab(home::shell::HomeScreens tab)
    {
        auto* view = engine->FindObjectOfType<home::shell::HomeView>();
        return view != nullptr && Tap(&view->Tab(static_cast<int>(tab))->GetGameObject()) && RunFor(0.5);
    }
    bool TapObject(const vexa::platform::GameObject& object) { return Tap(&object) && RunFor(0.5); }
    // Taps a slot, then the chooser's tile of `item`, then submit.
    void Choose(int slot, std::uint32_t item)
    {
        ASSERT_TRUE(TapObject(screen->Slot(slot).GetGameObject()));
        home::garage::CarCustomizationChooserPopup* chooser = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            return (chooser = engine->FindObjectOfType<home::garage::CarCustomizationChooserPopup>()) !=
                   nullptr;
        }));
        ASSERT_TRUE(RunFor(0.3));
        // Items() and Tiles() run in parallel, so the index of the wanted id is also the index of
        // its tile. An id that is not offered leaves index equal to the size, which the next check
        // stops before Tiles() is indexed.
        std::size_t index = 0;
        while (index < chooser->Items().size() && chooser->Items()[index]->id != item) ++index;
        ASSERT_LT(index, chooser->Items().size()) << "item " << item << " is not offered";
        ASSERT_TRUE(TapObject(chooser->Tiles()[index]->GetGameObject()));
        ASSERT_TRUE(TapObject(chooser->Parts().BtnSubmit->GetGameObject()));
        // Waiting until the popup is gone keeps a second Choose() from finding the old popup and
        // tapping its tiles.
        ASSERT_TRUE(RunUntil([this] {
            return engine->FindObjectOfType<home::garage::CarCustomizationChooserPopup>() == nullptr;
        }));
    }
    // The saves are in the order they were sent, so back() is the latest one.
    std::vector<json> Saves() const { return SentInOrder("/garage/updateVehicle/"); }
    // Reads the colour from the viewer's material, so it needs an OpenGarage() that found a
    // viewer.
    vexa::platform::Color Paint(std::string_view property) const
    {
        return viewer->Asset()->material()->GetColor(property);
    }
    // Returns null when the wait runs out instead of failing the test, so the caller has to check
    // the result before using it. The extra 0.3 s lets a dialog settle before it is tapped.
    template <typename T>
    T* WaitFor()
    {
        T* found = nullptr;
        RunUntil([&] { return (found = engine->FindObjectOfType<T>()) != nullptr; });
        RunFor(0.3);
        return found;
    }

    // Both pointers are set by OpenGarage() and do not own their objects.
    GarageScreen* screen = nullptr;
    home::garage::RacerViewer* viewer = nullptr;
};

TEST_F(GarageEndToEndTest, BelowThePlayerLevelTheGarageIsLockedAndTheLevelRowUnlocksIt)
{
    json scenario = Scenario();
    // Level 1 is below what the garage asks for; the row queued further down raises it to 2, which
    // is enough.
    Notification(scenario, "Progression")[0]["player_level"] = 1;
    ASSERT_NO_FATAL_FAILURE(OpenGarage(scenario));
    EXPECT_TRUE(screen->IsLocked());
    EXPECT_EQ(viewer, nullptr);
    // The new level comes from the server with no tap and no change of tab, so the open screen has
    // to unlock by itself.
    server.QueueNotification(
        json{{"Progression", json::array({{{"id", 42}, {"player_level", 2}, {"reward_level", 2}}})}});
    ASSERT_TRUE(RunUntil([this] { return !screen->IsLocked(); }));
    ASSERT_TRUE(RunFor(0.5));
    // Looked up again, because the fixture's pointer was taken while the garage was locked and is
    // still null.
    EXPECT_NE(engine->FindObjectOfType<home::garage::RacerViewer>(), nullptr);
}

TEST_F(GarageEndToEndTest, TheViewerShowsTheActiveCarAndAnOwnedColourIsSavedWithTheSevenIds)
{
    ASSERT_NO_FATAL_FAILURE(OpenGarage());
    ASSERT_NE(viewer, nullptr);
    // The parentheses around the colour keep the macro from splitting its arguments at the commas
    // inside the braces.
    EXPECT_EQ(Paint("_Primary_1"), (vexa::platform::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "colour 11";
    EXPECT_EQ(Paint("_Secondary_2"), (vexa::platform::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    ASSERT_NE(screen->Parts().RenderUi->GetCamera(), nullptr) << "the garage shows the viewer's picture";
    // Slots count from zero: slot 2 is the third colour, which the save below carries as
    // color_3_id.
    ASSERT_NO_FATAL_FAILURE(Choose(2, 11));
    ASSERT_TRUE(RunUntil([this] { return Saves().size() == 1; }));
    // The text is compared as a whole. The ordered JSON type keeps the keys as they were sent, so
    // their order is checked along with the values.
    EXPECT_EQ(Saves()[0].dump(), R"({"vehicle_id":5,"color_1_id":11,"color_2_id":11,"color_3_id":11,)"
                                 R"("pattern_id":21,"trail_id":31,"signal_horn_id":41})");
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(GarageEndToEndTest, AnUnownedPatternIsPricedNotSavedAndLeavingTheGarageSavesItAsZero)
{
    ASSERT_NO_FATAL_FAILURE(OpenGarage());
    ASSERT_NO_FATAL_FAILURE(Choose(static_cast<int>(home::garage::CustomizationSlot::Pattern), 22));
    // A second passes so that a wrongly sent save would have shown up before the list is checked.
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_TRUE(Saves().empty());
    EXPECT_TRUE(screen->IsBuyAllShown());
    EXPECT_EQ(screen->Parts().TxtPriceAll->GetText(), "60");
    ASSERT_TRUE(TapTab(home::shell::HomeScreens::Main));
    ASSERT_TRUE(RunUntil([this] { return Saves().size() == 1; }));
    // The unowned 22 is saved as 0, and not as the 21 that the car had before the choice. The
    // owned trail 31 goes along unchanged.
    EXPECT_EQ(Saves()[0]["pattern_id"], 0);
    EXPECT_EQ(Saves()[0]["trail_id"], 31);
}

TEST_F(GarageEndToEndTest, BuyAllBuysBothItemsAndTheLastSaveHoldsBothWhileTheFirstIsHeldBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenGarage());
    ASSERT_NO_FATAL_FAILURE(Choose(1, 12));
    ASSERT_NO_FATAL_FAILURE(Choose(static_cast<int>(home::garage::CustomizationSlot::Horn), 42));
    // The price is the sum for the two unowned choices, colour 12 and horn 42.
    EXPECT_EQ(screen->Parts().TxtPriceAll->GetText(), "45");
    ASSERT_TRUE(TapObject(screen->Parts().BtnBuyAll->GetGameObject()));
    auto* confirm = WaitFor<home::shop::BuyWithAntimatterConfirmationDialog>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(TapObject(confirm->Parts().BtnConfirm->GetGameObject()));
    // Buy-all sends one purchase request for each item, so two items make two requests.
    ASSERT_TRUE(RunUntil([this] { return CountOf("/garage/purchaseCustomization/") == 2; }));
    // The first save's reply waits 1.5 s on the server; the second save follows it.
    ASSERT_TRUE(RunUntil([this] { return Saves().size() == 2; }));
    // Two seconds outlast the held reply of 1.5 s, so a third save sent after it would be caught
    // by the count below.
    ASSERT_TRUE(RunFor(2.0));
    ASSERT_EQ(Saves().size(), 2u);
    // Just the second save is checked for both items, since that is the state the server ends up
    // with.
    EXPECT_EQ(Saves()[1]["color_2_id"], 12);
    EXPECT_EQ(Saves()[1]["signal_horn_id"], 42);
    EXPECT_FALSE(screen->IsBuyAllShown());
}

TEST_F(GarageEndToEndTest, TooLittleAntimatterOpensTheShortfallDialogAndSendsNothing)
{
    json scenario = Scenario();
    // Ten is less than colour 12 costs, so the buy button leads to the shortfall dialog instead of
    // the confirmation.
    Notification(scenario, "Bank")[0]["hard"] = 10;
    ASSERT_NO_FATAL_FAILURE(OpenGarage(scenario));
    ASSERT_NO_FATAL_FAILURE(Choose(0, 12));
    ASSERT_TRUE(TapObject(screen->Parts().BtnBuyAll->GetGameObject()));
    EXPECT_NE(WaitFor<home::shop::InsufficientAntimatterDialog>(), nullptr);
    EXPECT_EQ(CountOf("/garage/purchaseCustomization/"), 0u);
}

TEST_F(GarageEndToEndTest, NextOnTheLastCarWrapsToTheFirstAndTheCarWithoutColourTwoShowsTheDefaultLook)
{
    ASSERT_NO_FATAL_FAILURE(OpenGarage());
    // The active car is 5. The first tap goes to 7, the last car, and the second wraps round to 3.
    ASSERT_TRUE(TapObject(screen->Parts().NextCar->GetGameObject()));
    EXPECT_EQ(screen->CustomCar->id, 7u);
    // This car has no second colour, so the parts painted with it fall back to the default, while
    // its first colour still shows as red.
    EXPECT_EQ(Paint("_Secondary_1"), home::garage::GarageRules::DefaultColor) << "colour 2 id 0";
    EXPECT_EQ(Paint("_Cockpit"), home::garage::GarageRules::DefaultColor);
    EXPECT_EQ(Paint("_Primary_1"), (vexa::platform::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    ASSERT_TRUE(TapObject(screen->Parts().NextCar->GetGameObject()));
    EXPECT_EQ(screen->CustomCar->id, 3u) << "wrapped to the first";
    // The wait looks at the latest save and not at a number of saves, as passing car 7 may send
    // one too. The empty check has to come first, because back() needs an element.
    ASSERT_TRUE(RunUntil([this] { return !Saves().empty() && Saves().back()["vehicle_id"] == 3; }));
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(GarageEndToEndTest, TheEngineCardLevelsUpThroughTheCreditsShortfallAndTheCarCardAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(OpenGarage());
    ASSERT_TRUE(TapObject(screen->Parts().EngineCard->GetGameObject()));
    auto* dialog = WaitFor<home::garage::CarCardInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->Cam(), nullptr) << "the live picture";
    // The credits do not cover this level, so the tap opens the shortfall dialog. The level-up
    // request goes out once its compensate button is tapped, which sets compensate to true.
    ASSERT_TRUE(TapObject(dialog->UpgradeButton()->GetGameObject()));
    auto* credits = WaitFor<home::shop::InsufficientCreditsDialog>();
    ASSERT_NE(credits, nullptr);
    ASSERT_TRUE(TapObject(credits->CompensateButton()->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/levelUpCard/") == 1; }));
    EXPECT_EQ(json::parse(RequestsTo("/cardDeck/levelUpCard/")[0].body)["body"]["params"].dump(),
              R"({"collection_card_id":51,"compensate":true})");
    auto* overlay = WaitFor<home::garage::CarCollectionCardUpgradeOverlay>();
    ASSERT_NE(overlay, nullptr) << "overlay 65";
    // The overlay is tapped after its animation has finished; that tap is the one that closes it.
    ASSERT_TRUE(RunUntil([&] { return overlay->IsComplete(); }));
    ASSERT_TRUE(TapObject(overlay->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] {
        return engine->FindObjectOfType<home::garage::CarCollectionCardUpgradeOverlay>() == nullptr;
    }));

    ASSERT_TRUE(TapObject(screen->Parts().CarCard->GetGameObject()));
    ASSERT_TRUE(
        RunUntil([this] { return engine->FindObjectOfType<home::garage::CarCardInfoDialog>() != nullptr; }));
    ASSERT_TRUE(RunFor(0.3));
    // The pointer still refers to the engine card's dialog, so it is taken again for the car
    // card's before its button is used.
    dialog = engine->FindObjectOfType<home::garage::CarCardInfoDialog>();
    ASSERT_TRUE(TapObject(dialog->UpgradeButton()->GetGameObject()));
    // No shortfall dialog comes between this time. The count covers the whole test, so the car
    // card's request is the second, at index 1.
    ASSERT_TRUE(RunUntil([this] { return CountOf("/cardDeck/levelUpCard/") == 2; }));
    EXPECT_EQ(
        json::parse(RequestsTo("/cardDeck/levelUpCard/")[1].body)["body"]["params"]["collection_card_id"],
        50);
    // The car card ends in a different overlay type from the engine card's, so the two waits
    // cannot be swapped.
    EXPECT_NE(WaitFor<home::garage::CollectionCardUpgradeOverlay>(), nullptr) << "overlay 56";
}

// With the garage step still to come, the Garage tab opens it; its OK reports the step's flag.
TEST_F(GarageEndToEndTest, TheGarageTabOpensTheGarageStepWhoseOkReportsIt)
{
    json scenario = Scenario();
    // The progress value holds the open step as a bit: 1024 is 1 shifted left by 10, and the OK
    // button reports that position, 10, as bit_field.
    Notification(scenario, "Tutorial")[0]["progress"] = 1024;
    ASSERT_NO_FATAL_FAILURE(OpenGarage(scenario));
    ASSERT_TRUE(RunUntil([] { return vexa::platform::GameObject::Find("TutorialGarageOverlay") != nullptr; }))
        << ::testing::PrintToString(Warnings());
    ASSERT_TRUE(RunFor(0.5));
    auto* ok = vexa::platform::GameObject::Find("TutorialGarageOverlay")->FindChild("ContMessage/BtnOk");
    // The null check stands first in the same condition, so a missing button fails the test
    // instead of being dereferenced.
    ASSERT_TRUE(ok != nullptr && TapObject(*ok));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/misc/progressTutorial/") == 1; }));
    EXPECT_EQ(json::parse(RequestsTo("/misc/progressTutorial/")[0].body)["body"]["params"],
              (json{{"bit_field", 10}}));
    ASSERT_TRUE(
        RunUntil([] { return vexa::platform::GameObject::Find("TutorialGarageOverlay") == nullptr; }));
}

}  // namespace
}  // namespace vexa::game
