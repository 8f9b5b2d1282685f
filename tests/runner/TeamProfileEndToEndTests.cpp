// End to end on loopback: a team's profile with its team box, opened from the team chat's header.

#include "runner/LoopbackClientTest.h"

#include "app/modals/ConfirmationDialog.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeView.h"
#include "home/team/box/TeamBoxView.h"
#include "home/team/chat/TeamChatView.h"
#include "home/team/inbox/AchievementSlotItem.h"
#include "home/team/inbox/InboxMessageItem.h"
#include "home/team/inbox/UserProfileAchievements.h"
#include "home/team/inbox/UserProfileInbox.h"
#include "home/team/members/DetailedTeamMemberItem.h"
#include "home/team/members/TeamDetailedMemberListDialog.h"
#include "home/team/members/TeamProfileDialog.h"
#include "home/team/profile/OwnUserProfileDialog.h"
#include "home/team/profile/UserProfileDialog.h"
#include "home/team/profile/UserProfileStats.h"
#include "home/team/screen/TeamScreen.h"
#include "home/team/search/TeamSearchView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/UrlOpenerStandIn.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using json = nlohmann::ordered_json;
namespace team = home::team;

// Drives the real client over loopback against a scripted server and checks both what the player
// sees and which requests go out. A test first shapes the scenario JSON, then starts the client
// with it, then taps its way to a dialog, so scenario changes have to be made before
// OpenTeamScreen or StartClient. The helpers chain: OpenTeamScreen creates the driver that the tap
// helpers use, OpenOwnTeam starts from the team screen, and OpenRookie starts from the dialog
// OpenOwnTeam returned. Helpers that return a pointer or a bool report a timeout or a lost tap as
// null or false, which the tests assert on.
class TeamProfileEndToEndTest : public testing::LoopbackClientTest
{
protected:
    TeamProfileEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{40})
    {
    }

    // The team scenario, the team's profile answered, a box of five levels and the player's unlocked slot.
    static json Scenario()
    {
        // A missing or broken file makes json::parse throw, so the test fails here and not later
        // with an empty scenario.
        std::ifstream file(testing::SourceFolder() / "testserver/scenarios/home_team.json");
        json scenario = json::parse(file);
        std::ifstream profileFile(testing::SourceFolder() / "testserver/scenarios/home_team_profile.json");
        const json profile = json::parse(profileFile);
        // Replies are merged path by path: a path found in both files takes the profile's reply,
        // the others stay as they were.
        for (const auto& [path, reply] : profile["replies"].items()) scenario["replies"][path] = reply;
        // These references are taken after the merge because ordered_json keeps object members in
        // a vector: adding a reply path may move the existing ones and leave earlier references
        // dangling.
        json& tables = scenario["replies"]["/account/init"]["notification"];
        json& config = scenario["replies"]["/account/init"]["payload"]["ToolboxConfig"][0];
        config["team_tokens_box_max_level"] = 5;
        // One threshold per level, so the list has as many entries as the maximum level above.
        // Each is the cost of that level alone, not a running total; the box test's expected texts
        // depend on this.
        config["tokens_per_team_tokens_box_level"] = {100, 200, 300, 400, 500};
        // Id 31 is what the box test later looks for in the body of the open request.
        tables["ToolboxSlot"].push_back({{"id", 31}, {"type", "team_tokens"}, {"state", "unlocked"}});
        return scenario;
    }

    void OpenTeamScreen(const json& scenario)
    {
        // The replies have to be in place before the client starts, since the changes the tests
        // make to /account/init take effect through the client's start.
        server.LoadScenarioText(scenario.dump());
        StartClient();
        // The driver wraps the engine, so it can be made only once StartClient has run.
        driver = std::make_unique<vexa::platform::UiDriver>(*engine);
        // ASSERT_ macros return from the enclosing function, which is why this helper returns
        // void. That leaves only the helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
        // the test as well.
        ASSERT_TRUE(RunUntil([this] {
            return engine->FindObjectOfType<home::shell::HomeView>() != nullptr &&
                   LogLinesContaining("scene    loaded MainScreen (7)") == 1;
        }));
        auto* view = engine->FindObjectOfType<home::shell::HomeView>();
        ASSERT_TRUE(
            driver->Tap(view->Tab(static_cast<int>(home::shell::HomeScreens::Team))->GetGameObject().Path()));
        ASSERT_TRUE(RunUntil([this] { return engine->FindObjectOfType<team::TeamScreen>() != nullptr; }));
        RunFor(1.0);
    }
    team::TeamProfileDialog* WaitForProfile()
    {
        // The dialog is looked up afresh on every poll, and its presence is not enough: the wait
        // ends when the team name from the server's reply is on show. A scenario that renames the
        // team would make this time out and return null.
        team::TeamProfileDialog* dialog = nullptr;
        const bool shown = RunUntil([&] {
            dialog = engine->FindObjectOfType<team::TeamProfileDialog>();
            return dialog != nullptr && dialog->InfoView().Parts().TxtTeamName->GetText() == "Road Hogs";
        });
        return shown ? dialog : nullptr;
    }
    bool TapObject(const vexa::platform::GameObject& object)
    {
        // Taps by path, so it suits objects whose path is unique; for rows that share a name use
        // TapAtCenter. The half second afterwards lets the tap take effect, and is skipped when
        // the tap fails.
        return driver->Tap(object.Path()) && RunFor(0.5);
    }
    // The player's team mate Rookie (44), a Member, as the profile of a member row shows him.
    static json WithRookie(json scenario)
    {
        // Replaces the reply for this path in the helper's own copy of the scenario. The id 44 has
        // to match the member row that OpenRookie taps, and the name is the text it waits for.
        scenario["replies"]["/general/getUserInfo"] = {
            {"payload",
             {{"User", {{{"id", 44}, {"name", "Rookie"}, {"tag", "#ROOK44"}, {"team_id", 7}}}},
              {"Progression", {{{"id", 44}, {"player_level", 6}}}},
              {"Team", {{{"id", 7}, {"name", "Road Hogs"}}}},
              {"ResultTeamMemberInfo", {{{"id", 44}, {"role", "member"}}}},
              {"ResultFriends",
               {{{"id", 44}, {"friends", false}, {"requested", false}, {"requests", false}}}}}}};
        return scenario;
    }
    // From the team chat's header to the own team's profile.
    team::TeamProfileDialog* OpenOwnTeam()
    {
        // Needs OpenTeamScreen to have succeeded, because the team screen is used without a null
        // check.
        auto* chat = engine->FindObjectOfType<team::TeamScreen>()
                         ->GetGameObject()
                         .GetComponentInChildren<team::TeamChatView>(true);
        if (chat == nullptr || !TapObject(chat->TeamInfoButton()->GetGameObject())) return nullptr;
        team::TeamProfileDialog* dialog = WaitForProfile();
        // The name can be on show before the dialog has settled, so half a second more passes
        // before the caller taps in it.
        return dialog != nullptr && RunFor(0.5) ? dialog : nullptr;
    }
    // Rookie's profile, from his row of the team's members.
    team::UserProfileDialog* OpenRookie(team::TeamProfileDialog& dialog)
    {
        // Rows are matched by user id and tapped by position. If no row has id 44 nothing is
        // tapped, and the wait below runs out and gives null.
        for (const auto& row : dialog.InfoView().MemberRows())
            if (row->UserId == 44 && !TapAtCenter(row->GetGameObject())) return nullptr;
        team::UserProfileDialog* profile = nullptr;
        const bool shown = RunUntil([&] {
            profile = engine->FindObjectOfType<team::UserProfileDialog>();
            return profile != nullptr &&
                   profile->Parts().ProfileStats->Parts().TxtUserName->GetText() == "Rookie";
        });
        return shown && RunFor(0.5) ? profile : nullptr;
    }
    modals::ConfirmationDialog* WaitForConfirmation()
    {
        modals::ConfirmationDialog* confirmation = nullptr;
        // The assignment inside the condition keeps the dialog found by the last poll, which is
        // the one returned.
        const bool shown = RunUntil([&] {
            return (confirmation = engine->FindObjectOfType<modals::ConfirmationDialog>()) != nullptr;
        });
        return shown && RunFor(0.5) ? confirmation : nullptr;
    }
    bool Confirm(modals::ConfirmationDialog& confirmation)
    {
        // Looks the button up below this particular dialog; a changed prefab path shows up as
        // false, not as a crash.
        const vexa::platform::GameObject* ok = confirmation.GetGameObject().FindChild("Content/BtnConfirm");
        return ok != nullptr && TapUntilTapped(*ok);
    }
    std::string FloatingText() const
    {
        // An absent info object and an empty message both give an empty string, so a test can poll
        // for non-empty text without first checking that the object exists.
        vexa::platform::GameObject* info = vexa::platform::GameObject::FindWithTag("FloatingInfo");
        vexa::platform::GameObject* text = info != nullptr ? info->FindChild("TxtMessage") : nullptr;
        return text != nullptr ? text->GetComponent<vexa::platform::Text>()->GetText() : std::string();
    }
    // A request that starts in the frame between a tap's down and up raises the activity indicator over
    // the button for that frame, and the tap is lost: tap again until the button reports it.
    bool TapUntilTapped(const vexa::platform::GameObject& object)
    {
        const std::string line = "button   tapped " + object.Path();
        // Counting beforehand keeps earlier taps on the same path from passing for this one. When
        // a tab is tapped a second time, one line is already logged and a second has to appear.
        const std::size_t before = LogLinesContaining(line);
        // Stops at the first reported tap, so a button that did react is not pressed again and
        // does not send its request twice.
        for (int attempt = 0; attempt < 3; ++attempt)
            if (TapAtCenter(object) && LogLinesContaining(line) > before) return true;
        return false;
    }
    // Rows share their names: the tap goes to where this one is shown.
    bool TapAtCenter(const vexa::platform::GameObject& object)
    {
        // There may be no screen position for the object, in which case nothing is tapped and the
        // result is false.
        const auto center = vexa::platform::UiDriver::ScreenCenterOf(object);
        if (!center) return false;
        driver->TapAt(*center);
        return RunFor(0.5);
    }
};

