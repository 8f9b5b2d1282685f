/*
 * These tests dispatch the race request signals of the Home context and check the server call that
 * each one makes, with its path and body. The fake server answers only when a test completes or
 * fails a call, so effects before and after the answer can be told apart. Overlay requests, socket
 * calls and the race button's state go to the journal, whose order is part of what is checked.
 */
#include "home/shell/HomeTestContext.h"

#include "app/LoginTestContext.h"
#include "app/RecordingSocketService.h"
#include "home/shell/HomeSignals.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{
using vexa::game::testing::FakeRemoteService;

// Nothing here aborts open calls at the end of a test, so each test answers every call it starts.
class RaceRequestCommandTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
            // The recording socket writes its calls to the same journal as the overlay, which lets
            // a test compare their order.
            injector.Bind<ISocketService>().ToValue(socket).CrossContext();
            injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
            injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
            injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
        };
        StartMain();
        StartHome();
        connections.push_back(Home().Get<shell::RaceButtonInteractableSignal>()->AddListener(
            [](bool on) { Journal::Add(on ? "race button on" : "race button off"); }));
    }

    std::shared_ptr<FakeRemoteService> remote = std::make_shared<FakeRemoteService>();
    std::shared_ptr<vexa::game::testing::RecordingSocketService> socket =
        std::make_shared<vexa::game::testing::RecordingSocketService>();
};

TEST_F(RaceRequestCommandTest, MatchmakingShowsTheOverlayFirstAndAFailureClosesItAndGivesTheRaceButtonBack)
{
    // The call and the overlay request both happen within the dispatch; no frame is needed.
    Home().Get<shell::StartMatchmakingSignal>()->Dispatch();
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, "/race/startMatchmaking");
    EXPECT_TRUE(remote->Calls[0].Parameters.is_null()) << "no keys: the body is null";
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"overlay Show 59 hiding"}));

    // The first call is still unanswered. Showing the overlay does not depend on the call being
    // accepted, so the request appears a second time while the list of calls stays at one.
    Home().Get<shell::StartMatchmakingSignal>()->Dispatch();
    EXPECT_EQ(remote->Calls.size(), 1u) << "a second start while the first waits is dropped";
    EXPECT_EQ(Journal::Count("overlay Show 59 hiding"), 2) << "its overlay request still happens";

    Journal::Lines.clear();
    // A failure has to undo what the start did: without the close the player would be left on the
    // overlay, and without the signal the race button would not come back.
    remote->Fail(0);
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"overlay Close", "race button on"}));

    Journal::Lines.clear();
    Home().Get<shell::StartMatchmakingSignal>()->Dispatch();
    ASSERT_EQ(remote->Calls.size(), 2u) << "the slot is free again";
    // The dropped start left no entry in the list, so the new call has index 1.
    remote->Complete(1);
    EXPECT_FALSE(Journal::Contains("overlay Close")) << "on success the overlay stays until the race";
}

TEST_F(RaceRequestCommandTest, CancellingClosesTheOverlayAndTheSocketBeforeTheServerAnswers)
{
    Home().Get<shell::CancelMatchmakingSignal>()->Dispatch();
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, "/race/cancelMatchmaking");
    // Checked while the call is still waiting, so neither effect can come from the answer. The
    // overlay closes before the socket does.
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"overlay Close", "socket Disconnect"}));
    Journal::Lines.clear();
    // Overlay and socket are already closed, so the failure has nothing to undo and the journal
    // must stay empty.
    remote->Fail(0);
    EXPECT_TRUE(Journal::Lines.empty()) << "a failed cancel changes nothing";
}

TEST_F(RaceRequestCommandTest, EachRequestCallsItsEndpoint)
{
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[this] { Home().Get<shell::StartPveMatchmakingSignal>()->Dispatch(); }, "/race/startPveMatchmaking"},
        {[this] { Home().Get<shell::AcceptFriendlyRaceRequestSignal>()->Dispatch(); },
         "/race/acceptFriendlyRace"},
        {[this] { Home().Get<shell::DeclineFriendlyRaceRequestSignal>()->Dispatch(); },
         "/race/declineFriendlyRace"},
        {[this] { Home().Get<shell::CancelFriendlyRaceRequestSignal>()->Dispatch(); },
         "/race/cancelFriendlyRace"},
        {[this] { Home().Get<shell::GetSeasonRewardSignal>()->Dispatch(); }, "/misc/getSeasonReward"},
    };
    for (const auto& [dispatch, path] : cases)
    {
        SCOPED_TRACE(path);
        // The count before the dispatch is also the index of the new call: in the third case it is
        // 2, and call 2 is the one checked and completed.
        const std::size_t before = remote->Calls.size();
        dispatch();
        ASSERT_EQ(remote->Calls.size(), before + 1);
        EXPECT_EQ(remote->Calls.back().Path, path);
        EXPECT_TRUE(remote->Calls.back().Parameters.is_null());
        // Answered in each round, so that no call is left waiting when the next request is sent.
        remote->Complete(before);
    }
    EXPECT_TRUE(Journal::Lines.empty()) << "none of them touches an overlay";
}

TEST_F(RaceRequestCommandTest, AFriendlyRaceRequestSendsTheUserIdAsANumberAndTheMode)
{
    // The id is above 2147483647, the largest signed 32-bit value, but fits an unsigned one. A
    // signed conversion on the way would turn it negative.
    Home().Get<shell::RequestFriendlyRaceSignal>()->Dispatch(4000000000u, "destruction");
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, "/race/requestFriendlyRace");
    // Comparing the text also fixes what a comparison of values would miss: the number has no
    // quotes, and user_id comes before race_mode.
    EXPECT_EQ(remote->Calls[0].Parameters.dump(), R"({"user_id":4000000000,"race_mode":"destruction"})");
    remote->Complete(0);
}

}  // namespace
}  // namespace vexa::game::home::testing
