/*
 * Opens the Home view over probe screens and checks which tab is current, which tabs are enabled,
 * and which toolboxes, dialogs and overlays come up. Rows that should count at opening go into the
 * account store before Enter, which starts Home, connects listeners and only then builds the
 * placeholder. After that a test clicks tabs or dispatches a notification signal from the root
 * context. Listeners, probes and the scripted overlay manager write to one static Journal, so its
 * lines are cleared before a step whose own effect is to be counted.
 */
#include "home/shell/HomeTestContext.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "home/shell/HomeMediator.h"
#include "home/shell/HomeScenes.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeView.h"
#include "home/shell/ViewControllerMediator.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/PointerEventData.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{
using vexa::game::testing::SceneProbe;
using vexa::platform::GameObject;

// The Home scene as the client builds it: the placeholder loads the home view, whose pager loads the
// screens; the screens are probes that note each load.
class HomeNavigationTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        // Has to be set before StartMain, which copies the function into its own binding lambda; a
        // later assignment would bind nothing.
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<UserConfigNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<TutorialNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ToolboxSlotNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<SeasonParticipationNotificationSignal>().ToSingleton().CrossContext();
        };
        StartMain();
        shell::HomeScenes::Register(engine.Scenes());
        for (int scene = Scenes::ShopScreen; scene <= Scenes::TeamScreen; ++scene)
            engine.Scenes().RegisterScene(scene, std::string(Scenes::NameOf(scene)),
                                          [](vexa::platform::Scene& s) {
                                              GameObject& root = *GameObject::CreateInScene("Screen", s);
                                              root.AddComponent<vexa::platform::RectTransform>();
                                              root.AddComponent<SceneProbe>();
                                          });
    }

    void Enter()
    {
        StartHome();
        // The number in the line is the enum value of the screen, which matches the tab index:
        // "screen 2" is Main.
        connections.push_back(
            Home().Get<shell::ScreenChangedSignal>()->AddListener([](shell::HomeScreens screen) {
                Journal::Add("screen " + std::to_string(static_cast<int>(screen)));
            }));
        connections.push_back(
            Home().Get<shell::OpenToolboxSignal>()->AddListener([](std::uint32_t id, bool, std::int32_t) {
                Journal::Add("open toolbox " + std::to_string(id));
            }));
        // The placeholder comes once the listeners are there, as the Home scene's own objects would.
        shell::HomeScenes::BuildHomePlaceholder(*home->ContextViewObject());
        // The view and its first screen load over several frames, so the search for the view has
        // to wait until these have run.
        engine.StepFrames(10);
        view = engine.FindObjectOfType<shell::HomeView>();
        ASSERT_NE(view, nullptr);
    }

    // Calls the tab's pointer handler directly, without any hit test. A locked or current tab
    // therefore receives the click too, and ignoring it is up to the tab.
    void Click(int tab)
    {
        vexa::platform::PointerEventData data;
        view->Tab(tab)->OnPointerClick(data);
    }

    // Callers fill in the returned row after it is stored, which works only while the store keeps
    // this very object. They do so before Enter, so that the values are there when Home registers.
    std::shared_ptr<UserConfigEntity> Config()
    {
        auto config = std::make_shared<UserConfigEntity>();
        config->id = 42;
        account->AddOrUpdate(config);
        return config;
    }

    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    shell::HomeView* view = nullptr;
};

