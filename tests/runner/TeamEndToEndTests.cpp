// The client as shipped against the local game server on the team screen: a member's stream with its unread
// marker, messages typed while one is on its way, the request lock, donations within limits, the team
// battle and the player menu; a teamless player's search and team creation; the screen's lock and tabs, the
// friends list and the player search.

#include "runner/LoopbackClientTest.h"

#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/widgets/Stepper.h"
#include "home/garage/RacerViewer.h"
#include "home/shell/HomeBootstrap.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeView.h"
#include "home/shop/InsufficientCreditsDialog.h"
#include "home/team/chat/TeamChatView.h"
#include "home/team/creation/TeamCreationView.h"
#include "home/team/friends/FriendsView.h"
#include "home/team/friends/SearchUserDialog.h"
#include "home/team/menu/ChoseFriendlyRaceTypeDialog.h"
#include "home/team/menu/UserContextMenuPopup.h"
#include "home/team/profile/UserProfileDialog.h"
#include "home/team/requests/TeamStreamCardRequestItemView.h"
#include "home/team/screen/TeamScreen.h"
#include "home/team/search/TeamSearchView.h"
#include "home/team/stream/TeamStreamListView.h"
#include "home/team/stream/TeamStreamMemberChangeItemView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ioc/Context.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using json = nlohmann::ordered_json;
namespace team = home::team;

