#include "race/logic/RaceTestContext.h"

#include "app/LoginTestContext.h"
#include "data/rows/AccountRows.h"
#include "data/rows/EntityList.h"
#include "data/rows/RaceRows.h"
#include "data/api/RemoteCommand.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using vexa::game::testing::FakeRemoteService;

// A reply that makes a race: race 77, track 1, the player's subscription, one segment.
struct StartRaceReply
{
    StartRaceReply()
    {
        race->id = 77;
        payload.push_back(race);
        track->id = 1;
        payload.push_back(track);
        subscription->id = 1;
        subscription->user->id = 42;
        payload.push_back(subscription);
        auto segment = std::make_shared<RacetrackSegmentEntity>();
        segment->id = 5;
        segment->lane = "race";
        payload.push_back(segment);
    }
    template <typename T>
    void Drop()
    {
        std::erase_if(payload,
                      [](const EntityPtr& row) { return std::dynamic_pointer_cast<T>(row) != nullptr; });
    }

    std::shared_ptr<RaceEntity> race = std::make_shared<RaceEntity>();
    std::shared_ptr<RacetrackEntity> track = std::make_shared<RacetrackEntity>();
    std::shared_ptr<RaceSubscriptionEntity> subscription = std::make_shared<RaceSubscriptionEntity>();
    EntityList payload;
};

// The Main stand-in with the race's server commands bound as the Main context's scan binds them, a
// configuration of ten sections per segment, player 42, and a remote service the test answers.
class StartRaceSetupTest : public RaceFixture
{
protected:
    void SetUp() override
    {
        RemoteCommand::ResetForTests();
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
            injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
            injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
            injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
            injector.Bind<ShowActivityIndicatorSignal>().ToSingleton().CrossContext();
        };
        auto user = std::make_shared<UserEntity>();
        user->id = 42;
        account->AddOrUpdate(user);
        auto config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        config->sections_per_segment = 10;
        gameData->AddOrUpdate(config);
        StartMain();
        root->Scan("VEXA.Game.Main.Race");
        Root().InjectInto(*setup);  // takes the race configuration
    }
    void TearDown() override { RemoteCommand::ResetForTests(); }

    // The race the server announced is asked for and the reply comes.
    void StartRace(const StartRaceReply& reply)
    {
        Root().Get<StartRaceSignal>()->Dispatch(false);
        ASSERT_FALSE(remote->Calls.empty());
        EXPECT_EQ(remote->Calls.back().Path, "/race/startRace");
        remote->Complete(remote->Calls.size() - 1, reply.payload);
    }

    std::shared_ptr<FakeRemoteService> remote = std::make_shared<FakeRemoteService>();
};

// The command enters the race, through the versus overlay, only when the setup it fills from the reply is
// ready; a refused reply opens nothing and the setup keeps nothing of it, nor of the race before.
TEST_F(StartRaceSetupTest, OnlyAReplyThatMakesARaceEntersIt)
{
    struct Case
    {
        const char* Name;
        std::function<void(StartRaceReply&)> Spoil;
        bool Refused;
    };
    const std::vector<Case> cases{
        {"complete", [](StartRaceReply&) {}, false},
        {"track 8", [](StartRaceReply& reply) { reply.track->id = 8; }, false},
        {"no race row", [](StartRaceReply& reply) { reply.Drop<RaceEntity>(); }, true},
        {"track 9", [](StartRaceReply& reply) { reply.track->id = 9; }, true},
        {"another player's race", [](StartRaceReply& reply) { reply.subscription->user->id = 43; }, true},
        {"no segment", [](StartRaceReply& reply) { reply.Drop<RacetrackSegmentEntity>(); }, true},
        {"no racetrack row", [](StartRaceReply& reply) { reply.Drop<RacetrackEntity>(); }, true},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        StartRace(StartRaceReply{});  // a race is set up before
        ASSERT_NE(setup->GetElement<RaceEntity>(), nullptr);
        Journal::Lines.clear();

        StartRaceReply reply;
        item.Spoil(reply);
        StartRace(reply);
        EXPECT_EQ(Journal::Contains("overlay Show " + std::to_string(Scenes::VersusOverlay)), !item.Refused);
        if (item.Refused)
            EXPECT_EQ(setup->GetElement<RaceEntity>(), nullptr);
        else
            EXPECT_EQ(setup->GetElement<RaceEntity>(), reply.race);
        EXPECT_EQ(RemoteCommand::NumOfCalls, 0) << "the command has ended";
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
