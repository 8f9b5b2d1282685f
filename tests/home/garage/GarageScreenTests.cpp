// The garage screen in the real Home context: the lock below the team configuration's level, choosing,
// previewing and saving customizations, switching cars, the buy frames, buy-all, the viewer and the stat
// bars.

#include "home/garage/GarageTestContext.h"

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
#include "home/garage/CarCustomizationChooserPopup.h"
#include "home/garage/CustomChooserVo.h"
#include "home/garage/GarageScreen.h"
#include "home/garage/RacerViewer.h"
#include "home/garage/VisualCarStatView.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using garage::GarageScreen;
using vexa::platform::Quaternion;

// Opens the screen on the cars 3, 5 and 7, with 5 active, and acts through taps and Home signals.
// The remote, the popups and the dialogs only record what is asked of them, so each test plays the
// server's answer and the player's choice itself. The helpers below turn those records into short
// lists that can be compared whole.
class GarageScreenTest : public GarageFixture
{
protected:
    void SetUp() override
    {
        // The rows are stored before the garage starts, so whatever reads them at start finds
        // them.
        AddGarageRows();
        ASSERT_NO_FATAL_FAILURE(StartGarage());
        // Journals each switch with the car's id, which lets a test count the switches to one car.
        connections.push_back(
            HomeSignal<shell::ChangeCarSignal>()->AddListener([](const std::shared_ptr<VehicleEntity>& car) {
                Journal::Add("change car " + std::to_string(car->id));
            }));
    }
    // Clears the calls and the journal after loading, so a test sees only what its own steps
    // cause. The result can be null, so callers assert on it before using `screen`.
    GarageScreen* Open()
    {
        screen = Load<GarageScreen>(Scenes::GarageScreen);
        remote->Calls.clear();
        Journal::Lines.clear();
        return screen;
    }
    // Calls the click handler directly, so no hit testing takes part.
    static void Tap(vexa::platform::IPointerClickHandler& target)
    {
        vexa::platform::PointerEventData tap;
        target.OnPointerClick(tap);
    }
    // Taps a slot and closes its chooser with `item` (none: closed without a choice).
    void Choose(int slot, std::uint32_t item)
    {
        Tap(screen->Slot(slot));
        // Returns from Choose only; the calling test goes on after this failure.
        ASSERT_FALSE(popups->Requests.empty());
        EXPECT_EQ(popups->Requests.back().SceneId, Scenes::CarCustomizationChooserPopup);
        EXPECT_EQ(popups->Requests.back().Element, &screen->Slot(slot).GetGameObject())
            << "anchored at the slot";
        // The real popup is not loaded here. Closing the recorded request hands the screen the
        // same kind of result: the item's row, or an empty result when `item` is 0.
        popups->Close(item != 0 ? ModalResult(RowOf<CustomizationEntity>(gameData, item)) : ModalResult{});
    }
    // Positions in this list are not positions in `remote->Calls`, which Complete and Fail take:
    // after two purchases the first save is Saves()[0] but call 2.
    std::vector<CallParameters> Saves() const
    {
        std::vector<CallParameters> saves;
        for (const auto& call : remote->Calls)
            if (call.Path == "/garage/updateVehicle") saves.push_back(call.Parameters);
        return saves;
    }
    // In the order sent, so tests can check which item was bought first.
    std::vector<std::uint32_t> Purchases() const
    {
        std::vector<std::uint32_t> ids;
        for (const auto& call : remote->Calls)
            if (call.Path == "/garage/purchaseCustomization")
                ids.push_back(call.Parameters["customization_id"].get<std::uint32_t>());
        return ids;
    }
    // One flag per slot in slot order: three colours, pattern, trail, horn.
    std::vector<bool> Frames() const
    {
        std::vector<bool> shown;
        for (int slot = 0; slot < garage::GarageRules::SlotCount; ++slot)
            shown.push_back(screen->Slot(slot).IsBuyFrameShown());
        return shown;
    }
    // Reads the account's rows and not the screen, so a test can check the two against each other.
    // Returns 0 when no car is active.
    std::uint32_t ActiveId() const
    {
        for (const auto& car : vexa::game::RowsOf<VehicleEntity>(account))
            if (car->active) return car->id;
        return 0;
    }
    // Finds the first request for the scene, so a second one for the same dialog is not seen. Null
    // means that the dialog was never asked for.
    const ScriptedDialogManager::Shown* Dialog(std::int32_t sceneId) const
    {
        for (const auto& request : dialogs->Requests)
            if (request.SceneId == sceneId) return &request;
        return nullptr;
    }
    // The store decides which rows are searched: customizations are in `gameData`, cars and cards
    // in `account`.
    template <typename TRow>
    static std::shared_ptr<TRow> RowOf(const std::shared_ptr<EntityModel>& store, std::uint32_t id)
    {
        return store->GetElementById<TRow>(id);
    }

