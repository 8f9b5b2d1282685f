// The client as shipped against the local game server: after the login the home view loads, the tabs move
// the pager and each screen scene loads once.

#include "runner/LoopbackClientTest.h"

#include "app/modals/ConfirmationDialog.h"
#include "data/ApplicationState.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeView.h"
#include "home/shell/MainScreen.h"
#include "home/shell/info/RaceRewardLimitationsInfoDialog.h"
#include "home/shell/tutorial/TutorialChangeDisplayNameOverlay.h"
#include "home/shell/matchmaking/MatchmakingOverlay.h"
#include "home/shell/ServerUpdateInfoView.h"
#include "home/shell/ViewController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
// The tests start the client against a scripted server, use the home view as a player would, and
// check the requests sent, the scene lines in the log and the state of the buttons. SetUp() loads
// a default scenario; a test that needs another loads it before StartClient(), which also creates
// the driver that taps objects by their path. Most then wait in RunUntilHomeView() before they
// look for a screen. Raw pointers found in the scene hold only while their object lives, so a
// closing overlay is watched through a handle or looked up again.
class HomeShellEndToEndTest : public testing::LoopbackClientTest
{
protected:
    void SetUp() override
    {
        LoopbackClientTest::SetUp();
        LoadScenario("home_shell.json");
    }
    // The base start comes first, because the driver is built on the engine and needs it to exist.
    void StartClient()
    {
        LoopbackClientTest::StartClient();
        driver = std::make_unique<vexa::platform::UiDriver>(*engine);
    }

    // Login, Home and the home view with the main screen loaded.
    bool RunUntilHomeView()
    {
        // The main screen must have been loaded exactly once. After a second Home load this would
        // stay false, so the last test waits for a count of 2 itself.
        return RunUntil([this] {
            return ApplicationState::ActiveContext == ContextType::Home &&
                   engine->FindObjectOfType<home::shell::HomeView>() != nullptr &&
                   LogLinesContaining("scene    loaded MainScreen (7)") == 1;
        });
    }
    // Used in failure messages, to show how far the loading got.
    std::vector<std::string> SceneLines() { return LinesContaining("scene"); }

    // Returns false when the view or the tab is missing. It does not run the engine after the tap,
    // so the caller has to do that before it checks the effect.
    bool TapTab(home::shell::HomeScreens screen)
    {
        auto* view = engine->FindObjectOfType<home::shell::HomeView>();
        if (view == nullptr || view->Tab(static_cast<int>(screen)) == nullptr) return false;
        return driver->Tap(view->Tab(static_cast<int>(screen))->GetGameObject().Path());
    }
};

