/*
 * Checks how TeamModel keeps its team stream, a list held apart from its entity store, and how
 * ModelUtils finds a collection card through the card nested in it. The stream is sorted by
 * creation time when it is initialised; after that, additions go to the end, updates replace in
 * place and removals take out one match, each announced by its signal. An item is identified by
 * its id together with its exact class, and Describe writes both so that the expected lists can
 * tell such items apart.
 */
#include "data/RemoteTestFixture.h"

#include "data/rows/CardRows.h"
#include "data/stores/ModelUtils.h"
#include "data/stores/TeamModel.h"
#include "data/rows/TeamRows.h"

namespace vexa::game::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Makes an item created the given number of minutes after a shared start, so 30 means 00:30. T
// needs an id and a CreatedDateTime.
template <typename T>
std::shared_ptr<T> StreamItem(std::uint32_t id, std::int64_t minute)
{
    auto item = std::make_shared<T>();
    item->id = id;
    item->CreatedDateTime = *DateTime::ParseIso8601("2030-01-01T00:00:00Z") + TimeSpan::FromMinutes(minute);
    return item;
}

std::string Describe(const std::shared_ptr<TeamStreamEntity>& item)
{
    return std::string(item->TypeName()) + " " + std::to_string(item->id);
}

class TeamModelTest : public MainContextFixture
{
protected:
    void SetUp() override
    {
        MainContextFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the lines below would go on with a fixture that is not ready.
        if (HasFatalFailure()) return;
        Listen<TeamStreamItemAddedSignal>("added ");
        Listen<TeamStreamItemUpdatedSignal>("updated ");
        Listen<TeamStreamItemRemovedSignal>("removed ");
        Injector().Bind<ITeamModel>().To<TeamModel>().ToSingleton().ToName(ModelTypes::Team);
        model = Injector().Get<ITeamModel>(ModelTypes::Team);
    }

    template <typename TSignal>
    void Listen(std::string prefix)
    {
        // One shared instance, so the listener added here is on the same signal object that the
        // model sends.
        Injector().Bind<TSignal>().ToSingleton();
        connections.push_back(Injector().Get<TSignal>()->AddListener(
            [this, prefix](const std::shared_ptr<TeamStreamEntity>& item) {
                journal.push_back(prefix + Describe(item));
            }));
    }

    std::vector<std::string> Stream() const
    {
        std::vector<std::string> items;
        for (const auto& item : model->SortedTeamStreamItems()) items.push_back(Describe(item));
        return items;
    }

    std::shared_ptr<ITeamModel> model;
};

TEST_F(TeamModelTest, TheStreamIsSortedOnceAndThenGrowsAtItsEnd)
{
    // Minutes 30, 10 and 20 must come out as ids 2, 3, 1. The TeamEntity among them is not a
    // stream item and is passed over.
    EntityList reply{{StreamItem<TeamStreamMessageEntity>(1, 30), std::make_shared<TeamEntity>(),
                      StreamItem<TeamStreamJoinRequestEntity>(2, 10),
                      StreamItem<TeamStreamCardRequestEntity>(3, 20)}};
    model->InitTeamStream(reply);
    EXPECT_THAT(Stream(), ElementsAre("TeamStreamJoinRequestEntity 2", "TeamStreamCardRequestEntity 3",
                                      "TeamStreamMessageEntity 1"));
    EXPECT_THAT(journal, IsEmpty()) << "initialising sends no signal";
    EXPECT_THAT(model->Entities(), IsEmpty()) << "the stream is not the store";

    model->AddOrUpdateTeamStreamItem(StreamItem<TeamStreamMessageEntity>(4, 0));
    model->AddOrUpdateTeamStreamItem(StreamItem<TeamStreamMessageEntity>(2, 40));
    EXPECT_THAT(Stream(), ElementsAre("TeamStreamJoinRequestEntity 2", "TeamStreamCardRequestEntity 3",
                                      "TeamStreamMessageEntity 1", "TeamStreamMessageEntity 4",
                                      "TeamStreamMessageEntity 2"))
        << "an older item added later goes to the end; a message and a join request may share an id";
    EXPECT_THAT(journal, ElementsAre("added TeamStreamMessageEntity 4", "added TeamStreamMessageEntity 2"));

    model->InitTeamStream(EntityList{{StreamItem<TeamStreamMessageEntity>(9, 0)}});
    EXPECT_THAT(Stream(), ElementsAre("TeamStreamMessageEntity 9")) << "a new stream replaces the old one";
}

TEST_F(TeamModelTest, UpdatesAndRemovalsMatchIdAndExactClass)
{
    model->InitTeamStream(
        EntityList{{StreamItem<TeamStreamMessageEntity>(1, 0), StreamItem<TeamStreamCardRequestEntity>(1, 1),
                    StreamItem<TeamStreamMessageEntity>(2, 2)}});
    // Minute 5 is later than the minute 2 of the last message, so sorting again would move this
    // item to the end. Finding it at index 1 shows that it keeps its place.
    auto changed = StreamItem<TeamStreamCardRequestEntity>(1, 5);
    changed->amount = 3;
    model->AddOrUpdateTeamStreamItem(changed);
    EXPECT_EQ(model->SortedTeamStreamItems()[1], changed) << "replaced in place";

    // The first two calls match nothing and send no signal: one names the base class, the other a
    // class that has no item with id 2. Only the third removes something.
    model->RemoveTeamStreamItem(typeid(TeamStreamEntity), 1);
    model->RemoveTeamStreamItem(typeid(TeamStreamJoinRequestEntity), 2);
    model->RemoveTeamStreamItem(typeid(TeamStreamMessageEntity), 1);
    EXPECT_THAT(Stream(), ElementsAre("TeamStreamCardRequestEntity 1", "TeamStreamMessageEntity 2"));
    EXPECT_THAT(journal,
                ElementsAre("updated TeamStreamCardRequestEntity 1", "removed TeamStreamMessageEntity 1"));

    model->AddOrUpdate(std::make_shared<TeamEntity>());
    model->Clear();
    EXPECT_EQ(model->SortedTeamStreamItems().size(), 2u) << "store operations leave the stream alone";
}

TEST_F(TeamModelTest, ACollectionCardIsFoundByItsCardsId)
{
    AccountModel account;
    auto card = [](std::uint32_t collectionId, std::uint32_t cardId) {
        auto collectionCard = std::make_shared<CollectionCardEntity>();
        collectionCard->id = collectionId;
        // A card id of 0 leaves the nested card untouched, which gives a row that the search has
        // to pass over.
        if (cardId != 0) collectionCard->v_card.Edit().id = cardId;
        return collectionCard;
    };
    account.AddOrUpdate(card(1, 0));  // its card row was never read
    account.AddOrUpdate(card(5, 50));
    // Its own id is 50 but its nested card is 7, so a search that compared the wrong id would
    // return this one. The next row shares nested card 50 with row 5 and shows which of two
    // matches wins.
    account.AddOrUpdate(card(50, 7));
    account.AddOrUpdate(card(6, 50));

    auto found = ModelUtils::GetCollectionCardEntityByCardId(account, 50);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, 5u) << "the first in store order, by the nested card's id";
    // 5 is the own id of a row but no nested card has it, so the result is null.
    EXPECT_EQ(ModelUtils::GetCollectionCardEntityByCardId(account, 5), nullptr);
}

}  // namespace
}  // namespace vexa::game::testing