// Starts the client against the loopback server with an edited scenario and works the team screen
// through taps and typing. Each test begins with OpenTeam, which sets the driver and the two view
// pointers that the other helpers use without checking.
class TeamEndToEndTest : public testing::LoopbackClientTest
{
protected:
    TeamEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{40})
    {
    }

    static json Scenario()
    {
        // A scenario file that can't be opened leaves the stream unreadable, and the parser then
        // throws, so the test fails here and not later with an empty scenario.
        std::ifstream file(testing::SourceFolder() / "testserver/scenarios/home_team.json");
        return json::parse(file);
    }
    // The same player without a team, with `credits` of soft currency.
    // The team scenario with the friends list and the player search answered.
    static json WithFriends(json scenario)
    {
        std::ifstream file(testing::SourceFolder() / "testserver/scenarios/home_friends.json");
        const json friends = json::parse(file);
        // Merges reply by reply: a path found in both files takes the friends file's answer, and
        // the other replies of the team scenario stay.
        for (const auto& [path, reply] : friends["replies"].items()) scenario["replies"][path] = reply;
        return scenario;
    }
    static json Teamless(int credits)
    {
        json scenario = Scenario();
        // The path is a plain key here, slashes included, and not a walk through nested objects.
        // The reference reaches into the local copy, so the edits below change the scenario that
        // is returned.
        json& tables = scenario["replies"]["/account/init"]["notification"];
        tables["User"][0]["team_id"] = 0;
        // The id alone isn't enough: the team's tables go as well, so the login data holds no team
        // rows that contradict a team id of 0.
        tables.erase("Team");
        tables.erase("TeamMember");
        tables["Bank"][0]["soft"] = credits;
        return scenario;
    }

    // Login, Home, and the team tab.
    void OpenTeam(const json& scenario)
    {
        // The server needs its scenario before the client starts, because the player's tables
        // arrive with the reply to "/account/init" during login.
        server.LoadScenarioText(scenario.dump());
        StartClient();
        driver = std::make_unique<vexa::platform::UiDriver>(*engine);
        // An ASSERT in a helper leaves just the helper. Callers therefore wrap OpenTeam and
        // FetchStream in ASSERT_NO_FATAL_FAILURE, or the test would run on with null pointers.
        ASSERT_TRUE(RunUntil([this] {
            return engine->FindObjectOfType<home::shell::HomeView>() != nullptr &&
                   LogLinesContaining("scene    loaded MainScreen (7)") == 1;
        }));
        ASSERT_TRUE(ShowScreen(home::shell::HomeScreens::Team));
        ASSERT_TRUE(RunUntil([this] { return engine->FindObjectOfType<team::TeamScreen>() != nullptr; }));
        // A locked screen holds its pages inactive.
        team::TeamScreen& screen = *engine->FindObjectOfType<team::TeamScreen>();
        chat = screen.GetGameObject().GetComponentInChildren<team::TeamChatView>(true);
        list = screen.GetGameObject().GetComponentInChildren<team::TeamStreamListView>(true);
        ASSERT_TRUE(chat != nullptr && list != nullptr);
    }
    bool ShowScreen(home::shell::HomeScreens screen)
    {
        auto* view = engine->FindObjectOfType<home::shell::HomeView>();
        // The conditions run from left to right and stop at the first failure. The second at the
        // end gives the change of screen, and the requests it causes, time to happen.
        return view != nullptr && driver->Tap(view->Tab(static_cast<int>(screen))->GetGameObject().Path()) &&
               RunFor(1.0);
    }
    // The team screen asks for the stream when it opens.
    void FetchStream()
    {
        // Seven items are six stream entries and the marker for unread messages. The count of
        // requests is checked afterwards, so a second fetch made by then would be noticed.
        ASSERT_TRUE(RunUntil([this] { return list->Items().size() == 7; }));
        EXPECT_EQ(CountOf("/team/getTeamStream/"), 1u);
    }
    team::TeamScreen* Screen() const { return engine->FindObjectOfType<team::TeamScreen>(); }
    bool TapObject(const vexa::platform::GameObject& object)
    {
        // Finds its target by path, so it suits objects whose path is unique. For rows that share
        // a name the tests tap a screen position instead.
        return driver->Tap(object.Path()) && RunFor(0.5);
    }
    // Scrolls the stream so that the item's top lies at the top of the list, as a player's drag would.
    void ScrollTo(const team::TeamStreamItemView& item)
    {
        vexa::platform::RectTransform& content = *list->Parts().ContentRect;
        const vexa::platform::RectTransform& rect = *item.GetComponent<vexa::platform::RectTransform>();
        // Turns the pivot's position into that of the upper edge. With y = -300, a pivot of 0.5
        // and a height of 100, the edge is at -300 + 50 = -250, and the content is moved to y =
        // 250. The horizontal position is kept.
        const float top = rect.AnchoredPosition().y + (1.0f - rect.Pivot().y) * rect.Height();
        content.SetAnchoredPosition({content.AnchoredPosition().x, -top});
        // Lets the new position take effect before a caller works out where to tap.
        RunFor(0.2);
    }
    std::vector<std::string> Tables() const
    {
        std::vector<std::string> tables;
        // Keeps the order on screen, so comparing the whole list checks the sequence as well as
        // the kinds of row.
        for (const auto& row : list->ShownRows()) tables.emplace_back(row->GetTableName());
        return tables;
    }
    template <typename TItem>
    TItem* Item() const
    {
        // Returns the first item of the wanted type, in list order, or null when the stream has
        // none. The items share a base class, so the cast decides.
        for (const auto& item : list->Items())
            if (auto* found = dynamic_cast<TItem*>(item.Get())) return found;
        return nullptr;
    }
    std::string FloatingText() const
    {
        vexa::platform::GameObject* info = vexa::platform::GameObject::FindWithTag("FloatingInfo");
        vexa::platform::GameObject* text = info != nullptr ? info->FindChild("TxtMessage") : nullptr;
        // Empty text means that no message is floating, so a comparison with an expected text
        // fails cleanly instead of reading through a null pointer.
        return text != nullptr ? text->GetComponent<vexa::platform::Text>()->GetText() : std::string();
    }

    // Both are null until OpenTeam has found them, and they point to objects owned by the scene.
    // They stay usable while another tab is shown, which the first test relies on.
    team::TeamChatView* chat = nullptr;
    team::TeamStreamListView* list = nullptr;
};