TEST_F(HomeShellEndToEndTest, TheLoginLeadsToTheHomeViewAndTheTabsLoadEachScreenOnce)
{
    StartClient();
    ASSERT_TRUE(RunUntilHomeView()) << ::testing::PrintToString(SceneLines());
    auto* placeholder = engine->FindObjectOfType<home::shell::ViewController>();
    ASSERT_NE(placeholder, nullptr);
    // The home view has to hang below the view controller's object, under the name of its scene.
    EXPECT_NE(placeholder->GetGameObject().FindChild(Scenes::NameOf(Scenes::HomeView)), nullptr);

    using home::shell::HomeScreens;
    // Shop and Team come twice, so a screen that is loaded again on a return visit would show up
    // as a count of 2 below.
    for (HomeScreens screen : {HomeScreens::Shop, HomeScreens::Collection, HomeScreens::Garage,
                               HomeScreens::Team, HomeScreens::Main, HomeScreens::Shop, HomeScreens::Team})
    {
        SCOPED_TRACE(static_cast<int>(screen));
        ASSERT_TRUE(TapTab(screen));
        ASSERT_TRUE(RunFor(1.0));
        // The current tab cannot be tapped again, so a tab that is no longer interactable shows
        // that the pager has moved to it.
        EXPECT_FALSE(engine->FindObjectOfType<home::shell::HomeView>()
                         ->Tab(static_cast<int>(screen))
                         ->IsInteractable())
            << "the tapped tab is the current one";
    }
    // The loop relies on the screen scenes having consecutive numbers. Each expected line has the
    // form of the one for the main screen, "loaded MainScreen (7)".
    for (int scene = Scenes::ShopScreen; scene <= Scenes::TeamScreen; ++scene)
        EXPECT_EQ(LogLinesContaining("scene    loaded " + std::string(Scenes::NameOf(scene)) + " (" +
                                     std::to_string(scene) + ")"),
                  1u)
            << Scenes::NameOf(scene);
    EXPECT_EQ(LogLinesContaining("scene    loaded HomeView (10)"), 1u);
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(HomeShellEndToEndTest, TheRaceButtonStartsMatchmakingAndCancelEndsItAfterItsLock)
{
    StartClient();
    ASSERT_TRUE(RunUntilHomeView());
    auto* screen = engine->FindObjectOfType<home::shell::MainScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(driver->Tap(screen->BattleButton()->GetGameObject().Path()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/race/startMatchmaking/") == 1; }));
    home::shell::MatchmakingOverlay* overlay = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (overlay = engine->FindObjectOfType<home::shell::MatchmakingOverlay>()) != nullptr; }));
    const vexa::platform::Handle<vexa::platform::GameObject> overlayObject(&overlay->GetGameObject());
    // The path is copied while the overlay exists and serves for both taps.
    const std::string cancel = overlay->CancelButton()->GetGameObject().Path();
    // This tap comes while the button is still locked and must have no effect.
    ASSERT_TRUE(driver->Tap(cancel));
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(CountOf("/race/cancelMatchmaking/"), 0u) << "cancel is locked for 1.5 s";
    // Together with the half second before, 1.7 s have passed, which is beyond the lock of 1.5 s,
    // so the next tap counts.
    ASSERT_TRUE(RunFor(1.2));
    ASSERT_TRUE(driver->Tap(cancel));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/race/cancelMatchmaking/") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return !overlayObject; })) << "the overlay closes";
    EXPECT_TRUE(screen->BattleButton()->IsInteractable()) << "the race button is back";
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(HomeShellEndToEndTest, ARefusedMatchmakingClosesTheOverlayAndGivesTheRaceButtonBack)
{
    // Replaces the scenario from SetUp(), and has to do so before the client logs in.
    LoadScenario("home_matchmaking_refused.json");
    StartClient();
    ASSERT_TRUE(RunUntilHomeView());
    auto* screen = engine->FindObjectOfType<home::shell::MainScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(driver->Tap(screen->BattleButton()->GetGameObject().Path()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/race/startMatchmaking/") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return screen->BattleButton()->IsInteractable(); }));
    // One more second gives the overlay time to close before the test looks for it.
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_EQ(engine->FindObjectOfType<home::shell::MatchmakingOverlay>(), nullptr);
}

TEST_F(HomeShellEndToEndTest, AtRewardLevelZeroTheRaceButtonAsksForATrainingRaceAndARefusalGivesItBack)
{
    LoadScenario("home_training_race.json");
    StartClient();
    ASSERT_TRUE(RunUntilHomeView());
    auto* screen = engine->FindObjectOfType<home::shell::MainScreen>();
    ASSERT_NE(screen, nullptr);
    // The path is kept because the same button is tapped twice, first for the refused request and
    // then for the accepted one.
    const std::string battle = screen->BattleButton()->GetGameObject().Path();
    ASSERT_TRUE(driver->Tap(battle));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/race/startTrainingRace/") == 1; }));
    // The button must be usable again before the second tap, or that tap would send nothing.
    ASSERT_TRUE(RunUntil([&] { return screen->BattleButton()->IsInteractable(); }))
        << "the refused request gives the button back";

    ASSERT_TRUE(driver->Tap(battle));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/race/startTrainingRace/") == 2; }));
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_FALSE(screen->BattleButton()->IsInteractable()) << "an accepted request waits for its race";
    // Both requests, the refused and the accepted one, must carry the same body. The count of 2
    // above makes sure that the loop has something to check.
    for (const auto& request : server.Requests())
    {
        if (request.path != "/race/startTrainingRace/") continue;
        EXPECT_EQ(nlohmann::json::parse(request.body)["body"],
                  (nlohmann::json{{"params", {{"racetrack_id", 0}}}}));
    }
    EXPECT_EQ(CountOf("/race/startMatchmaking/"), 0u) << "no matchmaking without a league";
    EXPECT_EQ(engine->FindObjectOfType<home::shell::MatchmakingOverlay>(), nullptr);
}

TEST_F(HomeShellEndToEndTest, TheNameChoiceCancelledAndTheRewardLimitationNoticeLeadOnToTheRace)
{
    // All normal toolbox slots full and the name choice of the tutorial (overlay 92) still to come.
    LoadScenario("home_reward_limitation.json");
    StartClient();
    ASSERT_TRUE(RunUntilHomeView());
    home::shell::TutorialChangeDisplayNameOverlay* nameChoice = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (nameChoice = engine->FindObjectOfType<home::shell::TutorialChangeDisplayNameOverlay>()) !=
               nullptr;
    })) << ::testing::PrintToString(Warnings());
    ASSERT_TRUE(driver->Tap(nameChoice->CancelButton().GetGameObject().Path()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/misc/progressTutorial/") == 1; }));
    // Cancelling the name choice still reports the step as done, with its flag 9.
    EXPECT_EQ(nlohmann::json::parse(RequestsTo("/misc/progressTutorial/")[0].body)["body"],
              (nlohmann::json{{"params", {{"bit_field", 9}}}}));
    // The overlay has to be gone before the race button is tapped.
    ASSERT_TRUE(RunUntil([this] {
        return engine->FindObjectOfType<home::shell::TutorialChangeDisplayNameOverlay>() == nullptr;
    }));

    // The notice comes before the race; its race button starts matchmaking.
    auto* screen = engine->FindObjectOfType<home::shell::MainScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(driver->Tap(screen->BattleButton()->GetGameObject().Path()));
    home::shell::RaceRewardLimitationsInfoDialog* notice = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (notice = engine->FindObjectOfType<home::shell::RaceRewardLimitationsInfoDialog>()) != nullptr;
    }));
    // The notice alone must not start matchmaking; that is left to its own race button.
    EXPECT_EQ(CountOf("/race/startMatchmaking/"), 0u);
    ASSERT_TRUE(RunFor(0.5));
    ASSERT_TRUE(driver->Tap(notice->StartBattleButton().GetGameObject().Path()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/race/startMatchmaking/") == 1; }));
    home::shell::MatchmakingOverlay* overlay = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (overlay = engine->FindObjectOfType<home::shell::MatchmakingOverlay>()) != nullptr; }));
    const vexa::platform::Handle<vexa::platform::GameObject> overlayObject(&overlay->GetGameObject());
    // 1.7 s is past the 1.5 s for which the cancel button is locked, so a single tap is enough
    // here.
    ASSERT_TRUE(RunFor(1.7));
    ASSERT_TRUE(driver->Tap(overlay->CancelButton()->GetGameObject().Path()));
    // Both must hold: the overlay object is destroyed and the race button can be used again.
    ASSERT_TRUE(RunUntil([&] { return !overlayObject && screen->BattleButton()->IsInteractable(); }));

    // No dialog is left open: the back key asks whether to leave the game.
    driver->PressBack();
    modals::ConfirmationDialog* question = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (question = engine->FindObjectOfType<modals::ConfirmationDialog>()) != nullptr; }));
    auto* title = question->GetGameObject().FindChild("Content")->FindChild("TxtTitle");
    ASSERT_NE(title, nullptr);
    // The expected title comes from the translator, so the test does not depend on the wording of
    // the label.
    EXPECT_EQ(title->GetComponent<vexa::platform::Text>()->GetText(),
              Translator::ToUpper(Translator::GetTranslation("label_exit_game")));
    EXPECT_EQ(LogLinesContaining("has no content"), 0u) << ::testing::PrintToString(Warnings());
}

