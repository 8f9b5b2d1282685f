// Every signal that a context binds leads somewhere: walked in the client as shipped against the local game
// server, in each context as its own end-to-end tests reach it.

#include "runner/LoopbackClientTest.h"

#include "data/ApplicationState.h"
#include "framework/Scenes.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeView.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/SignalBase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{

// The signals that no walk below finds a listener or a command for, by name, each with its reason.
std::map<std::string, std::string> ExpectedUnreached()
{
    std::map<std::string, std::string> expected;
    auto add = [&](const char* reason, const std::string& names) {
        std::istringstream words(names);
        for (std::string name; words >> name;) expected[name] = reason;
    };
    add("fires once, and the start-up has fired it", "StartupSignal");
    add("nothing listens to it",
        "InputSubmitSignal PowerUpSelectedSignal RaceResetSignal SwitchCameraTargetSignal");
    // The context switch while a context exits, the race result overlay, the toolbox rewards overlay.
    add("heard only at a moment no walk stops at",
        "ChallengeFinishedSignal ChallengeSlotNotificationSignal FinishedExitContextSignal "
        "OpenToolboxRequestFailedSignal OpponentRematchRequestSignal RunningChallengeUpdatedSignal");
    add("its command comes with a screen not built yet", "LevelUpPerkSignal");
    add("its listeners come with screens not built yet",
        "BankNotificationSignal CardOfferSlotNotificationSignal DeliverFoundUserSignal "
        "DeliverTeamInfoSignal DeliverTeamTrophiesLeaderboardSignal "
        "DeliverUserTrophiesLeaderboardSignal FacebookStatusChanged GameServiceStatusChanged "
        "LeagueSummaryCardInfoSignal OfferSlotNotificationSignal OpenToolboxRequestCompleteSignal "
        "RoleChangedSignal StartedRaceSignal TeamMemberPerformanceSignal "
        "TeamStreamDonationLimitReachedSignal TeamStreamItemUpdatedSignal "
        "TeamTokensToolboxNotificationSignal TrophiesNotificationSignal");
    return expected;
}

class ContextSignalsTest : public testing::LoopbackClientTest
{
protected:
    ContextSignalsTest()
        : LoopbackClientTest(std::chrono::seconds{30})
    {
    }

    struct Reach
    {
        std::string Context;
        bool Reached = false;
    };

    // Notes, for every signal bound in the newest context and in the root, whether a dispatch now would
    // reach a listener or a command.
    void Walk(const std::string& contextName)
    {
        std::shared_ptr<vexa::platform::Context> root = vexa::platform::Context::Root();
        std::shared_ptr<vexa::platform::Context> area = vexa::platform::Context::Newest();
        ASSERT_NE(root, nullptr);
        ASSERT_NE(area, root) << contextName << " is not running";
        for (const auto& [context, name] :
             {std::pair{root, std::string("Main")}, std::pair{area, contextName}})
            for (const vexa::platform::Injector::BoundSignal& bound : context->GetInjector().BoundSignals())
            {
                Reach& reach = reached[std::string(bound.name)];
                reach.Context = name;
                reach.Reached = reach.Reached || bound.signal->ListenerCount() > 0;
            }
        walked.push_back(contextName);
    }

    bool RunUntilActive(ContextType context)
    {
        return RunUntil([context] { return ApplicationState::ActiveContext == context; });
    }

    std::map<std::string, Reach> reached;
    std::vector<std::string> walked;
};

TEST_F(ContextSignalsTest, EverySignalBoundInAContextReachesAListenerOrACommand)
{
    // Login, then Home with every tab's screen loaded.
    LoadScenario("home_shell.json");
    StartClient();
    ASSERT_TRUE(RunUntilActive(ContextType::Login));
    ASSERT_NO_FATAL_FAILURE(Walk("Login"));
    ASSERT_TRUE(RunUntil([this] {
        return ApplicationState::ActiveContext == ContextType::Home &&
               engine->FindObjectOfType<home::shell::HomeView>() != nullptr &&
               LogLinesContaining("scene    loaded MainScreen (7)") == 1;
    }));
    for (home::shell::HomeScreens screen :
         {home::shell::HomeScreens::Shop, home::shell::HomeScreens::Collection,
          home::shell::HomeScreens::Garage, home::shell::HomeScreens::Team, home::shell::HomeScreens::Main})
    {
        auto* view = engine->FindObjectOfType<home::shell::HomeView>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(Tap(&view->Tab(static_cast<int>(screen))->GetGameObject()));
        ASSERT_TRUE(RunFor(1.0));
    }
    // The own profile, from the main screen's player button.
    ASSERT_TRUE(TapNamed("BtnUser"));
    ASSERT_TRUE(RunFor(1.0));
    ASSERT_NO_FATAL_FAILURE(Walk("Home"));

    // A race, with its HUD and its track.
    LoadScenario("race.json");
    StartClient();
    ASSERT_TRUE(RunUntil([this] {
        const auto* active = engine->Scenes().GetActiveScene();
        return ApplicationState::ActiveContext == ContextType::Race &&
               LogLinesContaining("scene    loaded RaceView (104)") == 1 && active != nullptr &&
               active->BuildIndex() == 16;
    }));
    ASSERT_NO_FATAL_FAILURE(Walk("Race"));

    // Maintenance, from a status row that a tick brings to Home.
    LoadScenario("home_maintenance.json");
    StartClient();
    ASSERT_TRUE(RunUntilActive(ContextType::Maintenance));
    ASSERT_TRUE(RunFor(0.5));
    ASSERT_NO_FATAL_FAILURE(Walk("Maintenance"));

    std::map<std::string, std::string> expected = ExpectedUnreached();
    std::string unexpected;
    std::string reachedAfterAll;
    for (const auto& [name, reach] : reached)
    {
        const bool listed = expected.erase(name) > 0;
        if (!reach.Reached && !listed) unexpected += "\n  " + reach.Context + " " + name;
        if (reach.Reached && listed) reachedAfterAll += "\n  " + reach.Context + " " + name;
    }
    EXPECT_TRUE(unexpected.empty()) << "dispatched, these would reach nothing:" << unexpected;
    EXPECT_TRUE(reachedAfterAll.empty())
        << "listed as reaching nothing, these reach something now; take them "
           "off the list:"
        << reachedAfterAll;
    std::string unbound;
    for (const auto& [name, reason] : expected) unbound += "\n  " + name;
    EXPECT_TRUE(unbound.empty()) << "listed, but bound in no context walked:" << unbound;
}

}  // namespace
}  // namespace vexa::game