TEST_F(TeamProfileEndToEndTest, TheOwnTeamsBoxCountsRanksTheMembersAndCollectsTheSlot)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeamScreen(Scenario()));
    auto* chat = engine->FindObjectOfType<team::TeamScreen>()
                     ->GetGameObject()
                     .GetComponentInChildren<team::TeamChatView>(true);
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(TapObject(chat->TeamInfoButton()->GetGameObject()));
    team::TeamProfileDialog* dialog = WaitForProfile();
    ASSERT_NE(dialog, nullptr);
    // Comparing the whole list checks the count as well as the body: a second request for the
    // profile would fail here.
    EXPECT_EQ(SentInOrder("/general/getTeamInfo/"), (std::vector<json>{json{{"team_id", 7}}}));

    ASSERT_TRUE(TapObject(dialog->Parts().BtnTeamboxTab->GetGameObject()));
    auto* box = dialog->GetGameObject().GetComponentInChildren<team::TeamBoxView>(true);
    ASSERT_NE(box, nullptr);
    // The total is 750. Levels one to three cost 100 + 200 + 300 = 600, which leaves 150 towards
    // the 400 of level four: level 3 of 5, at 150/400.
    EXPECT_EQ(box->Parts().TxtLevel->GetText(), "3/5");
    EXPECT_EQ(box->Parts().TxtLevelTokens->GetText(), "150/400");
    EXPECT_NE(box->Parts().TxtTotalTokens->GetText().find("750"), std::string::npos);
    std::vector<std::string> ranking;
    // Rows are read in the order the view holds them, so the expected list also pins the ranking,
    // highest first.
    for (const auto& row : box->MemberRows()) ranking.push_back(row->Parts().TxtTokens->GetText());
    EXPECT_EQ(ranking, (std::vector<std::string>{"90", "40", "10"}));
    ASSERT_TRUE(TapObject(box->Parts().BtnCollect->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/toolbox/openToolbox/") == 1; }));
    // The request is read only after the wait has seen it arrive, so front() has an element.
    EXPECT_NE(RequestsTo("/toolbox/openToolbox/").front().body.find("31"), std::string::npos);
}

TEST_F(TeamProfileEndToEndTest, LeavingAfterOkTurnsTheTeamTabToTheSearch)
{
    json scenario = Scenario();
    // Leaving is answered with the player's own User row, now with team_id 0, and this is what
    // takes the client out of the team. Reply paths are written without the closing slash, while
    // the counts below use the path with it.
    scenario["replies"]["/team/leaveTeam"] = {{"notification",
                                               {{"User",
                                                 {{{"id", 42},
                                                   {"name", "Tester"},
                                                   {"language", "en"},
                                                   {"v_lang_file", "en-US"},
                                                   {"team_id", 0}}}}}}};
    ASSERT_NO_FATAL_FAILURE(OpenTeamScreen(scenario));
    auto* screen = engine->FindObjectOfType<team::TeamScreen>();
    auto* chat = screen->GetGameObject().GetComponentInChildren<team::TeamChatView>(true);
    ASSERT_TRUE(TapObject(chat->TeamInfoButton()->GetGameObject()));
    team::TeamProfileDialog* dialog = WaitForProfile();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunFor(0.5));
    ASSERT_TRUE(TapObject(dialog->InfoView().Parts().BtnLeave->GetGameObject()));
    modals::ConfirmationDialog* confirmation = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (confirmation = engine->FindObjectOfType<modals::ConfirmationDialog>()) != nullptr; }));
    ASSERT_TRUE(RunFor(0.5));
    // Checked while the confirmation is open; after the tap on OK it could no longer tell an early
    // request from a proper one.
    EXPECT_EQ(CountOf("/team/leaveTeam/"), 0u) << "nothing before the answer";
    const vexa::platform::GameObject* ok = confirmation->GetGameObject().FindChild("Content/BtnConfirm");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(TapUntilTapped(*ok));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/team/leaveTeam/") == 1; }));
    // The search has to be visible, not merely present in the scene.
    ASSERT_TRUE(RunUntil([&] {
        return engine->FindObjectOfType<team::TeamSearchView>() != nullptr &&
               engine->FindObjectOfType<team::TeamSearchView>()->IsVisible();
    }));
    // The tab index stays the same: the Team tab itself changes its content from the chat to the
    // search. The team's profile must have closed along the way.
    EXPECT_EQ(screen->TabIndex(), team::TeamScreen::TeamTab);
    EXPECT_EQ(engine->FindObjectOfType<team::TeamProfileDialog>(), nullptr);
}