TEST_F(TeamEndToEndTest, TheStreamShowsOldestFirstWithTheMarkerAboveTheUnreadAndLeavingTakesItAway)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Scenario()));
    ASSERT_NO_FATAL_FAILURE(FetchStream());
    EXPECT_EQ(Tables(),
              (std::vector<std::string>{"TeamStreamMessage", "TeamStreamMessage", "TeamStreamMemberChange",
                                        "TeamStreamNewMessages", "TeamStreamMessage", "TeamStreamCardRequest",
                                        "TeamStreamJoinRequest"}))
        << "two unread: the card request and the third message";
    // The name carries markup characters. They must still be in the text while rich text is off,
    // so the player sees the tags as typed and a name can't style the line.
    auto* change = Item<team::TeamStreamMemberChangeItemView>();
    ASSERT_NE(change, nullptr);
    const vexa::platform::Text& text = *change->Parts().TxtMessage;
    EXPECT_NE(text.GetText().find("<b>Eve</b>"), std::string::npos) << text.GetText();
    EXPECT_FALSE(text.RichText());

    ASSERT_TRUE(ShowScreen(home::shell::HomeScreens::Main));
    // Seven rows less the marker. The loop after it makes sure that the marker is the one that
    // went and not some other row.
    EXPECT_EQ(list->ShownRows().size(), 6u);
    for (const std::string& table : Tables()) EXPECT_NE(table, "TeamStreamNewMessages");
}

TEST_F(TeamEndToEndTest, MessagesTypedWhileOneIsHeldFollowItTrimmedAndInOrder)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Scenario()));
    const std::string field = chat->MessageField()->GetGameObject().Path();
    // Typing into the field also sends the message, with no button to tap. The spaces around "hi"
    // are there to show the trimming in the request.
    ASSERT_TRUE(driver->Type(field, "  hi  ") && RunFor(0.3));
    ASSERT_TRUE(driver->Type(field, "there") && RunFor(0.3));
    // Both messages have been typed by now, but the second waits in the client until the first is
    // answered. Sending them side by side could let them arrive in the wrong order.
    EXPECT_EQ(CountOf("/team/writeMessage/"), 1u) << "the first is held";
    ASSERT_TRUE(RunUntil([this] { return CountOf("/team/writeMessage/") == 2; }));
    // Compares the bodies in the order they were sent, so a swap, a duplicate or an untrimmed text
    // would each fail.
    EXPECT_EQ(SentInOrder("/team/writeMessage/"),
              (std::vector<json>{{{"message", "hi"}}, {{"message", "there"}}}));
}

TEST_F(TeamEndToEndTest, TheRequestButtonIsLockedWithTheCountdownOfTheMembersLock)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Scenario()));
    EXPECT_FALSE(chat->RequestCardsButton()->IsInteractable());
    const std::string shown = chat->Parts().TxtRequestLockTimer->GetText();
    // The countdown keeps running while the client opens the screen, so up to two seconds may be
    // gone when the label is read.
    EXPECT_TRUE(shown == "01:30:00" || shown == "01:29:59" || shown == "01:29:58") << shown;
}

TEST_F(TeamEndToEndTest, DonationsGoOutWithinTheLimitsAndACooldownTapSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Scenario()));
    ASSERT_NO_FATAL_FAILURE(FetchStream());
    auto* request = Item<team::TeamStreamCardRequestItemView>();
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(request->ButtonsInteractable);
    // The tap goes to a place on the screen, so the row has to be scrolled into view first.
    ScrollTo(*request);
    ASSERT_TRUE(TapObject(request->DonateButton()->GetGameObject()));
    ASSERT_TRUE(RunUntil([&] { return request->Donated() == 1; }));
    // The maximum button sends an amount of -1 and leaves the number to the server, whose answer
    // takes the total from 1 to 5. Waiting for the total also makes sure that the first donation
    // is finished before the second goes out.
    ASSERT_TRUE(TapObject(request->DonateMaxButton()->GetGameObject()));
    ASSERT_TRUE(RunUntil([&] { return request->Donated() == 5; }));
    EXPECT_EQ(SentInOrder("/team/donateCard/"),
              (std::vector<json>{{{"card_request_id", 205}, {"amount", 1}},
                                 {{"card_request_id", 205}, {"amount", -1}}}));
    EXPECT_FALSE(request->ButtonsInteractable) << "the changed row keeps the new cooldown";
    // The button still takes the tap during the cooldown. It must explain itself with the floating
    // text and send nothing, which is why the count stays at 2.
    ASSERT_TRUE(TapObject(request->DonateButton()->GetGameObject()));
    EXPECT_EQ(CountOf("/team/donateCard/"), 2u);
    EXPECT_EQ(FloatingText(), Translator::GetTranslation().text_donation_blocked_cool_down);
}