TEST_F(HomeNavigationTest, TheHomeViewOpensOnMainAndEachTabLoadsItsScreenOnce)
{
    Enter();
    EXPECT_EQ(Journal::Count("loaded MainScreen"), 1);
    EXPECT_EQ(Journal::Count("screen 2"), 1);
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_EQ(view->Tab(tab)->IsInteractable(), tab != 2) << "the current tab is not interactable";

    // The view starts on tab 2 and no entry repeats the one before it, so each click must change
    // the screen. Tabs 0 and 4 come up twice, which shows that going back to a loaded screen does
    // not load it again.
    const std::vector<int> visits{0, 1, 3, 4, 2, 0, 4};
    for (int tab : visits)
    {
        SCOPED_TRACE(tab);
        Journal::Lines.clear();
        Click(tab);
        // Gives the screen change time to finish before the tab's state is read.
        engine.AdvanceSeconds(1.0);
        EXPECT_EQ(Journal::Count("screen " + std::to_string(tab)), 1) << "one screen change per click";
        EXPECT_FALSE(view->Tab(tab)->IsInteractable());
    }
    Journal::Lines.clear();
    Click(4);
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(Journal::Contains("screen 4")) << "the current tab does not react";
    for (int scene = Scenes::ShopScreen; scene <= Scenes::TeamScreen; ++scene)
        EXPECT_EQ(Journal::Count("loaded " + std::string(Scenes::NameOf(scene))), 0)
            << "no screen loads twice";
    // Eight clicks have been made by now, and still there is one probe for each of the five
    // screens.
    EXPECT_EQ(engine.FindObjectsOfType<SceneProbe>().size(), 5u) << "every screen loaded once";
}

TEST_F(HomeNavigationTest, AnOpenRematchWindowLoadsTheRematchViewAndLocksTheTabsToTheCollection)
{
    // The manual server clock begins at Start() and moves with engine time, so after the few
    // frames of Enter this moment is still ahead.
    Config()->RematchStartTime = ManualServerModel::Start() + TimeSpan::FromSeconds(30);
    Enter();
    auto* placeholder = engine.FindObjectOfType<shell::ViewController>();
    ASSERT_NE(placeholder, nullptr);
    // The rematch view is expected as a child of the placeholder, under its scene name.
    EXPECT_NE(placeholder->GetGameObject().FindChild(Scenes::NameOf(Scenes::RematchView)), nullptr);
    for (int tab = 0; tab < 5; ++tab) EXPECT_EQ(view->Tab(tab)->Enabled(), tab == 1);
}

TEST_F(HomeNavigationTest, AnOwnPendingChallengeLocksToTheTeamTabAndSkipsTheQuestOnboarding)
{
    Config()->challenged_user->id = 7;
    auto tutorial = std::make_shared<TutorialEntity>();
    tutorial->id = 42;
    // Progress is a bit mask, here with a single flag set. On Main this step could bring up an
    // overlay, so the lock to the team tab is what the test sets against it.
    tutorial->progress = static_cast<std::int32_t>(TutorialSteps::QuestOnboardingAfterWonRace);
    account->AddOrUpdate(tutorial);
    Enter();
    EXPECT_EQ(Journal::Count("screen 2"), 1) << "the pager still opens on Main";
    // The lock is separate from the opening screen: Main is shown while tab 4 alone is enabled.
    for (int tab = 0; tab < 5; ++tab) EXPECT_EQ(view->Tab(tab)->Enabled(), tab == 4);
    EXPECT_FALSE(Journal::Contains("overlay Show")) << "off Main at registration: no quest onboarding";
    Journal::Lines.clear();
    Click(0);
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(Journal::Contains("screen 0")) << "a locked tab is deaf";
}