TEST_F(TeamProfileEndToEndTest, KickingAMemberFromHisProfileAsksFirstAndSendsOnlyAfterOk)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeamScreen(WithRookie(Scenario())));
    team::TeamProfileDialog* dialog = OpenOwnTeam();
    ASSERT_NE(dialog, nullptr);
    team::UserProfileDialog* profile = OpenRookie(*dialog);
    ASSERT_NE(profile, nullptr);
    // For a plain Member the demote button carries the kick label, since Rookie's role in the
    // reply is "member".
    EXPECT_EQ(profile->Parts().TxtDemote->GetText(), Translator::GetTranslation().label_kick);
    ASSERT_TRUE(TapUntilTapped(profile->Parts().BtnDemote->GetGameObject()));
    modals::ConfirmationDialog* confirmation = WaitForConfirmation();
    ASSERT_NE(confirmation, nullptr);
    const vexa::platform::GameObject* title = confirmation->GetGameObject().FindChild("Content/TxtTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<vexa::platform::Text>()->GetText(),
              Translator::ToUpper(Translator::GetTranslation().label_kick));
    EXPECT_EQ(CountOf("/team/demoteTeamMember/"), 0u) << "nothing before the answer";
    ASSERT_TRUE(Confirm(*confirmation));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/team/demoteTeamMember/") == 1; }));
    // A kick goes through the same demote request and names just the user; no target role is sent.
    EXPECT_EQ(SentInOrder("/team/demoteTeamMember/"), (std::vector<json>{json{{"user_id", 44}}}));
}