    // Null until a test loads the screen. Choose and Frames use it unchecked, so they need an
    // opened screen.
    GarageScreen* screen = nullptr;
};

TEST_F(GarageScreenTest, BelowTheTeamConfigurationsLevelTheGarageIsLockedUntilAProgressionRowReachesIt)
{
    struct Case
    {
        std::uint16_t Level;
        bool Locked;
    };
    // The limit itself, level 2, already unlocks.
    for (const Case& c : std::vector<Case>{{1, true}, {2, false}, {3, false}})
    {
        SCOPED_TRACE(c.Level);
        progression->player_level = c.Level;
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(screen->IsLocked(), c.Locked);
        EXPECT_EQ(engine.FindObjectOfType<garage::RacerViewer>() != nullptr, !c.Locked)
            << "no viewer while locked";
        engine.Scenes().UnloadSceneAsync(Scenes::GarageScreen);
        engine.StepFrames(3);
        // A viewer that outlived the screen would be found by the next round's lookup and by the
        // locked check after the loop.
        if (auto* viewer = engine.FindObjectOfType<garage::RacerViewer>())
            vexa::platform::GameObject::DestroyImmediate(&viewer->GetGameObject());
    }
    progression->player_level = 1;
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(screen->IsLocked());
    // Each row is stored before its signal, as the notification handling does.
    const auto arrive = [this](std::uint16_t level) {
        // A copy with only the level changed, so it has the id of the stored progression row.
        auto row = std::make_shared<ProgressionEntity>(*progression);
        row->player_level = level;
        account->AddOrUpdate(row);
        Root().Get<ProgressionNotificationSignal>()->Dispatch(row);
    };
    arrive(1);
    EXPECT_TRUE(screen->IsLocked()) << "a level still below";
    arrive(2);
    // The unlock is checked after one more frame, not straight after the signal.
    engine.StepFrames(1);
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_NE(engine.FindObjectOfType<garage::RacerViewer>(), nullptr);
    // A further row above the limit must not unlock again, which would leave two viewers.
    arrive(3);
    engine.StepFrames(1);
    EXPECT_EQ(engine.FindObjectsOfType<garage::RacerViewer>().size(), 1u) << "unlocked once";
}

TEST_F(GarageScreenTest, AnOwnedChoiceIsSavedAtOnceAndAnUnownedOneIsPreviewedPricedAndSavedAsZero)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(screen->IsBuyAllShown()) << "everything applied is owned";
    // Item 22 is the only unowned one on the car, so the total is its price, 60, and only the
    // pattern's frame, at position 3, is shown.
    Choose(static_cast<int>(garage::CustomizationSlot::Pattern), 22);
    EXPECT_TRUE(Saves().empty()) << "an unowned item is not saved";
    EXPECT_EQ(screen->CustomCar->customization_id_pattern, 22u) << "but previewed on the car";
    EXPECT_TRUE(screen->IsBuyAllShown());
    EXPECT_EQ(screen->TotalPrize, 60);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, false, true, false, false}));
    Choose(static_cast<int>(garage::CustomizationSlot::Trail), 31);
    ASSERT_EQ(Saves().size(), 1u) << "an owned item is saved at once";
    EXPECT_EQ(Saves()[0], (CallParameters{{"vehicle_id", 5},
                                          {"color_1_id", 11},
                                          {"color_2_id", 11},
                                          {"color_3_id", 11},
                                          {"pattern_id", 0},
                                          {"trail_id", 31},
                                          {"signal_horn_id", 41}}))
        << "with the unowned pattern as 0";
    // The first save has to be answered here. While it waits, the save made on leaving would be
    // kept back and the count below would stay at 1.
    remote->Complete(0);
    Choose(static_cast<int>(garage::CustomizationSlot::ColorTwo), 0);
    EXPECT_EQ(Saves().size(), 1u) << "a chooser closed without a choice changes nothing";
    HomeSignal<shell::ScreenChangedSignal>()->Dispatch(shell::HomeScreens::Main);
    ASSERT_EQ(Saves().size(), 2u) << "leaving the garage saves the car";
    // The pattern is still unowned, so it goes out as 0 again although the car on screen wears 22.
    EXPECT_EQ(Saves()[1]["pattern_id"], 0);
    EXPECT_EQ(Frames(), std::vector<bool>(6, false)) << "and hides the buy frames";
}