TEST_F(TeamEndToEndTest, TheBattleButtonChallengesTheWholeTeamOnceInTheChosenMode)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Scenario()));
    ASSERT_TRUE(TapObject(chat->FriendlyBattleButton()->GetGameObject()));
    team::ChoseFriendlyRaceTypeDialog* dialog = nullptr;
    // The search stores its result in the outer variable on every try, so the dialog found by the
    // last one is ready to use after the wait.
    ASSERT_TRUE(RunUntil(
        [&] { return (dialog = engine->FindObjectOfType<team::ChoseFriendlyRaceTypeDialog>()) != nullptr; }));
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_TRUE(dialog->FriendlyToggleState());
    EXPECT_FALSE(dialog->DestroToggleState());
    ASSERT_TRUE(TapObject(dialog->ConfirmButton()->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/race/requestFriendlyRace/") == 1; }));
    // The wait above ends with the first request. This extra half second lets a second one arrive,
    // which would make the compared list longer.
    ASSERT_TRUE(RunFor(0.5));
    // A challenge to the whole team goes out with user id 0, and the mode is the one the dialog
    // had selected when it opened.
    EXPECT_EQ(SentInOrder("/race/requestFriendlyRace/"),
              (std::vector<json>{{{"user_id", 0}, {"race_mode", "race"}}}));
}

TEST_F(TeamEndToEndTest, AStreamRowOpensThePlayerMenuWithTheProfileOnly)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Scenario()));
    ASSERT_NO_FATAL_FAILURE(FetchStream());
    // The tick's rows come first: a row added scrolls the list to its end.
    ASSERT_TRUE(RunUntil([this] { return Tables().back() == "TeamStreamRoleChange"; }));
    // Index 4 is the message right below the unread marker: two messages, the member change and
    // the marker come before it. Rows that arrive later are added at the end and don't shift it.
    auto* message = list->Items()[4].Get();
    ScrollTo(*message);
    // Its path names the first of the messages: the tap goes to where it is shown.
    driver->TapAt(*vexa::platform::UiDriver::ScreenCenterOf(message->GetGameObject()));
    team::UserContextMenuPopup* menu = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (menu = engine->FindObjectOfType<team::UserContextMenuPopup>()) != nullptr; }));
    ASSERT_TRUE(RunFor(0.5));
    // The menu keeps all its buttons and hides those that don't apply, so the checks ask whether
    // they are active and not whether they exist.
    EXPECT_TRUE(menu->ProfileButton()->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(menu->TeamButton()->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(menu->FriendlyBattleButton()->GetGameObject().ActiveInHierarchy());
}

TEST_F(TeamEndToEndTest, ATickWithADeletedJoinRequestDropsItsRow)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Scenario()));
    ASSERT_NO_FATAL_FAILURE(FetchStream());
    // FetchStream has already seen the full stream, join request included, so its absence means
    // that it was removed. The table names are read afresh on each try because the rows change
    // while the client runs.
    ASSERT_TRUE(RunUntil([this] {
        const std::vector<std::string> tables = Tables();
        return std::find(tables.begin(), tables.end(), "TeamStreamJoinRequest") == tables.end();
    }));
}