TEST_F(TeamProfileEndToEndTest, AProThreeMinutesIntoATenMinuteCooldownReadsSevenAndSendsNothing)
{
    json scenario = WithRookie(Scenario());
    // Both values are in seconds: 600 of cooldown less the 180 already gone leaves 420, which is
    // the 7 minutes expected in the message.
    scenario["replies"]["/account/init"]["payload"]["TeamConfig"][0]["promote_demote_cool_down"] = 600;
    scenario["replies"]["/account/init"]["notification"]["TeamMember"][0]
            ["stamp_last_promote_demote_action"] = "${now-180}";
    ASSERT_NO_FATAL_FAILURE(OpenTeamScreen(scenario));
    team::TeamProfileDialog* dialog = OpenOwnTeam();
    ASSERT_NE(dialog, nullptr);
    team::UserProfileDialog* profile = OpenRookie(*dialog);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(TapUntilTapped(profile->Parts().BtnDemote->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return !FloatingText().empty(); }));
    EXPECT_EQ(FloatingText(), Translator::Format(Translator::GetTranslation().text_team_action_on_cooldown,
                                                 std::string("7")));
    // Time for a late dialog or request to turn up, without which the two checks for absence below
    // could pass too early.
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(engine->FindObjectOfType<modals::ConfirmationDialog>(), nullptr);
    EXPECT_EQ(CountOf("/team/demoteTeamMember/"), 0u);
}

