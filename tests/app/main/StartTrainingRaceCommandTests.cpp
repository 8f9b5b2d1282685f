#include "app/LoginTestContext.h"

#include "app/main/RestartAppCommand.h"
#include "app/main/StartTrainingRaceCommand.h"
#include "app/main/StartTrainingRaceFailedSignal.h"
#include "data/rows/AccountRows.h"
#include "data/api/ApiCalls.h"
#include "data/ApplicationState.h"
#include "data/MainSignals.h"
#include "framework/localisation/Translator.h"
#include "platform/ioc/CommandOptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
// The training race request of the Main context over a fake server, with its signals recorded.
class StartTrainingRaceCommandTest : public testing::ScannedContextFixture
{
protected:
    void SetUp() override
    {
        StartContext({});
        if (HasFatalFailure()) return;
        Injector().Bind<OutdatedClientSignal>().ToSingleton();
        Injector().Bind<RestartAppSignal>().ToSingleton();
        Injector().Bind<TriggerMaintenanceSignal>().ToSingleton();
        Injector().Bind<ShowActivityIndicatorSignal>().ToSingleton();
        Record<main::StartTrainingRaceFailedSignal>([this] { journal.push_back("failed"); });
        Record<SwitchContextSignal>(
            [this](std::int32_t scene) { journal.push_back("switch " + std::to_string(scene)); });
        Record<ShowFloatingInfoSignal>(
            [this](const std::string& text) { journal.push_back("info " + text); });
        Injector().Bind<StartTrainingRaceSignal>().ToSingleton();
        context->Commands().Bind<StartTrainingRaceSignal, main::StartTrainingRaceCommand>(
            vexa::platform::CommandOptions::CrossContext);
    }

    void Request(std::int32_t track)
    {
        Injector().Get<StartTrainingRaceSignal>()->Dispatch(track);
        ASSERT_FALSE(remote->Calls.empty());
        ASSERT_EQ(remote->Calls.back().Path, ApiCalls::StartTrainingRace);
        EXPECT_EQ(remote->Calls.back().Parameters, CallParameters({{"racetrack_id", track}}));
    }
};

// Asked for in Home, a refused request gives the race controls back; asked for anywhere else, where nothing
// would move the player on, it tells him and takes him Home. A precondition notice of the reply has been
// shown already and is not covered by the general text.
TEST_F(StartTrainingRaceCommandTest, AFailedRequestTakesThePlayerHomeFromAnywhereButHome)
{
    struct Case
    {
        const char* Name;
        ContextType Active;
        bool Precondition;
        std::vector<std::string> Expected;
    };
    const std::string info = "info " + Translator::GetTranslation("text_connection_lost");
    const std::vector<Case> cases = {
        {"in Home", ContextType::Home, false, {"failed"}},
        {"in Home, with a precondition notice", ContextType::Home, true, {"failed"}},
        {"at the login", ContextType::Login, false, {info, "switch 1", "failed"}},
        {"after a tutorial race", ContextType::Race, false, {info, "switch 1", "failed"}},
        {"after a tutorial race, with a precondition notice",
         ContextType::Race,
         true,
         {"switch 1", "failed"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        ApplicationState::ActiveContext = item.Active;
        journal.clear();
        Request(0);
        EntityList rows;
        if (item.Precondition) rows.push_back(std::make_shared<PreconditionExceptionEntity>());
        remote->Fail(remote->Calls.size() - 1, rows);
        EXPECT_EQ(journal, item.Expected);
    }
    // A granted request waits for the race's announcement wherever it was made.
    ApplicationState::ActiveContext = ContextType::Race;
    journal.clear();
    Request(3);
    remote->Complete(remote->Calls.size() - 1);
    EXPECT_TRUE(journal.empty());
}

// The login's first tutorial race is asked for while the login is still under way: a restart raised
// meanwhile is ignored by the restart command, so the waiting request fails and takes the player Home instead
// of leaving him on the loading overlay. A restart that is carried out ends the request with the other calls.
TEST_F(StartTrainingRaceCommandTest, ARestartIgnoredDuringTheLoginFailsTheWaitingRequest)
{
    context->Commands().Bind<RestartAppSignal, main::RestartAppCommand>();
    const std::string info = "info " + Translator::GetTranslation("text_connection_lost");
    struct Case
    {
        const char* Name;
        LoginState State;
        ContextType Active;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"the login's first tutorial race, restart ignored",
         LoginState::LoggingIn,
         ContextType::Login,
         {info, "switch 1", "failed"}},
        {"a request in Home, restart carried out",
         LoginState::LoggedIn,
         ContextType::Home,
         {"failed", "switch 2"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        ApplicationState::CurrentLoginState = item.State;
        ApplicationState::ActiveContext = item.Active;
        journal.clear();
        Request(0);
        const std::size_t call = remote->Calls.size() - 1;

        Injector().Get<RestartAppSignal>()->Dispatch();
        EXPECT_EQ(journal, item.Expected);
        EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
        EXPECT_TRUE(RemoteCommand::ConcurrentRequests.empty());

        if (remote->Calls[call].Answered) continue;  // by the restart's abort of every request
        journal.clear();
        remote->Fail(call);
        EXPECT_TRUE(journal.empty()) << "a late failure reaches nobody";
    }
}

}  // namespace
}  // namespace vexa::game
