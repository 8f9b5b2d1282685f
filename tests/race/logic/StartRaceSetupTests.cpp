/*
 * Checks which start-race replies RaceSetupModel accepts. StartRaceReply builds a payload, an
 * account and a configuration that together make a valid race, and a table of cases spoils one
 * thing at a time before Fill reads them. A result of Ready counts as accepted and every other
 * result as refused. The table puts the accepted track ids at 1 and 8 and the refused ones just
 * outside, at 0 and 9.
 */
#include "data/AccountRows.h"
#include "data/EntityList.h"
#include "data/IEntityModel.h"
#include "data/RaceRows.h"
#include "platform/ioc/Injector.h"
#include "race/logic/RaceSetupModel.h"
#include "race/logic/RaceSetupResult.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{

// A reply that makes a race: race, track 1, the player's subscription, one segment; a configuration of
// ten sections per segment.
struct StartRaceReply
{
    StartRaceReply()
    {
        auto user = std::make_shared<UserEntity>();
        user->id = 42;
        account.AddOrUpdate(user);
        config->id = 1;
        config->sections_per_segment = 10;
        gameData.AddOrUpdate(config);
        auto race = std::make_shared<RaceEntity>();
        race->id = 77;
        payload.push_back(race);
        track->id = 1;
        // The payload shares this pointer with the member, so a case that sets track->id changes
        // the row that Fill will read.
        payload.push_back(track);
        subscription->id = 1;
        // Matches the account's user id of 42; the case that sets 43 makes the subscription belong
        // to somebody else.
        subscription->user->id = 42;
        payload.push_back(subscription);
        auto segment = std::make_shared<RacetrackSegmentEntity>();
        segment->id = 5;
        segment->lane = "race";
        payload.push_back(segment);
    }
    // Removes the rows of type T by copying the others, in their order, into a new list that
    // replaces the payload.
    template <typename T>
    void Drop()
    {
        EntityList kept;
        for (const auto& row : payload)
            if (!std::dynamic_pointer_cast<T>(row)) kept.push_back(row);
        payload = kept;
    }

    AccountModel account;
    GameDataModel gameData;
    std::shared_ptr<RaceConfigEntity> config = std::make_shared<RaceConfigEntity>();
    std::shared_ptr<RacetrackEntity> track = std::make_shared<RacetrackEntity>();
    std::shared_ptr<RaceSubscriptionEntity> subscription = std::make_shared<RaceSubscriptionEntity>();
    EntityList payload;
};

TEST(StartRaceSetupTest, OnlyAReplyThatMakesARaceEntersIt)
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
        {"no racetrack row", [](StartRaceReply& reply) { reply.Drop<RacetrackEntity>(); }, true},
        {"track 0", [](StartRaceReply& reply) { reply.track->id = 0; }, true},
        {"track 9", [](StartRaceReply& reply) { reply.track->id = 9; }, true},
        {"another player's race", [](StartRaceReply& reply) { reply.subscription->user->id = 43; }, true},
        {"no segment", [](StartRaceReply& reply) { reply.Drop<RacetrackSegmentEntity>(); }, true},
        {"no sections", [](StartRaceReply& reply) { reply.config->sections_per_segment = 0; }, true},
        {"no configuration", [](StartRaceReply& reply) { reply.gameData.Entities().clear(); }, true},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        // Built anew for each case, so one case's damage never reaches the next. It is declared
        // before the injector and therefore outlives it.
        StartRaceReply reply;
        item.Spoil(reply);
        // The command enters the race only when the setup it fills is ready.
        vexa::platform::Injector injector;
        injector.Bind<IEntityModel>()
            .ToValue(static_cast<IEntityModel&>(reply.gameData))
            .ToName(ModelTypes::GameData);
        injector.Bind<logic::IRaceSetupModel>().To<logic::RaceSetupModel>().ToSingleton();
        auto setup = injector.Get<logic::IRaceSetupModel>();
        const logic::RaceSetupResult result =
            setup->Fill(reply.payload, reply.account.GetElement<UserEntity>().get());
        // Compares two booleans, so a refusal passes whatever its reason; the reason's text is
        // printed only on failure.
        EXPECT_EQ(result != logic::RaceSetupResult::Ready, item.Refused)
            << logic::RaceSetupResultText(result);
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
