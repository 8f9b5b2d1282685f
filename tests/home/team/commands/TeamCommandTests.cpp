/*
 * Checks the path from a home signal to a team or account request: a command takes the signal,
 * cleans or packs its values and calls a remote endpoint, and the answer leads on to deliveries,
 * reminders or the next queued message. The pure helpers for logos and texts are tested first,
 * without a fixture. The command tests use a recording remote whose calls stay open until a test
 * completes or fails them by index, which is how they observe what happens while an answer is
 * pending.
 */
#include "home/team/TeamTestContext.h"

#include "data/rows/TeamRows.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/commands/TeamLogoPacking.h"
#include "home/team/commands/TeamTextRules.h"

#include <gmock/gmock.h>

#include <functional>

namespace vexa::game::home::testing
{
namespace
{
using shell::TeamCreationVo;
using shell::TeamLogoVo;
using ::testing::ElementsAre;

TEST(TeamLogoPackingTest, IndicesFillTheirTenBitsAndOnesThatDoNotFitSendANewLogosIndex)
{
    struct Case
    {
        TeamLogoVo logo;
        std::int32_t packed;
    };
    // Each index takes ten bits, logo lowest, then background times 1024, then foreground times
    // 1048576: {5, 40, 36} gives 5 + 40960 + 37748736 = 37789701. An index outside 0 to 1023 is
    // replaced by its own field's default, 0, 40 or 36, and the other two are kept. Three times
    // 1023 packs to 1073741823, which still fits a signed 32-bit integer.
    const std::vector<Case> cases{
        {{5, 40, 36}, 5 + 40 * 1024 + 36 * 1048576},
        {{0, 40, 36}, 40 * 1024 + 36 * 1048576},
        {{1023, 1023, 1023}, 1023 + 1023 * 1024 + 1023 * 1048576},
        // A colour outside the palette reads -1: sent as it would spill into the next field's bits.
        {{7, -1, 2}, 7 + 40 * 1024 + 2 * 1048576},
        {{7, 3, -1}, 7 + 3 * 1024 + 36 * 1048576},
        {{1024, 3, 4}, 0 + 3 * 1024 + 4 * 1048576},
        {{-1, 1024, 1024}, 40 * 1024 + 36 * 1048576},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.logo.LogoIndex << ", " << c.logo.BackgroundColorIndex << ", "
                                          << c.logo.ForegroundColorIndex);
        EXPECT_EQ(team::TeamLogoPacking::Pack(c.logo), c.packed);
    }
}

TEST(TeamTextRulesTest, TextsAreCleanedWithinTheirLengthAndNumbersReadOnlyWhenWhole)
{
    // A length of 0 means no limit. The literal is split because a hex escape takes in all hex
    // digits that follow, so an adjoining d would become part of \x7f.
    EXPECT_EQ(team::TeamTextRules::Clean("a\tb\nc\x7f"
                                         "d",
                                         0),
              "abcd");
    EXPECT_EQ(team::TeamTextRules::Clean("\xc2\x85x", 0), "x") << "C1 controls too";
    // The accented letter is two bytes, so three code points make a four-byte result. Counting
    // bytes would stop right after that letter and lose the l.
    EXPECT_EQ(team::TeamTextRules::Clean("h\xc3\xa9llo", 3), "h\xc3\xa9l") << "code points, not bytes";
    EXPECT_EQ(team::TeamTextRules::Clean("\xf0\x9f\x98\x80\xf0\x9f\x98\x80", 1), "\xf0\x9f\x98\x80");
    // The optional keeps a real 0 apart from unreadable text. The largest 32-bit value is accepted
    // and one more yields nothing instead of wrapping; leading spaces are not skipped, and a
    // number followed by other characters is refused as a whole.
    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> numbers{
        {"400", 400},
        {"-5", -5},
        {"0", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"4e2", std::nullopt},
        {" 400", std::nullopt},
        {"400.0", std::nullopt},
        {"-", std::nullopt}};
    for (const auto& [text, expected] : numbers)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(team::TeamTextRules::ParseWholeNumber(text), expected);
    }
    EXPECT_EQ(team::TeamTextRules::EscapeMarkup("<b>Eve</b>"), "<\u200Bb>Eve<\u200B/b>");
    EXPECT_EQ(team::TeamTextRules::NamedText("label_team_type_", "open"),
              Translator::GetTranslation("label_team_type_open"));
    EXPECT_EQ(team::TeamTextRules::NamedText("label_team_location_", "de"), "de")
        << "a code without a shipped text shows as it is";
}