TEST_F(GarageScreenTest, TheChooserGetsTheCarBeingEditedAndTheSlot)
{
    ASSERT_NE(Open(), nullptr);
    // Tapped directly because Choose would close the chooser as well; this test only looks at what
    // it was opened with.
    Tap(screen->Slot(4));
    ASSERT_EQ(popups->Requests.size(), 1u);
    const auto* data = std::any_cast<garage::CustomChooserVo>(&popups->Requests[0].Data);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->customType, 4);
    ASSERT_NE(data->vehicle, nullptr);
    EXPECT_EQ(data->vehicle->id, 5u);
}

TEST_F(GarageScreenTest, ArrowsAndTogglesSwitchTheActiveCarWrappingAtTheEnds)
{
    struct Case
    {
        const char* Name;
        std::vector<const char*> Taps;
        std::uint32_t Active;
    };
    // The cars stand in id order 3, 5, 7 and each case starts on 5. Next twice goes 5, 7, 3 and
    // previous twice goes 5, 3, 7. The toggles pick by position, so the third leads to car 7, and
    // next from there wraps to 3.
    const std::vector<Case> cases{
        {"next", {"next"}, 7},        {"next on the last wraps to the first", {"next", "next"}, 3},
        {"previous", {"prev"}, 3},    {"previous on the first wraps to the last", {"prev", "prev"}, 7},
        {"toggle 1", {"toggle0"}, 3}, {"toggle 3, then next wraps", {"toggle2", "next"}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The case before left another car active in the account, so the start is set again.
        for (const auto& car : vexa::game::RowsOf<VehicleEntity>(account)) car->active = car->id == 5;
        ASSERT_NE(Open(), nullptr);
        for (const char* tap : c.Taps)
        {
            const std::string name = tap;
            if (name == "next") Tap(*screen->Parts().NextCar);
            if (name == "prev") Tap(*screen->Parts().PrevCar);
            if (name == "toggle0") Tap(*screen->Parts().CarToggleOne);
            if (name == "toggle2") Tap(*screen->Parts().CarToggleThree);
            // Each tap's save is answered before the next tap; otherwise the next switch's save
            // would be kept instead of sent. The size is read again on every pass because an
            // answer may send a further call.
            for (std::size_t index = 0; index < remote->Calls.size(); ++index)
                if (!remote->Calls[index].Answered) remote->Complete(index);
        }
        EXPECT_EQ(ActiveId(), c.Active);
        EXPECT_EQ(screen->CustomCar->id, c.Active) << "the car on screen";
        ASSERT_FALSE(Saves().empty());
        EXPECT_EQ(Saves().back()["vehicle_id"], c.Active) << "the switch is saved";
        EXPECT_EQ(Journal::Count("change car " + std::to_string(c.Active)), 1);
        engine.Scenes().UnloadSceneAsync(Scenes::GarageScreen);
        engine.StepFrames(3);
    }
}

TEST_F(GarageScreenTest, WithoutAnActiveCarOrACarBehindAToggleNothingSwitches)
{
    // Leaves the cars 5 and 7, so the third toggle has no car behind it and car 5 moves to the
    // first.
    account->Remove(*RowOf<VehicleEntity>(account, 3));
    ASSERT_NE(Open(), nullptr);
    Tap(*screen->Parts().CarToggleThree);
    EXPECT_EQ(ActiveId(), 5u);
    EXPECT_TRUE(remote->Calls.empty());
    EXPECT_EQ(Journal::Count("change car"), 0);
    // The tap must not leave the third toggle selected when nothing was switched.
    EXPECT_TRUE(screen->Parts().CarToggleOne->IsSelected()) << "the toggles show the car on screen again";
    EXPECT_FALSE(screen->Parts().CarToggleThree->IsSelected());
    // Changes the row without any signal, so the arrows have to look up the active car at the time
    // of the tap.
    RowOf<VehicleEntity>(account, 5)->active = false;
    for (auto* arrow : {screen->Parts().NextCar.Get(), screen->Parts().PrevCar.Get()}) Tap(*arrow);
    EXPECT_TRUE(remote->Calls.empty()) << "no active car to step from";
    EXPECT_EQ(ActiveId(), 0u);
}

TEST_F(GarageScreenTest, ArrowsShowTheFramesOfUnownedItemsAgainTogglesLeaveThemHiddenAPurchaseHidesItsOwn)
{
    // Car 3 wears the unowned colour 12; car 7 owns everything it wears.
    RowOf<VehicleEntity>(account, 7)->customization_id_color_3 = 12;
    ASSERT_NE(Open(), nullptr);
    // Steps from car 5 to car 3, which wears the unowned colour 12 in its first slot.
    Tap(*screen->Parts().PrevCar);
    EXPECT_EQ(Frames(), (std::vector<bool>{true, false, false, false, false, false})) << "after an arrow";
    // Car 7 has an unowned colour in its third slot, yet its frame stays hidden until the garage
    // is shown again below.
    Tap(*screen->Parts().CarToggleThree);
    EXPECT_EQ(Frames(), std::vector<bool>(6, false)) << "after a toggle";
    HomeSignal<shell::ScreenChangedSignal>()->Dispatch(shell::HomeScreens::Garage);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, true, false, false, false}))
        << "the garage shown again";
    // The balance equals the price of colour 12, the edge at which the purchase is still offered.
    bank->hard = 20;
    Tap(*screen->Slot(2).Parts().BuyButton);
    const ScriptedDialogManager::Shown* confirm = Dialog(Scenes::BuyWithAntimatterConfirmationDialog);
    ASSERT_NE(confirm, nullptr) << "antimatter exactly the price";
    const auto* info = std::any_cast<BuyWithAntimatterInfoVo>(
        &Home().Get<LoadModalVo>("BuyWithAntimatterConfirmationDialog")->Data);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Antimatter, 20);
    confirm->OnClose(true);
    // The purchase goes out although the saves from switching cars have not been answered:
    // purchases do not wait for saves.
    EXPECT_EQ(Purchases(), (std::vector<std::uint32_t>{12}));
    // The purchase is still unanswered at this point, so the frame is hidden when the player
    // confirms and not when the server answers.
    EXPECT_EQ(Frames(), std::vector<bool>(6, false)) << "after a purchase";
    EXPECT_FALSE(screen->IsBuyAllShown()) << "nothing left to buy";
}