TEST_F(HomeShellEndToEndTest, ARewardLeftUncollectedIsCollectedFromHomeAndHomeIsUsableAfter)
{
    LoadScenario("home_uncollected_reward.json");
    StartClient();
    // This waits for the result overlay and not for the home view, because the uncollected reward
    // is shown first.
    ASSERT_TRUE(RunUntil([this] {
        return LogLinesContaining("scene    loaded WinnerRaceResultOverlay (63)") == 1;
    })) << ::testing::PrintToString(SceneLines());
    EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Home);
    // The tap itself is the condition: it is tried again until the button is there and takes it.
    ASSERT_TRUE(RunUntil([this] { return TapNamed("BtnCollect"); }));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/race/collectRaceReward/") == 1; }));
    ASSERT_TRUE(RunUntil(
        [this] { return LogLinesContaining("scene    unloaded WinnerRaceResultOverlay (63)") == 1; }));
    EXPECT_EQ(LogLinesContaining("reward   collected"), 1u);

    // The home view is awaited only after the overlay's scene has been unloaded.
    ASSERT_TRUE(RunUntilHomeView());
    auto* screen = engine->FindObjectOfType<home::shell::MainScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(driver->Tap(screen->BattleButton()->GetGameObject().Path())) << "the home view is back";
    ASSERT_TRUE(RunUntil([this] { return CountOf("/race/startMatchmaking/") == 1; }));
    // Counted again after the return to Home, so that a reward collected a second time would be
    // noticed.
    EXPECT_EQ(CountOf("/race/collectRaceReward/"), 1u);
    EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Home);
}