TEST_F(HomeNavigationTest, TheTutorialRuleTakesTheFirstStepThatHolds)
{
    // One call of the rule: the progress mask, the screen the player is on and the overlay scene
    // expected, where 0 means no overlay.
    struct Case
    {
        std::int32_t progress;
        shell::HomeScreens screen;
        std::int32_t overlay;
    };
    using enum TutorialSteps;
    // Joins the flags with a bitwise or, since a player can have several steps set at once.
    const auto bits = [](std::initializer_list<TutorialSteps> steps) {
        std::int32_t mask = 0;
        for (auto step : steps) mask |= static_cast<std::int32_t>(step);
        return mask;
    };
    // Order decides when two flags are set: Congratulations goes before ChooseName, and Home2
    // before Congratulations. The screen matters for some steps only: ChooseName shows even on
    // Shop, while QuestOnboardingAfterWonRace gives 0 on Team. Upgrade gives 0 even on Main.
    const std::vector<Case> cases{
        {bits({Congratulations, ChooseName}), shell::HomeScreens::Main, Scenes::TutorialCompleteOverlay},
        {bits({Home2, Congratulations}), shell::HomeScreens::Team, Scenes::TutorialHomeStepTwoOverlay},
        {bits({ChooseName}), shell::HomeScreens::Shop, Scenes::TutorialChangeDisplayNameOverlay},
        {bits({QuestOnboardingAfterWonRace}), shell::HomeScreens::Team, 0},
        {bits({QuestOnboardingAfterWonRace, QuestOnboardingTrophiesReached}), shell::HomeScreens::Main,
         Scenes::TutorialQuestOnBoardingTrophiesReached},
        {bits({QuestOnboardingAfterFirstRaceQuestLose}), shell::HomeScreens::Main,
         Scenes::TutorialQuestOnboardingAfterFirstRaceLose},
        {bits({Upgrade}), shell::HomeScreens::Main, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(shell::HomeMediator::TutorialOverlayFor(c.progress, c.screen), c.overlay);
    }
}

TEST_F(HomeNavigationTest, UnlockedToolboxesOpenAndAnUnseenRaceResultShows)
{
    // Calling this again with an id already used updates that slot, as the second call for slot 1
    // does below.
    const auto slot = [this](std::uint32_t id, const char* type, const char* state) {
        auto row = std::make_shared<ToolboxSlotEntity>();
        row->id = id;
        row->type = type;
        row->state = state;
        account->AddOrUpdate(row);
        return row;
    };
    slot(1, "free", "unlocking");
    slot(2, "season", "unlocked");
    slot(3, "normal", "unlocked");
    auto reward = std::make_shared<RaceRewardEntity>();
    reward->id = 5;
    reward->winner = true;
    account->AddOrUpdate(reward);
    Enter();
    EXPECT_EQ(Journal::Count("open toolbox 2"), 1);
    EXPECT_FALSE(Journal::Contains("open toolbox 1")) << "an unlocking slot waits";
    EXPECT_FALSE(Journal::Contains("open toolbox 3")) << "normal slots are the player's";
    // The word "hiding" is added by the scripted manager when the main view is to be hidden, so
    // this checks that flag along with the scene id.
    EXPECT_EQ(Journal::Count("overlay Show 63 hiding"), 1);

    // The store is brought up to date before the signal goes out, so a listener finds the same
    // state in the store and in the row it is handed.
    auto free = slot(1, "free", "unlocked");
    Journal::Lines.clear();
    Root().Get<ToolboxSlotNotificationSignal>()->Dispatch(free);
    EXPECT_TRUE(Journal::Contains("open toolbox 1")) << "a slot that becomes unlocked opens at once";
}

TEST_F(HomeNavigationTest, AWaitingSeasonRewardOpensItsDialogOnceWhileItIsOpen)
{
    auto row = std::make_shared<SeasonParticipationEntity>();
    row->id = 1;
    row->toolbox_type = "gold";
    account->AddOrUpdate(row);
    Enter();
    ASSERT_EQ(dialogs->Requests.size(), 1u) << "the stored row, at registration";
    EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::SeasonRewardDialog);

    Root().Get<SeasonParticipationNotificationSignal>()->Dispatch(row);
    // The scripted manager appends each request whatever is open, so a size still at 1 means that
    // Show was not called again.
    EXPECT_EQ(dialogs->Requests.size(), 1u) << "not a second one over the open one";
    // The callback is moved out of the record before it runs. It is thus called once, and it would
    // survive Requests growing and moving its elements during the call.
    std::exchange(dialogs->Requests[0].OnClose, nullptr)(ModalResult{});
    Root().Get<SeasonParticipationNotificationSignal>()->Dispatch(row);
    // Once the dialog has been closed, the same row may open it again.
    EXPECT_EQ(dialogs->Requests.size(), 2u);
}

}  // namespace
}  // namespace vexa::game::home::testing