TEST_F(TeamEndToEndTest, ASearchNeedsThreeLettersAndSendsTheChosenFilters)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Teamless(5000)));
    auto* search = engine->FindObjectOfType<team::TeamSearchView>();
    ASSERT_NE(search, nullptr);
    const std::string field = search->Parts().InputSearchName->GetGameObject().Path();
    ASSERT_TRUE(driver->Type(field, "ab") && RunFor(0.3));
    EXPECT_FALSE(search->Parts().BtnSearch->IsInteractable());
    // Taps the disabled button on purpose: looking disabled isn't enough, no request may go out
    // either.
    ASSERT_TRUE(TapObject(search->Parts().BtnSearch->GetGameObject()));
    EXPECT_EQ(CountOf("/team/searchTeam/"), 0u);
    // Typing adds to what the field holds, so "ab" becomes "abc" and reaches the three letters.
    ASSERT_TRUE(driver->Type(field, "c") && RunFor(0.3));
    ASSERT_TRUE(TapObject(search->Parts().BtnAdvancedOptions->GetGameObject()));
    const auto increment = [](const Stepper& stepper) {
        return stepper.GetGameObject().FindChild("BtnIncrement");
    };
    // Works the steppers as a player would. Two taps bring the trophies to 1000 and four bring the
    // members to 5, the values expected in the request below.
    for (int step = 0; step < 2; ++step)
        ASSERT_TRUE(TapObject(*increment(*search->Parts().StpMinTeamTrophies)));
    for (int step = 0; step < 4; ++step) ASSERT_TRUE(TapObject(*increment(*search->Parts().StpMinMembers)));
    ASSERT_TRUE(TapObject(search->Parts().BtnFilteredSearch->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/team/searchTeam/") == 1; }));
    // The json type used here keeps the order of its keys and compares it too, so the fields must
    // be listed as the client writes them. The joinable flag is read from the view, since the test
    // doesn't set it.
    EXPECT_EQ(SentInOrder("/team/searchTeam/")[0], (json{{"name", "abc"},
                                                         {"location", "de"},
                                                         {"min_trophies", 1000},
                                                         {"min_members", 5},
                                                         {"joinable", search->Joinable()}}));
}

TEST_F(TeamEndToEndTest, CreatingWithTooFewCreditsPaysTheRestAndSendsTheChosenLogo)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Teamless(999)));
    auto* screen = engine->FindObjectOfType<team::TeamScreen>();
    ASSERT_NE(screen, nullptr);
    // The creation view is on this tab, so it is opened before the view is looked up and typed
    // into.
    ASSERT_TRUE(TapObject(screen->TabButton(team::TeamScreen::SearchOrCreateTab)->GetGameObject()));
    auto* creation = engine->FindObjectOfType<team::TeamCreationView>();
    ASSERT_NE(creation, nullptr);
    ASSERT_TRUE(driver->Type(creation->Parts().InputTeamName->GetGameObject().Path(), "Hogs") && RunFor(0.3));
    ASSERT_TRUE(TapObject(creation->CreateButton()->GetGameObject()));
    home::shop::InsufficientCreditsDialog* shortfall = nullptr;
    // No request for the team may be needed to learn of the shortfall: the dialog comes up first,
    // and the creation call goes out once its compensate button has been tapped.
    ASSERT_TRUE(RunUntil([&] {
        return (shortfall = engine->FindObjectOfType<home::shop::InsufficientCreditsDialog>()) != nullptr;
    }));
    ASSERT_TRUE(RunFor(0.5));
    ASSERT_TRUE(TapObject(shortfall->CompensateButton()->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/team/createTeam/") == 1; }));
    const json sent = SentInOrder("/team/createTeam/")[0];
    // The flag tells the server that the player agreed to pay for the missing credits. Name and
    // logo chosen before the dialog must have survived it.
    EXPECT_EQ(sent["compensate"], true);
    EXPECT_EQ(sent["logo"], 37789696);
    EXPECT_EQ(sent["name"], "Hogs");
}

TEST_F(TeamEndToEndTest, BelowTheLevelTheScreenShowsTheLockedPanelAndAsksNothing)
{
    json scenario = Teamless(5000);
    // Lowers the level in the login data itself, so the client works out the lock by its own rule.
    scenario["replies"]["/account/init"]["notification"]["Progression"][0]["player_level"] = 4;
    ASSERT_NO_FATAL_FAILURE(OpenTeam(scenario));
    // Gives a request that shouldn't be made time to reach the server; the zero counts below would
    // prove little right after opening.
    ASSERT_TRUE(RunFor(1.0));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->Parts().ContLocked->ActiveInHierarchy());
    // The two containers exclude each other: the locked panel replaces the normal content instead
    // of covering it.
    EXPECT_FALSE(Screen()->Parts().ContPadded->ActiveInHierarchy());
    EXPECT_EQ(CountOf("/team/getTeamSuggestions/"), 0u);
    EXPECT_EQ(CountOf("/team/getTeamStream/"), 0u);
}

