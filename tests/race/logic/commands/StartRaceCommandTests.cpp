#include "app/LoginTestContext.h"

#include "app/main/RestartAppCommand.h"
#include "data/rows/AccountRows.h"
#include "data/api/ApiCalls.h"
#include "data/ApplicationState.h"
#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/ModalManagers.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/track/RaceSetupModel.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
// Writes what is shown and closed, with the versus overlay's start, to the fixture's journal.
class VersusOverlayRecorder final : public IOverlayManager
{
public:
    explicit VersusOverlayRecorder(std::vector<std::string>& journal)
        : _journal(journal)
    {
    }
    void Show(std::int32_t sceneId, vexa::platform::GameObject* contextView, bool hideMainView, std::any data,
              std::function<void()> finishCallback) override
    {
        const bool* instantStart = std::any_cast<bool>(&data);
        _journal.push_back("overlay Show " + std::to_string(sceneId) + (hideMainView ? " hiding" : "") +
                           (contextView != nullptr ? " with a context view" : "") +
                           (finishCallback ? " with a callback" : "") +
                           (instantStart == nullptr ? " without a start"
                            : *instantStart         ? " at once"
                                                    : " later"));
    }
    std::any RetrieveDataForId(std::int32_t) const override { return {}; }
    void CloseAll() override { _journal.push_back("overlay CloseAll"); }
    void Close(const ModalResult& result) override
    {
        _journal.push_back(result.has_value() ? "overlay Close with a result" : "overlay Close");
    }
    void OnSwitchContext(std::int32_t) override {}

private:
    std::vector<std::string>& _journal;
};

// "/race/startRace" as the Main context binds it, over a fake server, the real setup model and recorded
// signals; the player is user 42 with ten sections per segment.
class StartRaceCommandTest : public vexa::game::testing::ScannedContextFixture
{
protected:
    void SetUp() override
    {
        StartContext({"VEXA.Game.Main.Race"});
        if (HasFatalFailure()) return;
        auto& injector = Injector();
        injector.Bind<IEntityModel>().To<AccountModel>().ToSingleton().ToName(ModelTypes::Account);
        injector.Bind<IEntityModel>().To<GameDataModel>().ToSingleton().ToName(ModelTypes::GameData);
        injector.Bind<logic::IRaceSetupModel>().To<logic::RaceSetupModel>().ToSingleton();
        injector.Bind<IOverlayManager>().ToValue(std::make_shared<VersusOverlayRecorder>(journal));
        injector.Bind<OutdatedClientSignal>().ToSingleton();
        injector.Bind<RestartAppSignal>().ToSingleton();
        injector.Bind<TriggerMaintenanceSignal>().ToSingleton();
        injector.Bind<ShowActivityIndicatorSignal>().ToSingleton();
        Record<StartedRaceSignal>([this] { journal.push_back("started"); });
        Record<ShowLoadingOverlaySignal>(
            [this](bool shown) { journal.push_back(shown ? "loading shown" : "loading hidden"); });
        Record<ShowFloatingInfoSignal>(
            [this](const std::string& text) { journal.push_back("info " + text); });
        Record<SwitchContextSignal>(
            [this](std::int32_t scene) { journal.push_back("switch " + std::to_string(scene)); });

        auto user = std::make_shared<UserEntity>();
        user->id = 42;
        injector.Get<IEntityModel>(ModelTypes::Account)->AddOrUpdate(user);
        auto config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        config->sections_per_segment = 10;
        injector.Get<IEntityModel>(ModelTypes::GameData)->AddOrUpdate(config);
    }

    // A reply that makes a race: race 77 on track 1, the player's subscription, one segment.
    static EntityList RaceReply()
    {
        EntityList payload;
        auto race = std::make_shared<RaceEntity>();
        race->id = 77;
        payload.push_back(race);
        auto track = std::make_shared<RacetrackEntity>();
        track->id = 1;
        payload.push_back(track);
        auto subscription = std::make_shared<RaceSubscriptionEntity>();
        subscription->id = 1;
        subscription->user->id = 42;
        payload.push_back(subscription);
        auto segment = std::make_shared<RacetrackSegmentEntity>();
        segment->id = 5;
        segment->lane = "race";
        payload.push_back(segment);
        return payload;
    }

    // Asks for the race and gives the call to `answer`.
    void Start(bool instantStart, const std::function<void(std::size_t)>& answer)
    {
        journal.clear();
        Injector().Get<StartRaceSignal>()->Dispatch(instantStart);
        ASSERT_FALSE(remote->Calls.empty());
        ASSERT_EQ(remote->Calls.back().Path, ApiCalls::StartRace);
        EXPECT_TRUE(remote->Calls.back().Parameters.is_null()) << "the call has no parameters";
        answer(remote->Calls.size() - 1);
    }

