// The client as shipped against the local game server when the server will not start a race that the client
// asked for outside Home: at the login, rejoining a running race or starting the first tutorial race, and
// after a tutorial race, going on to the next. Nothing else would take the player anywhere, so he is told and
// goes Home, where he can race again.

#include "runner/LoopbackClientTest.h"

#include "app/modals/LoadingOverlay.h"
#include "data/rows/AccountRows.h"
#include "data/ApplicationState.h"
#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "framework/NLog.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
class RaceStartRefusedEndToEndTest : public testing::LoopbackClientTest
{
protected:
    // A scenario of the folder, changed by `edit` before the server plays it.
    void LoadEditedScenario(const std::string& fileName,
                            const std::function<void(nlohmann::ordered_json&)>& edit)
    {
        auto scenario = ScenarioJson(fileName);
        edit(scenario);
        server.LoadScenarioText(scenario.dump());
    }

    void StartClient()
    {
        infoTexts.clear();
        LoopbackClientTest::StartClient();
        if (HasFatalFailure()) return;
        client->Step(1);
        onInfo = vexa::platform::Context::Root()->GetInjector().Get<ShowFloatingInfoSignal>()->AddListener(
            [this](const std::string& text) { infoTexts.push_back(text); });
    }

    // Home is entered, its scene active and the loading overlay gone: the player can go on from here.
    bool RunUntilHomeIsUp()
    {
        return RunUntil([this] {
            const vexa::platform::Scene* active = engine->Scenes().GetActiveScene();
            const auto* loading = engine->FindObjectOfType<modals::LoadingOverlay>();
            return ApplicationState::ActiveContext == ContextType::Home && active != nullptr &&
                   active->Name() == "Home" && loading != nullptr && !loading->IsVisible();
        });
    }

    std::vector<std::string> ConnectionLostText() const
    {
        return {Translator::GetTranslation("text_connection_lost")};
    }

    std::vector<std::string> infoTexts;
    vexa::platform::SignalConnection onInfo;
};

TEST_F(RaceStartRefusedEndToEndTest, ARaceTheLoginCannotStartEndsInHomeWithTheInfoText)
{
    struct Case
    {
        const char* Name;
        std::function<void(nlohmann::ordered_json&)> Edit;
        std::string Refused;
    };
    const std::vector<Case> cases = {
        {"the running race is refused", [](nlohmann::ordered_json&) {}, "/race/startRace/"},
        {"the first tutorial race is refused",
         [](nlohmann::ordered_json& scenario) {
             auto& init = scenario["replies"]["/account/init"];
             init["payload"].erase("Race");
             init["notification"]["Tutorial"][0]["races"] = 0;
         },
         "/race/startTrainingRace/"},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        LoadEditedScenario("login_race_refused.json", item.Edit);
        server.ClearRecords();
        StartClient();
        ASSERT_TRUE(RunUntilHomeIsUp()) << "the player is left at the login";
        EXPECT_EQ(CountOf(item.Refused), 1u);
        EXPECT_EQ(infoTexts, ConnectionLostText());
        EXPECT_EQ(LogLinesContaining("context  Race entered"), 0u);
        EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggedIn);
    }
}

TEST_F(RaceStartRefusedEndToEndTest, ATutorialRaceWhoseNextRaceIsRefusedEndsInHomeWithTheInfoText)
{
    struct Case
    {
        const char* Name;
        std::function<void(nlohmann::ordered_json&)> Edit;
        std::vector<std::string> Road;
    };
    const std::vector<Case> cases = {
        {"the training race is refused",
         [](nlohmann::ordered_json&) {},
         {"/race/startRace/", "/race/startTrainingRace/"}},
        {"the training race's announced race is refused",
         [](nlohmann::ordered_json& scenario) {
             auto& replies = scenario["replies"];
             replies["/race/startTrainingRace"] = {{"notification", {{"Race", {{{"id", 78}}}}}}};
             replies["/race/startRace"] = {replies["/race/startRace"], {{"success", false}}};
         },
         {"/race/startRace/", "/race/startTrainingRace/", "/race/startRace/"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        LoadEditedScenario("tutorial_race_refused.json", item.Edit);
        server.ClearRecords();
        const std::size_t racesBefore = LogLinesContaining("context  Race entered");
        const std::size_t readyBefore = LogLinesContaining("socket   state 2, answered ready");
        StartClient();
        // The login rejoins the tutorial's last but one race; its socket closes before the result.
        ASSERT_TRUE(RunUntil([&] { return LogLinesContaining("context  Race entered") == racesBefore + 1; }));
        ASSERT_TRUE(RunUntil(
            [&] { return LogLinesContaining("socket   state 2, answered ready") == readyBefore + 1; }));
        server.CloseSockets();
        ASSERT_TRUE(RunUntilHomeIsUp()) << "the player is left in the finished race";
        std::vector<std::string> road;
        for (const auto& request : server.Requests())
            if (request.path.rfind("/race/", 0) == 0) road.push_back(request.path);
        EXPECT_EQ(road, item.Road);
        EXPECT_EQ(infoTexts, ConnectionLostText());
        EXPECT_EQ(LogLinesContaining("context  Race entered"), racesBefore + 1) << "no second race";
    }
}

// The login's race start is under way when a call beside it gets a 401 (an error report, here). The restart
// that the 401 raises is ignored while the login is under way, so the waiting start fails rather than being
// dropped: the player is told and goes Home instead of staying on the loading overlay, and the held reply,
// when it comes, starts nothing.
TEST_F(RaceStartRefusedEndToEndTest, ARaceStartEndedByARestartBesideTheLoginEndsInHome)
{
    struct Case
    {
        const char* Name;
        std::function<void(nlohmann::ordered_json&)> Edit;
        std::string Held;
    };
    const std::vector<Case> cases = {
        {"the rejoin of a running race", [](nlohmann::ordered_json&) {}, "/race/startRace/"},
        {"the first tutorial race",
         [](nlohmann::ordered_json& scenario) {
             auto& init = scenario["replies"]["/account/init"];
             init["payload"].erase("Race");
             init["notification"]["Tutorial"][0]["races"] = 0;
         },
         "/race/startTrainingRace/"},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        LoadEditedScenario("login_race_restart_beside.json", item.Edit);
        server.ClearRecords();
        StartClient();
        ASSERT_TRUE(RunUntil([&] { return CountOf(item.Held) == 1; }));
        NLog::LogError("an error reported while the race start waits");
        ASSERT_TRUE(RunUntil([this] { return CountOf("/general/logClientError/") == 1; }));
        ASSERT_TRUE(RunUntilHomeIsUp()) << "the player is left on the loading overlay";
        EXPECT_EQ(RequestsTo("/general/logClientError/")[0].status, 401);
        EXPECT_EQ(infoTexts, ConnectionLostText());
        EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggedIn);

        // The held reply brings a bank row: once it is stored, the reply has been handled.
        const auto account =
            vexa::platform::Context::Root()->GetInjector().Get<IEntityModel>(ModelTypes::Account);
        ASSERT_TRUE(RunUntil([&] {
            const auto bank = account->GetElement<BankEntity>();
            return bank != nullptr && bank->soft == 777;
        })) << "the held reply never came";
        ASSERT_TRUE(RunFor(1.0));
        EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Home);
        EXPECT_EQ(LogLinesContaining("context  Race entered"), 0u);
        EXPECT_EQ(CountOf(item.Held), 1u);
        EXPECT_EQ(infoTexts, ConnectionLostText());
    }
}

}  // namespace
}  // namespace vexa::game