TEST_F(HomeShellEndToEndTest, ABeforeUpdateStatusShowsTheServerNoticeWithItsTime)
{
    // The start is 14:05 UTC; the device is two hours ahead of it.
    const testing::ScopedTimeZone zone("UTC-2");
    LoadScenario("home_update_notice.json");
    StartClient();
    ASSERT_TRUE(RunUntilHomeView());
    auto* notice = engine->FindObjectOfType<home::shell::ServerUpdateInfoView>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsVisible());
    // In the POSIX notation the sign is reversed, so "UTC-2" is two hours ahead of UTC: 14:05
    // becomes 16:05, shown as 4:05 PM.
    EXPECT_EQ(notice->InfoText(),
              "A server update is planned for 5/1/2026 at 4:05 PM. The game will be unavailable for "
              "about 45 minutes.");

    // The live state arrives as a server notification, with nothing tapped, and the open notice
    // has to follow it.
    server.QueueNotification({{"Zentravox", {{{"id", 1}, {"state", "live"}, {"races_active", true}}}}});
    ASSERT_TRUE(RunUntil([&] { return !notice->IsVisible(); })) << "a live state hides it at once";
}

// A player fresh from the tutorial races: the toolbox step, then the congratulations, whose OK reports its
// flag; the name choice sends the name, a refused one leaves it open, an accepted one logs in anew.
TEST_F(HomeShellEndToEndTest, TheHomeTutorialStepsOpenInTurnAndTheNameChoiceLogsInAnew)
{
    LoadScenario("home_tutorial.json");
    StartClient();
    ASSERT_TRUE(RunUntilHomeView());
    // Gives the path of an overlay's OK button. If it is missing, the result is a text such as
    // "<no TutorialCompleteOverlay>", so the tap fails and the name is there to read.
    const auto okOf = [](std::string_view overlay) {
        auto* root = vexa::platform::GameObject::Find(overlay);
        auto* ok = root != nullptr ? root->FindChild("ContMessage/BtnOk") : nullptr;
        return ok != nullptr ? ok->Path() : std::string("<no ") + std::string(overlay) + ">";
    };
    ASSERT_TRUE(RunUntil([] {
        return vexa::platform::GameObject::Find("TutorialHomeStepTwoOverlay") != nullptr;
    })) << ::testing::PrintToString(Warnings());
    // The overlay gets half a second to open before its button is tapped.
    ASSERT_TRUE(RunFor(0.5));
    ASSERT_TRUE(driver->Tap(okOf("TutorialHomeStepTwoOverlay")));
    ASSERT_TRUE(
        RunUntil([] { return vexa::platform::GameObject::Find("TutorialCompleteOverlay") != nullptr; }));
    EXPECT_EQ(CountOf("/misc/progressTutorial/"), 0u) << "the toolbox step reports nothing";
    ASSERT_TRUE(RunFor(0.5));
    ASSERT_TRUE(driver->Tap(okOf("TutorialCompleteOverlay")));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/misc/progressTutorial/") == 1; }));
    // The flag is reported by its bit position: 8 stands for the progress value 256, which the
    // last test uses to open this same step.
    EXPECT_EQ(nlohmann::json::parse(RequestsTo("/misc/progressTutorial/")[0].body)["body"],
              (nlohmann::json{{"params", {{"bit_field", 8}}}}));

    home::shell::TutorialChangeDisplayNameOverlay* nameChoice = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (nameChoice = engine->FindObjectOfType<home::shell::TutorialChangeDisplayNameOverlay>()) !=
               nullptr;
    }));
    ASSERT_TRUE(driver->Type(nameChoice->Input().GetGameObject().Path(), "New Racer"));
    // The text is typed over several frames, so the name is read only when the driver has
    // finished.
    ASSERT_TRUE(RunUntil([&] { return !driver->IsBusy(); }));
    // The field drops the space, so "New Racer" becomes "NewRacer", and that is what is sent
    // below.
    EXPECT_EQ(nameChoice->DisplayName(), "NewRacer");
    ASSERT_TRUE(driver->Tap(nameChoice->SubmitButton().GetGameObject().Path()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/account/changeDisplayName/") == 1; }));
    ASSERT_TRUE(RunFor(0.5));
    // The first answer is a refusal. The overlay must stay, and the login count of 1 shows that
    // nothing was restarted.
    EXPECT_NE(engine->FindObjectOfType<home::shell::TutorialChangeDisplayNameOverlay>(), nullptr)
        << "a refused name leaves the choice open";
    EXPECT_EQ(CountOf("/account/init/"), 1u);
    // The same name is sent again without typing, since the field of the open overlay still holds
    // it. This time the server accepts it.
    ASSERT_TRUE(driver->Tap(nameChoice->SubmitButton().GetGameObject().Path()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/account/init/") == 2; }))
        << "an accepted name logs in anew";
    // Index 1 is the second request, the accepted one.
    EXPECT_EQ(nlohmann::json::parse(RequestsTo("/account/changeDisplayName/")[1].body)["body"],
              (nlohmann::json{{"params", {{"display_name", "NewRacer"}}}}));
}

// Closed, the reward-limitation notice gives the race button back and starts nothing.
TEST_F(HomeShellEndToEndTest, TheRewardLimitationNoticeClosedGivesTheRaceButtonBack)
{
    auto scenario = ScenarioJson("home_reward_limitation.json");
    // With progress 0 the tutorial's name choice does not open, so the race button can be tapped
    // straight away.
    scenario["replies"]["/account/init"]["notification"]["Tutorial"][0]["progress"] = 0;
    server.LoadScenarioText(scenario.dump());
    StartClient();
    ASSERT_TRUE(RunUntilHomeView());
    auto* screen = engine->FindObjectOfType<home::shell::MainScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunFor(0.5));
    ASSERT_TRUE(driver->Tap(screen->BattleButton()->GetGameObject().Path()));
    home::shell::RaceRewardLimitationsInfoDialog* notice = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (notice = engine->FindObjectOfType<home::shell::RaceRewardLimitationsInfoDialog>()) != nullptr;
    }));
    EXPECT_FALSE(screen->BattleButton()->IsInteractable()) << "the notice holds the race button";
    ASSERT_TRUE(RunFor(0.5));
    auto* close = notice->GetGameObject().FindChild("Content/BtnClose");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(driver->Tap(close->Path()));
    // The notice has to be gone and the button usable at the same time.
    ASSERT_TRUE(RunUntil([&] {
        return engine->FindObjectOfType<home::shell::RaceRewardLimitationsInfoDialog>() == nullptr &&
               screen->BattleButton()->IsInteractable();
    }));
    // Half a second is left for a matchmaking request that closing the notice might have set off.
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(CountOf("/race/startMatchmaking/"), 0u);
}