TEST_F(TeamProfileEndToEndTest, AMemberKickedFromThePerformanceListLeavesIt)
{
    json scenario = Scenario();
    // The reply turns Rookie's row to role "none", and the list is expected to drop him on that
    // notification alone, without being opened again.
    scenario["replies"]["/team/demoteTeamMember"] = {
        {"notification", {{"TeamMember", {{{"id", 44}, {"role", "none"}, {"v_user_id", 44}}}}}}};
    ASSERT_NO_FATAL_FAILURE(OpenTeamScreen(scenario));
    team::TeamProfileDialog* dialog = OpenOwnTeam();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(TapUntilTapped(dialog->InfoView().Parts().BtnDetailedList->GetGameObject()));
    team::TeamDetailedMemberListDialog* list = nullptr;
    // Waits for the rows and not just the dialog, because the list is filled from the performance
    // request checked below.
    ASSERT_TRUE(RunUntil([&] {
        list = engine->FindObjectOfType<team::TeamDetailedMemberListDialog>();
        return list != nullptr && list->Rows().size() == 2;
    }));
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(SentInOrder("/team/getTeamMemberPerformance/"), (std::vector<json>{json{{"team_id", 7}}}));
    team::DetailedTeamMemberItem* rookie = nullptr;
    // Rows are pairs of user id and item, so Rookie is found by id and does not depend on the sort
    // order.
    for (const auto& [userId, row] : list->Rows())
        if (userId == 44) rookie = row.Get();
    ASSERT_NE(rookie, nullptr);
    ASSERT_TRUE(rookie->Parts().BtnDemote->GetGameObject().ActiveInHierarchy()) << "a Pro kicks a Member";
    ASSERT_TRUE(TapUntilTapped(rookie->Parts().BtnDemote->GetGameObject()));
    modals::ConfirmationDialog* confirmation = WaitForConfirmation();
    ASSERT_NE(confirmation, nullptr);
    ASSERT_TRUE(Confirm(*confirmation));
    // Rookie's row has left the list from here on, so the rest is checked through the list and not
    // through the rookie pointer.
    ASSERT_TRUE(RunUntil([&] { return list->Rows().size() == 1; }));
    EXPECT_EQ(list->Rows().front().first, 43u);
}