TEST_F(GarageScreenTest, BuyAllBuysEachUnownedItemOnceAndSavesTheCarWithThemAfterwards)
{
    ASSERT_NE(Open(), nullptr);
    // Colour 12 costs 20 and horn 42 costs 25, so the total is 45. Both slots with colour 12 show
    // a frame although it is paid for once.
    Choose(0, 12);
    Choose(1, 12);
    Choose(static_cast<int>(garage::CustomizationSlot::Horn), 42);
    EXPECT_EQ(screen->TotalPrize, 45) << "colour 12 on two slots counts once";
    EXPECT_EQ(Frames(), (std::vector<bool>{true, true, false, false, false, true}));
    // One below the total: the insufficient dialog opens in place of the confirmation.
    bank->hard = 44;
    Tap(*screen->Parts().BtnBuyAll);
    EXPECT_NE(Dialog(Scenes::InsufficientAntimatterDialog), nullptr) << "one antimatter short";
    EXPECT_EQ(Dialog(Scenes::BuyWithAntimatterConfirmationDialog), nullptr);
    bank->hard = 45;
    Tap(*screen->Parts().BtnBuyAll);
    const ScriptedDialogManager::Shown* confirm = Dialog(Scenes::BuyWithAntimatterConfirmationDialog);
    ASSERT_NE(confirm, nullptr);
    confirm->OnClose(false);
    EXPECT_TRUE(Purchases().empty()) << "cancelled";
    // Closes the same recorded request a second time, now confirmed, which spares another tap on
    // buy-all.
    confirm->OnClose(true);
    EXPECT_EQ(Purchases(), (std::vector<std::uint32_t>{12, 42}));
    EXPECT_FALSE(screen->IsBuyAllShown());
    // The first purchase's rows arrive, then its answer: the car is saved with the item bought.
    Own(12);
    // The calls so far are 0 for colour 12 and 1 for horn 42, as previewing unowned items saved
    // nothing. This answer sends the first save as call 2.
    remote->Complete(0);
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(Saves()[0]["color_1_id"], 12);
    EXPECT_EQ(Saves()[0]["signal_horn_id"], 0) << "not bought yet";
    // The row has to arrive before the answer. The save holds only what is owned when it is made,
    // so in the other order the horn would be saved as 0.
    Own(42);
    remote->Complete(1);
    EXPECT_EQ(Saves().size(), 1u) << "the second save waits for the first";
    // Answers the first save, call 2, which lets the kept one go out.
    remote->Complete(2);
    ASSERT_EQ(Saves().size(), 2u);
    EXPECT_EQ(Saves()[1]["signal_horn_id"], 42) << "the last save holds both items";
    EXPECT_EQ(Saves()[1]["color_2_id"], 12);
}

