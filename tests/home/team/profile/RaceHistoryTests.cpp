/*
 * Covers the race history on a profile: which names can be tapped, which power-up icons appear,
 * and how the list is fetched. The two rule tests call RaceHistoryRules with plain values. The
 * fixture tests bind a race to a built row and click its names, or dispatch the history signal and
 * complete the server call by hand. The signed-in player has id 42 throughout.
 */
#include "home/team/TeamTestContext.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "home/shell/HomeSignals.h"
#include "home/team/TeamScenes.h"
#include "home/team/profile/ProfileHistoryItem.h"
#include "home/team/profile/RaceHistoryRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using team::RaceHistoryRules;

// The collection id and the power-up id are separate arguments, so a lookup by the wrong one is
// noticed.
std::shared_ptr<CollectionCardEntity> PowerUpCard(std::uint32_t cardId, std::uint32_t powerUpId)
{
    auto card = std::make_shared<CollectionCardEntity>();
    card->id = cardId;
    card->type = "power_up";
    card->v_power_up.Edit().id = cardId;
    card->v_power_up.Edit().power_up_id = powerUpId;
    return card;
}

TEST(RaceHistoryRulesTest, TheOwnNameOpensNothingOnTheOwnProfile)
{
    struct Case
    {
        std::string name;
        std::uint32_t winner;
        std::uint32_t loser;
        bool ownProfile;
        RaceHistoryRules::TappableIds ids;
    };
    // An id of 0 marks a name that opens nothing. On the own profile that is 42's side, whether
    // the race was won or lost; on another player's profile 42 stays tappable.
    const std::vector<Case> cases{
        {"own profile, a race won", 42, 7, true, {0, 7}},
        {"own profile, a race lost", 7, 42, true, {7, 0}},
        {"another's profile: both names", 7, 42, false, {7, 42}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RaceHistoryRules::Tappable(c.winner, c.loser, 42, c.ownProfile), c.ids);
    }
}

TEST(RaceHistoryRulesTest, IconsComeFromTheViewersCardsInCollectionOrderOncePerMention)
{
    const std::vector<std::shared_ptr<CollectionCardEntity>> collection{
        PowerUpCard(1, 17), std::make_shared<CollectionCardEntity>(), PowerUpCard(2, 5), PowerUpCard(3, 9)};
    struct Case
    {
        std::string ids;
        std::vector<std::uint32_t> cards;
    };
    // Ids are matched with power_up_id: the 3 in "3,17" finds nothing although a card with id 3
    // exists. "9,5,17" comes out as cards 1, 2, 3 because the collection sets the order. Entries
    // that are not plain numbers are dropped, including " 9" with its leading space. Ten mentions
    // of 5 give eight icons, the upper limit. The card without a power-up in the collection must
    // be passed over.
    const std::vector<Case> cases{
        {"3,17", {1}},        {"17,17", {1, 1}}, {"9,5,17", {1, 2, 3}},
        {",x,5,,-5, 9", {2}}, {"", {}},          {"5,5,5,5,5,5,5,5,5,5", {2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ids);
        std::vector<std::uint32_t> found;
        for (const CollectionCardEntity* card : RaceHistoryRules::PowerUpCards(collection, c.ids))
            found.push_back(card->id);
        EXPECT_EQ(found, c.cards);
    }
    EXPECT_TRUE(RaceHistoryRules::PowerUpCards({}, "17").empty());
}

class RaceHistoryTest : public TeamFixture
{
protected:
    void SetUp() override
    {
        AddUser(0);
        // The one power-up the viewer owns; a row can show an icon for 17 and no other.
        account->AddOrUpdate(PowerUpCard(1, 17));
        ASSERT_NO_FATAL_FAILURE(StartTeam());
    }
    team::ProfileHistoryItem& Row()
    {
        return BuildPage<team::ProfileHistoryItem>(&team::TeamScenes::BuildProfileHistoryItem);
    }
    static std::shared_ptr<RaceHistoryEntity> Race(std::uint32_t winner, std::uint32_t loser)
    {
        auto race = std::make_shared<RaceHistoryEntity>();
        race->winner->id = winner;
        // A name with markup, to see that the row shows the tags as text instead of applying them.
        race->winner->name = "<b>W</b>";
        race->loser->id = loser;
        race->loser->name = "L";
        race->winner_team->name = "";
        race->loser_team->id = 900;
        race->loser_team->name = "Rockets";
        race->winner_power_up_ids = "3,17";
        return race;
    }
};

TEST_F(RaceHistoryTest, ATappedNameOpensItsProfileUnlessItIsTheProfilesOwnPlayer)
{
    auto profilePlayer = std::make_shared<UserEntity>();
    profilePlayer->id = 7;
    team::ProfileHistoryItem& row = Row();
    row.SetData(assets.get(), account.get(), *Race(7, 42), profilePlayer, false);
    EXPECT_EQ(row.Parts().WinnerName->VisibleText(), "<b>W</b>");
    EXPECT_EQ(row.Parts().LoserTeamName->GetText(), "Rockets");
    EXPECT_EQ(row.Parts().WinnerPowerUps->ChildCount(), 1u) << "only power-up 17 of 3,17 is the viewer's";
    row.Parts().WinnerClick->OnClick.Dispatch();
    EXPECT_EQ(teamDialogs->Requests.size(), 0u) << "the profile's own player";
    // The loser is the signed-in player, so the click leads to the own profile dialog and not to
    // the one for other players.
    row.Parts().LoserClick->OnClick.Dispatch();
    ASSERT_NE(teamDialogs->Last(Scenes::OwnUserProfileDialog), nullptr);
    EXPECT_EQ(std::any_cast<std::uint32_t>(teamDialogs->Last(Scenes::OwnUserProfileDialog)->Data), 42u);
}

TEST_F(RaceHistoryTest, TheHistoryIsAskedForByUserIdAndDeliveredAsSent)
{
    std::vector<std::size_t> delivered;
    connections.push_back(Home().Get<shell::DeliverMatchHistorySignal>()->AddListener(
        [&](const std::vector<std::shared_ptr<RaceHistoryEntity>>& races) {
            delivered.push_back(races.size());
        }));
    Home().Get<shell::GetMatchHistorySignal>()->Dispatch(7u);
    EXPECT_EQ(ParametersOf("/misc/getRaceHistory"), std::vector<std::string>{R"({"user_id":7})"});
    EntityList payload;
    // Sixty rows exceed the limit of 50, so the delivered list has to be cut. Completing call 0
    // relies on the history request being the first one sent.
    for (std::uint32_t index = 0; index < 60; ++index) payload.push_back(Race(index + 1, 42));
    remote->Complete(0, payload);
    EXPECT_EQ(delivered, std::vector<std::size_t>{50}) << "at most 50 races";
}

}  // namespace
}  // namespace vexa::game::home::testing