class TeamCommandTest : public TeamFixture
{
protected:
    void SetUp() override
    {
        AddConfig();
        ASSERT_NO_FATAL_FAILURE(StartTeam());
    }

    template <typename TSignal, typename... TArgs>
    void Dispatch(const TArgs&... args)
    {
        Home().Get<TSignal>()->Dispatch(args...);
    }

    // The requirement is passed as text, the way the form holds it, so a test can hand in
    // something that is no number. The logo is the one that packs to 37789701 in the expected
    // parameters.
    TeamCreationVo Creation(std::string requirement = "400") const
    {
        TeamCreationVo vo;
        vo.Name = "Rockets";
        vo.Description = "Fast";
        vo.Location = "de";
        vo.Type = "open";
        vo.MinTrophyRequirement = std::move(requirement);
        vo.LogoVo = {5, 40, 36};
        return vo;
    }
};

TEST_F(TeamCommandTest, EachActionCallsItsEndpointWithItsKeysInOrder)
{
    shell::TeamSearchVo search{"abc", "de", 1000, 5, true};
    // Parameters are compared as dumped text, so key order, number form and missing keys all
    // count; a call without parameters dumps as null. The promoted id 4000000000 lies above the
    // signed 32-bit maximum of 2147483647 and would show up negative if it were narrowed, while
    // the donated amount of -1 must keep its sign.
    const std::vector<std::tuple<std::string, std::function<void()>, std::string, std::string>> cases{
        {"battle", [this] { Dispatch<shell::AcceptFriendlyTeamBattleSignal>(7u); },
         "/team/acceptFriendlyTeamBattle", R"({"friendly_team_battle_request_id":7})"},
        {"accept", [this] { Dispatch<shell::AcceptJoinRequestSignal>(8u); }, "/team/acceptJoinRequest",
         R"({"join_request_id":8})"},
        {"decline", [this] { Dispatch<shell::DeclineJoinRequestSignal>(9u); }, "/team/declineJoinRequest",
         R"({"join_request_id":9})"},
        {"add friend", [this] { Dispatch<shell::AddFriendSignal>(std::string("#ABC")); },
         "/account/addFriend", R"({"tag":"#ABC"})"},
        {"remove friend", [this] { Dispatch<shell::RemoveFriendSignal>(std::string("#ABC")); },
         "/account/removeFriend", R"({"tag":"#ABC"})"},
        {"create", [this] { Dispatch<shell::CreateTeamSignal>(Creation(), false); }, "/team/createTeam",
         R"({"name":"Rockets","description":"Fast","location":"de","type":"open","min_trophy_requirement":400,)"
         R"("logo":37789701,"compensate":false})"},
        {"edit", [this] { Dispatch<shell::EditTeamSignal>(Creation()); }, "/team/editTeam",
         R"({"name":"Rockets","description":"Fast","location":"de","type":"open","min_trophy_requirement":400,)"
         R"("logo":37789701})"},
        {"promote", [this] { Dispatch<shell::PromoteTeamMemberSignal>(4000000000u); },
         "/team/promoteTeamMember", R"({"user_id":4000000000})"},
        {"demote", [this] { Dispatch<shell::DemoteTeamMemberSignal>(11u); }, "/team/demoteTeamMember",
         R"({"user_id":11})"},
        {"invite", [this] { Dispatch<shell::InviteToTeamSignal>(12u); }, "/team/inviteToTeam",
         R"({"user_id":12})"},
        {"donate", [this] { Dispatch<shell::DonateCardSignal>(13u, -1); }, "/team/donateCard",
         R"({"card_request_id":13,"amount":-1})"},
        {"request", [this] { Dispatch<shell::RequestCardSignal>(14u); }, "/team/requestCards",
         R"({"card_id":14})"},
        {"performance", [this] { Dispatch<shell::GetTeamMemberPerformanceSignal>(15u); },
         "/team/getTeamMemberPerformance", R"({"team_id":15})"},
        {"stream", [this] { Dispatch<shell::GetTeamStreamSignal>(); }, "/team/getTeamStream", "null"},
        {"suggestions", [this] { Dispatch<shell::GetTeamSuggestionsSignal>(); }, "/team/getTeamSuggestions",
         "null"},
        {"search", [&] { Dispatch<shell::SearchTeamSignal>(search); }, "/team/searchTeam",
         R"({"name":"abc","location":"de","min_trophies":1000,"min_members":5,"joinable":true})"},
        {"join", [this] { Dispatch<shell::JoinTeamSignal>(16u); }, "/team/joinTeam", R"({"team_id":16})"},
        {"ask to join", [this] { Dispatch<shell::SendJoinRequestSignal>(17u); }, "/team/sendJoinRequest",
         R"({"team_id":17})"},
        {"leave", [this] { Dispatch<shell::LeaveTeamSignal>(); }, "/team/leaveTeam", "null"},
        {"seen", [this] { Dispatch<shell::TeamStreamUpToDateSignal>(); }, "/team/teamStreamUpToDate", "null"},
        {"write", [this] { Dispatch<shell::WriteMessageSignal>(std::string("hi")); }, "/team/writeMessage",
         R"({"message":"hi"})"},
        {"user search", [this] { Dispatch<shell::SearchUserSignal>(shell::UserSearchVo{"Eve"}); },
         "/account/searchUser", R"({"search_user_term":"Eve"})"},
    };
    for (const auto& [name, dispatch, path, parameters] : cases)
    {
        SCOPED_TRACE(name);
        // The count before the dispatch is also the index of the call it causes, which lets the
        // case be answered below before the next one starts.
        const std::size_t before = remote->Calls.size();
        dispatch();
        ASSERT_EQ(remote->Calls.size(), before + 1);
        EXPECT_EQ(remote->Calls.back().Path, path);
        EXPECT_EQ(remote->Calls.back().Parameters.dump(), parameters);
        remote->Complete(before);
    }
    EXPECT_EQ(analytics->Events().size(), 1u) << "only joining is reported";
    EXPECT_EQ(analytics->Events().front().Name, "join_team");
}

TEST_F(TeamCommandTest, ATeamWhoseRequirementIsNoWholeNumberIsNeitherCreatedNorEditedAndTextsAreKeptClean)
{
    Dispatch<shell::CreateTeamSignal>(Creation("four hundred"), true);
    Dispatch<shell::EditTeamSignal>(Creation("400.5"));
    EXPECT_TRUE(remote->Calls.empty());

    TeamCreationVo vo = Creation();
    // The line break is removed before the length is counted. The cleaned name is cut after 20
    // characters, ending at the f of "far"; counting first would have spent one place on the break
    // and lost that letter.
    vo.Name = "Rock\nets and a name far beyond twenty";
    Dispatch<shell::CreateTeamSignal>(vo, true);
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Parameters["name"], "Rockets and a name f");
    EXPECT_EQ(remote->Calls[0].Parameters["compensate"], true);
    remote->Complete(0);
}

TEST_F(TeamCommandTest, MessagesWrittenWhileOneIsOnItsWayGoOutAfterItInOrder)
{
    // The first message goes out and the other two wait. An answer of either kind releases exactly
    // one: completing call 0 sends the second, failing call 1 sends the third.
    Dispatch<shell::WriteMessageSignal>(std::string("first"));
    Dispatch<shell::WriteMessageSignal>(std::string("second"));
    Dispatch<shell::WriteMessageSignal>(std::string("third"));
    ASSERT_EQ(remote->Calls.size(), 1u) << "one at a time";
    remote->Complete(0);
    ASSERT_EQ(remote->Calls.size(), 2u);
    remote->Fail(1);
    ASSERT_EQ(remote->Calls.size(), 3u) << "a failed one does not hold the rest back";
    remote->Complete(2);
    EXPECT_THAT(ParametersOf("/team/writeMessage"),
                ElementsAre(R"({"message":"first"})", R"({"message":"second"})", R"({"message":"third"})"));
    Dispatch<shell::WriteMessageSignal>(std::string("fourth"));
    EXPECT_EQ(remote->Calls.size(), 4u) << "with none on its way, a message goes at once";

    // Control characters clean away to an empty text, which is dropped and not queued. The fourth
    // message is still open at this point, so a queued empty one would go out on Complete(3) and
    // the last call would carry it instead of the long text cut to 140.
    Dispatch<shell::WriteMessageSignal>(std::string("\x01\x02"));
    EXPECT_EQ(remote->Calls.size(), 4u) << "nothing is left to send";
    remote->Complete(3);
    Dispatch<shell::WriteMessageSignal>(std::string(200, 'x'));
    ASSERT_EQ(remote->Calls.size(), 5u);
    EXPECT_EQ(remote->Calls.back().Parameters["message"].get<std::string>().size(), 140u);
}

TEST_F(TeamCommandTest, ACardRequestRemindsOnlyOfALockItSet)
{
    const auto member = AddMember("member");
    struct Case
    {
        std::string name;
        TimeSpan lockFromNow;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases{
        {"a lock ahead",
         TimeSpan::FromMinutes(90),
         {"schedule notification.request_available at a time",
          "schedule notification.request_reminder in 120 h, " + device->ProductName}},
        {"a stamp in the past", TimeSpan::FromMinutes(-1), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        notificationJournal.clear();
        // The stamp is set by hand before the request, standing for the lock a real answer would
        // bring. Once the call completes, 90 minutes ahead schedules both notifications, and a
        // minute ago schedules none.
        member->NextCardRequestDateTime = serverModel->GetTime() + c.lockFromNow;
        Dispatch<shell::RequestCardSignal>(3u);
        remote->Complete(remote->Calls.size() - 1);
        EXPECT_EQ(notificationJournal, c.journal);
    }
}

TEST_F(TeamCommandTest, ListsAreDeliveredWithTheirFlagAfterTheModelTookTheStream)
{
    std::vector<std::string> journal;
    connections.push_back(Home().Get<shell::DeliverFoundTeamsSignal>()->AddListener(
        [&](const std::vector<std::shared_ptr<TeamEntity>>& teams, bool suggested) {
            journal.push_back(std::to_string(teams.size()) + (suggested ? " suggested" : " found"));
        }));
    connections.push_back(Home().Get<shell::DeliverTeamStreamSignal>()->AddListener(
        [&](const std::vector<std::shared_ptr<TeamStreamEntity>>& rows) {
            // The model's size is read during delivery, so "model 2" shows that the rows were
            // stored first; delivering before storing would give a smaller number.
            journal.push_back(std::to_string(rows.size()) + " rows, model " +
                              std::to_string(team->SortedTeamStreamItems().size()));
        }));
    // Completing without rows still delivers an empty list, so a listener hears of a search that
    // found nothing.
    Dispatch<shell::GetTeamSuggestionsSignal>();
    remote->Complete(0);
    Dispatch<shell::SearchTeamSignal>(shell::TeamSearchVo{});
    EntityList teams;
    teams.push_back(std::make_shared<TeamEntity>());
    remote->Complete(1, teams);
    Dispatch<shell::GetTeamStreamSignal>();
    EntityList stream;
    for (int i = 0; i < 2; ++i) stream.push_back(std::make_shared<TeamStreamMessageEntity>());
    remote->Complete(2, stream);
    EXPECT_THAT(journal, ElementsAre("0 suggested", "1 found", "2 rows, model 2"));

    // Unlike messages, a repeated donation is dropped while the first is open, not queued. Calls 0
    // to 2 were used above, so this one has index 3.
    Dispatch<shell::DonateCardSignal>(1u, 1);
    Dispatch<shell::DonateCardSignal>(1u, 1);
    EXPECT_EQ(remote->CountOf("/team/donateCard"), 1u) << "a second tap before the answer sends nothing";
    remote->Complete(3);
}

}  // namespace
}  // namespace vexa::game::home::testing