TEST_F(TeamEndToEndTest, ATeamlessPlayerGetsSuggestionsAndAMemberTheStreamOnlyOnTheFirstVisit)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Teamless(5000)));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/team/getTeamSuggestions/") >= 1; }));
    // The first tab serves both kinds of player. Without a team it shows the search, filled with
    // suggestions, and the stream is never asked for.
    EXPECT_EQ(Screen()->TabIndex(), team::TeamScreen::TeamTab);
    EXPECT_TRUE(engine->FindObjectOfType<team::TeamSearchView>()->IsVisible());
    EXPECT_EQ(CountOf("/team/getTeamStream/"), 0u);
}

TEST_F(TeamEndToEndTest, ASecondVisitOfTheTeamScreenFetchesNoStream)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(Scenario()));
    ASSERT_NO_FATAL_FAILURE(FetchStream());
    ASSERT_TRUE(ShowScreen(home::shell::HomeScreens::Main));
    ASSERT_TRUE(ShowScreen(home::shell::HomeScreens::Team));
    // The count is still that of the first visit. ShowScreen has let a second pass on the tab, so
    // a new fetch would have been counted.
    EXPECT_EQ(CountOf("/team/getTeamStream/"), 1u);
}

TEST_F(TeamEndToEndTest, AnOwnChallengeOpensTheFriendsTabWithOnlyItsButtonLive)
{
    json scenario = WithFriends(Scenario());
    // An open challenge by the player is part of the login data, so the screen has to react to it
    // as it opens, without a tap.
    scenario["replies"]["/account/init"]["notification"]["UserConfig"][0]["challenged_user"] = {
        {"id", 8}, {"name", "Bob"}};
    scenario["replies"]["/account/init"]["notification"]["UserConfig"][0]["challenged_race_mode"] = "race";
    ASSERT_NO_FATAL_FAILURE(OpenTeam(scenario));
    team::TeamScreen& screen = *Screen();
    EXPECT_EQ(screen.TabIndex(), team::TeamScreen::FriendsTab);
    // While the challenge is open the player is kept on the friends tab: of the three tab buttons
    // just that one stays enabled.
    for (std::int32_t tab = 0; tab < 3; ++tab)
        EXPECT_EQ(screen.TabButton(tab)->Enabled(), tab == team::TeamScreen::FriendsTab) << tab;
    auto& friends = *screen.Parts().Friends;
    ASSERT_TRUE(RunUntil([&] { return friends.ShownRows().size() == 3; }));
    EXPECT_EQ(friends.Parts().ContChallengeInfo->Alpha(), 1.0f);
    // The player made this challenge, so there is nothing to accept and the button is hidden,
    // while the panel with the challenge is fully visible.
    EXPECT_FALSE(friends.AcceptButton()->GetGameObject().ActiveSelf());
}

TEST_F(TeamEndToEndTest, FriendsComeWithoutHashesWhileLoggedOutAndAPlayerSearchFindsTwoThenNone)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(WithFriends(Scenario())));
    ASSERT_TRUE(TapObject(Screen()->TabButton(team::TeamScreen::FriendsTab)->GetGameObject()));
    auto& friends = *Screen()->Parts().Friends;
    ASSERT_TRUE(RunUntil([&] { return friends.ShownRows().size() == 3; }));
    // The field is sent as null and not left out, which is how a player without a linked account
    // asks for the list.
    EXPECT_EQ(SentInOrder("/account/getFriendList/"), (std::vector<json>{{{"facebook_ids", nullptr}}}));
    // The tags belong to the team's name and must be shown as plain characters.
    EXPECT_EQ(friends.ShownRows()[1]->Parts().TxtTeamName->VisibleText(), "<b>Hogs</b>");
    EXPECT_TRUE(friends.ShownRows()[2]->HasNoTeam());

    ASSERT_TRUE(TapObject(friends.Parts().BtnSearch->GetGameObject()));
    team::SearchUserDialog* search = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (search = engine->FindObjectOfType<team::SearchUserDialog>()) != nullptr; }));
    ASSERT_TRUE(RunFor(0.5));
    const std::string field = search->Parts().InputSearch->GetGameObject().Path();
    ASSERT_TRUE(driver->Type(field, "Ann") && RunFor(0.3));
    ASSERT_TRUE(TapObject(search->Parts().BtnSearch->GetGameObject()));
    // Waits for the two rows before the second search, so the empty list later can't be the one
    // from before the first answer.
    ASSERT_TRUE(RunUntil([&] { return search->Rows().size() == 2; }));
    EXPECT_EQ(SentInOrder("/account/searchUser/"), (std::vector<json>{{{"search_user_term", "Ann"}}}));
    ASSERT_TRUE(TapObject(search->Parts().BtnSearch->GetGameObject()));
    // Both conditions are needed. The rows could be cleared as soon as the search starts, so an
    // empty list counts only once the second request has been made.
    ASSERT_TRUE(RunUntil([&] { return search->Rows().empty() && CountOf("/account/searchUser/") == 2; }));
    EXPECT_TRUE(search->Parts().TxtEmptyResult->Enabled());
}