TEST_F(TeamProfileEndToEndTest, JoiningARequestOnlyTeamSendsAJoinRequest)
{
    json scenario = Scenario();
    json& tables = scenario["replies"]["/account/init"]["notification"];
    // With team_id 0 and the team tables gone the player starts without a team, so the Team tab
    // opens on the search instead of the chat.
    tables["User"][0]["team_id"] = 0;
    tables.erase("Team");
    tables.erase("TeamMember");
    // The profile reply is reused under id 11, the team of the first search row. Its name stays
    // "Road Hogs", which WaitForProfile relies on.
    scenario["replies"]["/general/getTeamInfo"]["payload"]["Team"][0]["id"] = 11;
    ASSERT_NO_FATAL_FAILURE(OpenTeamScreen(scenario));
    auto* search = engine->FindObjectOfType<team::TeamSearchView>();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(RunUntil([&] { return search->Rows().size() == 3; }));
    // Search rows share their names, so the first one is tapped by position.
    ASSERT_TRUE(TapAtCenter(search->Rows().front()->GetGameObject()));
    team::TeamProfileDialog* dialog = WaitForProfile();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(SentInOrder("/general/getTeamInfo/"), (std::vector<json>{json{{"team_id", 11}}}));
    const auto& join = dialog->InfoView().Parts();
    // The label shows that the dialog took the team for one that is joined by request, before the
    // button is pressed.
    EXPECT_EQ(join.TxtJoin->GetText(),
              Translator::ToUpper(Translator::GetTranslation().label_send_join_request));
    ASSERT_TRUE(TapUntilTapped(join.BtnJoin->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/team/sendJoinRequest/") == 1; }));
    EXPECT_EQ(SentInOrder("/team/sendJoinRequest/"), (std::vector<json>{json{{"team_id", 11}}}));
    // Rules out the direct join, which would be the wrong request for this team.
    EXPECT_EQ(CountOf("/team/joinTeam/"), 0u);
}

TEST_F(TeamProfileEndToEndTest, TheInboxTellsTheServerOnceOpensOnlyWebLinksAndAnAchievementCollects)
{
    json scenario = Scenario();
    json& tables = scenario["replies"]["/account/init"]["notification"];
    // Builds a message with a chosen opened flag, so that the start tables and the later reply
    // describe the same two rows and differ in that flag alone.
    const auto message = [](int id, const std::string& link, const std::string& stamp, bool opened) {
        return json{{"id", id},         {"text", "News"}, {"link", link},          {"opened", opened},
                    {"type", "notice"}, {"sender", 0},    {"stamp_created", stamp}};
    };
    tables["Message"] = {message(1, "https://example.org/news", "2024-05-02T10:00:00Z", false),
                         message(2, "file:///etc/passwd", "2024-05-01T10:00:00Z", false)};
    // The counter of 7 lies past amount_1, 5, and short of amount_2, 10, which fits a slot at
    // level 1 marked as fulfilled. Id 5 is the slot's own id, used for the lookup and the request;
    // 3 is the achievement's.
    tables["AchievementSlot"] = {
        {{"id", 5},
         {"level", 1},
         {"counter", 7},
         {"fulfilled", true},
         {"v_achievement", {{"id", 3}, {"name", "races"}, {"amount_1", 5}, {"amount_2", 10}}}}};
    // The server hands both messages back as opened. Adding reply paths can move the objects that
    // tables refers to, so tables is not used from here on.
    scenario["replies"]["/misc/openedInbox"] = {
        {"notification",
         {{"Message",
           {message(1, "https://example.org/news", "2024-05-02T10:00:00Z", true),
            message(2, "file:///etc/passwd", "2024-05-01T10:00:00Z", true)}}}}};
    // The profile shows its tabs once the player's own information is in.
    scenario["replies"]["/general/getUserInfo"] = {
        {"payload",
         {{"User", {{{"id", 42}, {"name", "Tester"}, {"tag", "#TST42"}, {"team_id", 7}}}},
          {"Progression", {{{"id", 42}, {"player_level", 6}}}}}}};
    // Starts the client directly instead of through OpenTeamScreen, because the own profile is
    // opened from the main screen and not from the Team tab.
    server.LoadScenarioText(scenario.dump());
    StartClient();
    driver = std::make_unique<vexa::platform::UiDriver>(*engine);
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("scene    loaded MainScreen (7)") == 1; }));
    ASSERT_TRUE(RunFor(1.0));
    ASSERT_TRUE(TapNamed("BtnUser"));
    team::OwnUserProfileDialog* profile = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] { return (profile = engine->FindObjectOfType<team::OwnUserProfileDialog>()) != nullptr; }));
    ASSERT_TRUE(RunFor(1.0));
    const team::OwnUserProfileParts& parts = profile->Parts();
    // The inbox is visited, left and visited again, since a single visit could not show that the
    // server is told just once.
    for (const vexa::platform::Button* tab :
         {parts.BtnInboxTab.Get(), parts.BtnAchievementsTab.Get(), parts.BtnInboxTab.Get()})
    {
        ASSERT_TRUE(TapUntilTapped(tab->GetGameObject()));
        ASSERT_TRUE(RunFor(0.5));
    }
    EXPECT_EQ(CountOf("/misc/openedInbox/"), 1u);

    // The cast gives null if the client runs with another opener, and the test stops before
    // reading the record of opened addresses.
    auto opener = std::dynamic_pointer_cast<vexa::platform::UrlOpenerStandIn>(client->Services().UrlOpener);
    ASSERT_NE(opener, nullptr);
    const std::vector<team::InboxMessageItem*> rows = parts.ProfileInbox->ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    // Both buttons have to report their tap, so the missing file address below is not down to a
    // tap that got lost.
    for (team::InboxMessageItem* row : rows)
        ASSERT_TRUE(TapUntilTapped(row->Parts().BtnAccept->GetGameObject()));
    // Just the https link arrives, although the file link's button was pressed too.
    EXPECT_EQ(opener->Opened(), (std::vector<std::string>{"https://example.org/news"}));
    EXPECT_EQ(opener->RefusedCount(), 0) << "the file address never reaches the opener";

    // The loop above ended on the inbox, so the achievements tab has to be brought back before its
    // row can be tapped.
    ASSERT_TRUE(TapUntilTapped(parts.BtnAchievementsTab->GetGameObject()));
    team::AchievementSlotItem* slot = parts.ProfileAchievements->RowOf(5);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(TapUntilTapped(slot->Parts().BtnCollect->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/misc/collectAchievementReward/") == 1; }));
    // The request carries the slot's id, 5, and not the achievement's id, 3.
    EXPECT_EQ(SentInOrder("/misc/collectAchievementReward/"),
              (std::vector<json>{json{{"achievement_slot_id", 5}}}));
}

}  // namespace
}  // namespace vexa::game