TEST_F(GarageScreenTest, WithoutAnActiveCarOrItsCardsTheGarageShowsEmptySlotsAndTilesAndSavesNothing)
{
    // Clears all cars before opening, so the screen never has a car to show.
    for (const auto& car : vexa::game::RowsOf<VehicleEntity>(account)) car->active = false;
    ASSERT_NE(Open(), nullptr);
    for (int slot = 0; slot < garage::GarageRules::SlotCount; ++slot)
        EXPECT_EQ(screen->Slot(slot).GetCustomizationEntity(), nullptr) << slot;
    for (auto* tile : screen->CardTiles()) EXPECT_FALSE(tile->GetGameObject().ActiveSelf());
    // The slot still opens its chooser without a car, as Choose checks, but an owned item chosen
    // there has no car to go on.
    Choose(0, 11);
    HomeSignal<shell::ScreenChangedSignal>()->Dispatch(shell::HomeScreens::Main);
    EXPECT_TRUE(Saves().empty()) << "no car to save";
    engine.Scenes().UnloadSceneAsync(Scenes::GarageScreen);
    engine.StepFrames(3);
    RowOf<VehicleEntity>(account, 5)->active = true;
    // Only the row of one card goes, so the other two tiles show that a missing card hides its own
    // tile and not the whole set.
    account->Remove(*RowOf<CollectionCardEntity>(account, 52));
    ASSERT_NE(Open(), nullptr);
    const auto tiles = screen->CardTiles();
    EXPECT_TRUE(tiles[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tiles[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tiles[2]->GetGameObject().ActiveSelf()) << "the hull card is not in the account";
}

TEST_F(GarageScreenTest, TheGarageAndHornTutorialsOpenWhileTheirStepsAreLeft)
{
    auto tutorial = std::make_shared<TutorialEntity>();
    tutorial->id = 42;
    // A set bit marks a step that is still left, so both tutorials are due here.
    tutorial->progress = static_cast<std::int32_t>(TutorialSteps::Garage) |
                         static_cast<std::int32_t>(TutorialSteps::SignalHorn);
    account->AddOrUpdate(tutorial);
    // Loaded without Open, which would clear the journal and with it the overlay shown while the
    // screen loads.
    screen = Load<GarageScreen>(Scenes::GarageScreen);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Journal::Count("overlay Show 95"), 1);
    Tap(screen->Slot(static_cast<int>(garage::CustomizationSlot::Horn)));
    EXPECT_EQ(Journal::Count("overlay Show 97"), 1);
    // With both bits cleared, neither a tap on the horn slot nor a return to the garage may show
    // an overlay again, so both counts stay at 1.
    tutorial->progress = 0;
    Tap(screen->Slot(static_cast<int>(garage::CustomizationSlot::Horn)));
    HomeSignal<shell::ScreenChangedSignal>()->Dispatch(shell::HomeScreens::Garage);
    EXPECT_EQ(Journal::Count("overlay Show 97"), 1);
    EXPECT_EQ(Journal::Count("overlay Show 95"), 1);
}

TEST_F(GarageScreenTest, AHornTilePlaysOnlyAShippedHorn)
{
    ASSERT_NE(Open(), nullptr);
    // The chooser is the real popup here, loaded as the popup manager would.
    Tap(screen->Slot(static_cast<int>(garage::CustomizationSlot::Horn)));
    auto* chooser = Load<garage::CarCustomizationChooserPopup>(Scenes::CarCustomizationChooserPopup);
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->Tiles().size(), 2u);
    const auto played = [this] { return sound->Events().size(); };
    // Compares with the count so far, because opening the screen and tapping the slot may have
    // played sounds already.
    const std::size_t before = played();
    Tap(*chooser->Tiles()[0]);
    EXPECT_EQ(played(), before + 1) << "sfx_signal_horn_classic";
    // A clip that is not shipped must be skipped without stopping the choice: the sound count
    // stays, but the tile's item becomes the chosen one.
    Tap(*chooser->Tiles()[1]);
    EXPECT_EQ(played(), before + 1) << "an item naming another clip plays nothing";
    EXPECT_EQ(chooser->Chosen()->id, 42u) << "but is chosen";
    // The lock follows ownership: horn 41 is owned and 42 is not, and a locked tile can still be
    // chosen for a preview.
    EXPECT_TRUE(chooser->Tiles()[0]->IsLocked() == false);
    EXPECT_TRUE(chooser->Tiles()[1]->IsLocked());
}

}  // namespace
}  // namespace vexa::game::home::testing