// The congratulations step holds the header's reward animations back while it is open; a context switch
// that takes it away lets them play again.
TEST_F(HomeShellEndToEndTest, AfterAContextSwitchTakesAnOpenStepAwayARewardStillAnimates)
{
    auto scenario = ScenarioJson("home_tutorial.json");
    // The login must not open the step yet, so its progress is cleared. The scenario's own
    // notifications are removed too, which leaves the rows queued below as the only ones that
    // change the state.
    scenario["replies"]["/account/init"]["notification"]["Tutorial"][0]["progress"] = 0;
    scenario.erase("notifications");
    server.LoadScenarioText(scenario.dump());
    StartClient();
    ASSERT_TRUE(RunUntilHomeView());
    // The step comes with a later tutorial row, once the header stands.
    server.QueueNotification({{"Tutorial", {{{"id", 42}, {"progress", 256}, {"races", 4}}}}});
    // 256 is 1 shifted left by 8, the flag that the congratulations step reports, so this row
    // opens it.
    ASSERT_TRUE(
        RunUntil([] { return vexa::platform::GameObject::Find("TutorialCompleteOverlay") != nullptr; }));
    auto& root = vexa::platform::Context::Root()->GetInjector();
    std::vector<UiAnimationTypes> animated;
    // The listener records each animation type in the vector by reference, which is why the vector
    // is declared before the connection.
    const vexa::platform::SignalConnection onAnimation = root.Get<UiAnimationSignal>()->AddListener(
        [&animated](UiAnimationTypes type, const std::shared_ptr<Entity>&, const std::shared_ptr<Entity>&) {
            animated.push_back(type);
        });
    // Looks through everything recorded so far, so it stays true once the bank has been animated.
    const auto bankAnimated = [&animated] {
        return std::find(animated.begin(), animated.end(), UiAnimationTypes::Bank) != animated.end();
    };
    // The server clears the step meanwhile, so that the next Home opens none, and the bank changes.
    server.QueueNotification({{"Tutorial", {{{"id", 42}, {"progress", 0}, {"races", 4}}}},
                              {"Bank", {{{"id", 42}, {"soft", 250}, {"hard", 5}}}}});
    const auto account = root.Get<IEntityModel>(ModelTypes::Account);
    // Waits until the new bank row has reached the model. Without this, the missing animation
    // below could simply mean that the reply had not arrived. The element is checked for null
    // before its value is read.
    ASSERT_TRUE(RunUntil([&] {
        const auto bank = account->GetElement<BankEntity>();
        return bank != nullptr && bank->soft == 250;
    }));
    // Two seconds give the animation time to play if the open step did not hold it back.
    ASSERT_TRUE(RunFor(2.0));
    EXPECT_FALSE(bankAnimated()) << "the open step holds it back";

    root.Get<SwitchContextSignal>()->Dispatch(Scenes::Home);
    // The main screen's second load marks the new Home. RunUntilHomeView() cannot be used here, as
    // it asks for exactly one load.
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("scene    loaded MainScreen (7)") == 2; }));
    EXPECT_EQ(vexa::platform::GameObject::Find("TutorialCompleteOverlay"), nullptr);
    // The bank change from before the switch, or its repeat, has to be animated now. The text is
    // shown if the hold was not lifted together with the step.
    ASSERT_TRUE(RunUntil(bankAnimated)) << "the step's block outlived it";
}

}  // namespace
}  // namespace vexa::game