TEST_F(TeamEndToEndTest, AFriendsProfileAsksForTheUserThenTheRacesAndAddsTheFriendByTag)
{
    ASSERT_NO_FATAL_FAILURE(OpenTeam(WithFriends(Scenario())));
    ASSERT_TRUE(TapObject(Screen()->TabButton(team::TeamScreen::FriendsTab)->GetGameObject()));
    auto& friends = *Screen()->Parts().Friends;
    ASSERT_TRUE(RunUntil([&] { return friends.ShownRows().size() == 3; }));
    // Rows share their name: the tap goes to where the second is shown.
    driver->TapAt(*vexa::platform::UiDriver::ScreenCenterOf(friends.ShownRows()[1]->GetGameObject()));
    // The menu needs a moment to open. Once it is found, another half second passes before its
    // button is tapped.
    ASSERT_TRUE(RunFor(0.5));
    team::UserContextMenuPopup* menu = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (menu = engine->FindObjectOfType<team::UserContextMenuPopup>()) != nullptr; }));
    ASSERT_TRUE(RunFor(0.5));
    ASSERT_TRUE(TapObject(menu->ProfileButton()->GetGameObject()));
    team::UserProfileDialog* profile = nullptr;
    // The dialog is looked up again on every try and exists before its data does. Waiting for the
    // history row ensures that the statistics checked below have been filled in.
    ASSERT_TRUE(RunUntil([&] {
        profile = engine->FindObjectOfType<team::UserProfileDialog>();
        return profile != nullptr && CountOf("/misc/getRaceHistory/") == 1 &&
               profile->Parts().ProfileStats->HistoryRows().size() == 1;
    }));
    // Both calls must carry id 7, the user of the tapped second row, which ties the profile to
    // that row and not to the first one.
    EXPECT_EQ(SentInOrder("/general/getUserInfo/"), (std::vector<json>{{{"user_id", 7}}}));
    EXPECT_EQ(SentInOrder("/misc/getRaceHistory/"), (std::vector<json>{{{"user_id", 7}}}));
    const auto& stats = profile->Parts().ProfileStats->Parts();
    EXPECT_EQ(stats.TxtUserName->GetText(), "Ann");
    EXPECT_EQ(stats.TxtTeamName->VisibleText(), "<b>Hogs</b>");
    EXPECT_EQ(stats.TxtAverageCost->GetText(), "3.2") << "2, 3, 4 and a mirror";
    EXPECT_EQ(profile->Parts().ProfileStats->LoadoutTiles().size(), 4u);
    auto* car = engine->FindObjectOfType<home::garage::ProfileCarViewer>();
    ASSERT_NE(car, nullptr) << "the profile shows the player's car";
    // The viewer alone isn't enough: it must also have loaded a racer to show.
    EXPECT_NE(car->Racer(), nullptr);
    ASSERT_TRUE(RunFor(0.5));
    ASSERT_TRUE(TapObject(profile->Parts().BtnAddFriend->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/account/addFriend/") == 1; }));
    // The friend is added by the tag from the loaded profile and not by the user id that the two
    // requests above used.
    EXPECT_EQ(SentInOrder("/account/addFriend/"), (std::vector<json>{{{"tag", "#ANN7"}}}));
}

}  // namespace
}  // namespace vexa::game