    std::shared_ptr<logic::IRaceSetupModel> SetupModel() { return Injector().Get<logic::IRaceSetupModel>(); }
};

// A reply that makes a race closes the overlay on screen (the matchmaking overlay) and opens the versus
// overlay over a hidden main view, with the start it was asked for; nothing is said to the player.
TEST_F(StartRaceCommandTest, AReplyThatMakesARaceOpensTheVersusOverlayWithItsStart)
{
    for (const bool instantStart : {true, false})
    {
        SCOPED_TRACE(instantStart);
        Start(instantStart, [this](std::size_t call) { remote->Complete(call, RaceReply()); });
        const std::vector<std::string> expected = {
            "started", "overlay Close",
            std::string("overlay Show 66 hiding") + (instantStart ? " at once" : " later"), "loading hidden"};
        EXPECT_EQ(journal, expected);
        ASSERT_NE(SetupModel()->GetElement<RaceEntity>(), nullptr);
        EXPECT_EQ(SetupModel()->GetElement<RaceEntity>()->id, 77u);
        EXPECT_EQ(SetupModel()->PlayerCarId(), 0);
    }
}

// A start that enters nothing tells the player; in Home he stays where he is, anywhere else (the login's
// rejoin of a running race, the race scene after a tutorial race) nothing else would move him on, so he goes
// Home. A refused call closes nothing in Home, and its precondition notice has been shown already.
TEST_F(StartRaceCommandTest, AStartThatEntersNothingOpensNoOverlayAndLeavesForHomeFromElsewhere)
{
    const std::string info = "info " + Translator::GetTranslation("text_connection_lost");
    const auto refusedSetup = [this](std::size_t call) {
        EntityList payload = RaceReply();
        payload.erase(payload.begin());  // no race row
        remote->Complete(call, payload);
    };
    const auto refusedCall = [this](std::size_t call) { remote->Fail(call); };
    const auto refusedWithNotice = [this](std::size_t call) {
        EntityList rows;
        rows.push_back(std::make_shared<PreconditionExceptionEntity>());
        remote->Fail(call, rows);
    };
    struct Case
    {
        const char* Name;
        ContextType Active;
        std::function<void(std::size_t)> Answer;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"a reply without a race, in Home", ContextType::Home, refusedSetup, {info, "overlay Close"}},
        {"a reply without a race, at the login",
         ContextType::Login,
         refusedSetup,
         {info, "overlay Close", "switch 1"}},
        {"a reply without a race, in the race scene",
         ContextType::Race,
         refusedSetup,
         {info, "overlay Close", "switch 1"}},
        {"a refused call, in Home", ContextType::Home, refusedCall, {}},
        {"a refused call, at the login", ContextType::Login, refusedCall, {info, "switch 1"}},
        {"a refused call, in the race scene", ContextType::Race, refusedCall, {info, "switch 1"}},
        {"a refused call with its notice, at the login", ContextType::Login, refusedWithNotice, {"switch 1"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        ApplicationState::ActiveContext = item.Active;
        Start(true, item.Answer);
        EXPECT_EQ(journal, item.Expected);
        EXPECT_EQ(SetupModel()->GetElement<RaceEntity>(), nullptr) << "the setup keeps nothing";
    }
}

// The login rejoins a running race while it is still under way. A restart raised meanwhile (a 401 on a call
// beside it, a late socket error) is ignored by the restart command, so nothing else would end the waiting
// start: it fails, and the player is told and goes Home rather than staying on the loading overlay; its late
// reply reaches nobody. A restart that is carried out ends the start with the other calls and logs in again.
TEST_F(StartRaceCommandTest, ARestartIgnoredDuringTheLoginFailsTheWaitingStart)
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
        {"the login's rejoin, restart ignored",
         LoginState::LoggingIn,
         ContextType::Login,
         {info, "switch 1"}},
        {"a start in Home, restart carried out", LoginState::LoggedIn, ContextType::Home, {"switch 2"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        ApplicationState::CurrentLoginState = item.State;
        ApplicationState::ActiveContext = item.Active;
        Start(true, [](std::size_t) {});
        const std::size_t call = remote->Calls.size() - 1;

        Injector().Get<RestartAppSignal>()->Dispatch();
        EXPECT_EQ(journal, item.Expected);
        EXPECT_EQ(RemoteCommand::NumOfCalls, 0) << "the indicator is given back";
        EXPECT_TRUE(RemoteCommand::ConcurrentRequests.empty()) << "the next start may run";

        if (remote->Calls[call].Answered) continue;  // by the restart's abort of every request
        journal.clear();
        remote->Complete(call, RaceReply());
        EXPECT_TRUE(journal.empty()) << "the late reply reaches nobody";
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
