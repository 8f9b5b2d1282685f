/*
 * Drives the team screen through signals and button clicks, then checks the tab, page, labels and
 * lock state it shows and the requests it sends. The fixture prepares account and configuration
 * rows at the lowest level that unlocks the screen; a test alters them and calls Open(), which
 * starts Home and builds the screen. Helpers that read the screen use the pointer set by Open(),
 * so they must come after it. Requests are counted through the shared Journal, where listeners
 * write one line for each signal they receive.
 */
#include "home/team/TeamTestContext.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/team/TeamScenes.h"
#include "home/team/screen/TeamScreen.h"
#include "home/team/screen/TeamScreenMediator.h"
#include "platform/ui/Text.h"
#include "platform/core/RectTransform.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using team::TeamScreen;

class TeamScreenTest : public TeamFixture
{
protected:
    void SetUp() override
    {
        // The player's level equals the configured minimum, so a test that changes neither gets
        // past the level check. No user row is added here: each test calls AddUser itself, with 0
        // for no team or a team id such as 900.
        progression->id = 1;
        progression->player_level = 5;
        account->AddOrUpdate(progression);
        userConfig->id = 1;
        account->AddOrUpdate(userConfig);
        config = AddConfig();
        config->min_player_level = 5;
        // Must be assigned before Open() runs StartTeam(). ProgressionNotificationSignal is the
        // one a test below dispatches through Root() to report a new level.
        extendTeam = [](vexa::platform::Injector& injector) {
            injector.Bind<AccountingNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ServerStatusNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ProgressionNotificationSignal>().ToSingleton().CrossContext();
            injector.Bind<ConnectToFacebookSignal>().ToSingleton().CrossContext();
        };
    }

    // Starts Home and opens the screen with the rows as the test left them.
    TeamScreen& Open()
    {
        StartTeam();
        // Both listeners are in place before the screen is built, so a request sent during the
        // build is counted too.
        connections.push_back(
            Home().Get<shell::GetTeamStreamSignal>()->AddListener([] { Journal::Add("stream"); }));
        connections.push_back(
            Home().Get<shell::GetTeamSuggestionsSignal>()->AddListener([] { Journal::Add("suggestions"); }));
        // Drops the lines written while Home started. Nothing clears the journal after this, so
        // the counts in a test add up from the building of the screen.
        Journal::Lines.clear();
        TeamScreen& view = BuildModal<TeamScreen>(Scenes::TeamScreen, &team::TeamScenes::BuildTeamScreen);
        screen = &view;
        return view;
    }
    void TapTab(std::int32_t tab)
    {
        vexa::platform::PointerEventData data;
        screen->TabButton(tab)->OnPointerClick(data);
    }
    void EnterScreen() { Home().Get<shell::ScreenChangedSignal>()->Dispatch(shell::HomeScreens::Team); }
    long Count(std::string_view line) const { return Journal::Count(line); }
    bool Locked() const
    {
        // Both containers are checked: a screen showing both, or neither, does not count as
        // locked.
        return screen->Parts().ContLocked->ActiveSelf() && !screen->Parts().ContPadded->ActiveSelf();
    }
    // Which buttons take taps (enabled) and which is the current tab (not interactable), tab by tab.
    std::array<bool, 3> Enabled() const
    {
        return {screen->TabButton(0)->Enabled(), screen->TabButton(1)->Enabled(),
                screen->TabButton(2)->Enabled()};
    }
    std::array<bool, 3> Highlighted() const
    {
        return {screen->TabButton(0)->IsHighlighted(), screen->TabButton(1)->IsHighlighted(),
                screen->TabButton(2)->IsHighlighted()};
    }
    GameView* ShownPage() const
    {
        const team::TeamScreenParts& parts = screen->Parts();
        GameView* shown = nullptr;
        // The casts give the four page types one pointer type, without which the element type of
        // the braced list could not be deduced. With no page visible the result is null; with two,
        // the expectation fails and the later one in this list is returned.
        for (GameView* page :
             {static_cast<GameView*>(parts.TeamChat.Get()), static_cast<GameView*>(parts.TeamSearch.Get()),
              static_cast<GameView*>(parts.TeamCreation.Get()), static_cast<GameView*>(parts.Friends.Get())})
            if (page->IsVisible())
            {
                EXPECT_EQ(shown, nullptr) << "one page at a time";
                shown = page;
            }
        return shown;
    }

    std::string Label(std::int32_t tab) const
    {
        return screen->TabButton(tab)
            ->GetGameObject()
            .FindChild("Label")
            ->GetComponent<vexa::platform::Text>()
            ->GetText();
    }

    // Tests change these rows after SetUp has added them and rely on the screen seeing the change,
    // so a value set before Open() needs no second AddOrUpdate.
    std::shared_ptr<ProgressionEntity> progression = std::make_shared<ProgressionEntity>();
    std::shared_ptr<UserConfigEntity> userConfig = std::make_shared<UserConfigEntity>();
    std::shared_ptr<TeamConfigEntity> config;
    TeamScreen* screen = nullptr;
};

TEST_F(TeamScreenTest, EachTabShowsItsPageByTeamAndLabelsItsButtons)
{
    const LanguageAsset& texts = Translator::GetTranslation();
    auto user = AddUser(0);
    Open();
    const team::TeamScreenParts& parts = screen->Parts();
    struct Case
    {
        bool hasTeam;
        std::array<GameView*, 3> pages;
        std::array<std::string, 3> labels;
    };
    // Joining a team moves the search page from tab 0 to tab 1, where it takes the place of team
    // creation; the friends page stays on tab 2 in both cases.
    const std::vector<Case> cases{
        {false,
         {parts.TeamSearch.Get(), parts.TeamCreation.Get(), parts.Friends.Get()},
         {texts.label_teams, texts.label_create, texts.label_friends}},
        {true,
         {parts.TeamChat.Get(), parts.TeamSearch.Get(), parts.Friends.Get()},
         {texts.label_my_team, texts.label_other_teams, texts.label_friends}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hasTeam);
        if (c.hasTeam)
        {
            // The signal carries no data, so the row must hold the new team id before the
            // dispatch.
            user->team_id = 900;
            Root().Get<JoinedTeamNotificationSignal>()->Dispatch();
        }
        EXPECT_EQ(screen->TabIndex(), 0);
        EXPECT_EQ(ShownPage(), c.pages[0]);
        // Counting down starts away from the open tab 0, so each tap is a real change of tab, and
        // it ends on tab 0 again.
        for (std::int32_t tab = 2; tab >= 0; --tab)
        {
            SCOPED_TRACE(tab);
            TapTab(tab);
            EXPECT_EQ(ShownPage(), c.pages[static_cast<std::size_t>(tab)]);
            for (std::int32_t other = 0; other < 3; ++other)
                EXPECT_EQ(screen->TabButton(other)->Interactable(), other != tab);
            EXPECT_EQ(Label(tab), c.labels[static_cast<std::size_t>(tab)]);
        }
    }
}

TEST_F(TeamScreenTest, APendingChallengePinsOrHighlightsItsTab)
{
    struct Case
    {
        std::string name;
        bool teamChallenged;
        std::uint32_t challenged;
        std::uint32_t challenger;
        std::array<bool, 3> enabled;
        std::array<bool, 3> highlighted;
        std::int32_t tab;
    };
    // The cases share one open screen, so their order matters for the last column. The first two
    // leave tab 0 open, the third moves to tab 2, and clearing the challenge in the fourth enables
    // all buttons but does not move back.
    const std::vector<Case> cases{
        {"the whole team challenged", true, 8, 7, {true, false, false}, {false, false, false}, 0},
        {"a player challenged", false, 8, 7, {false, false, true}, {false, false, false}, 0},
        {"challenged by a player", false, 0, 7, {false, false, true}, {false, false, true}, 2},
        {"nothing pending", false, 0, 0, {true, true, true}, {false, false, false}, 2},
    };
    AddUser(0);
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh row starts from its defaults, so no challenge from the case before carries over.
        // It goes into the account before the dispatch, so a listener that reads either the
        // account or the signal's argument finds the same values.
        auto row = std::make_shared<UserConfigEntity>();
        row->id = 1;
        row->team_challenged = c.teamChallenged;
        row->challenged_user->id = c.challenged;
        row->challenger_user->id = c.challenger;
        account->AddOrUpdate(row);
        Root().Get<UserConfigNotificationSignal>()->Dispatch(row);
        EXPECT_EQ(Enabled(), c.enabled);
        EXPECT_EQ(Highlighted(), c.highlighted);
        EXPECT_EQ(screen->TabIndex(), c.tab);
    }
}

TEST_F(TeamScreenTest, AChallengeOfThePlayersOwnOpensTheFriendsTabWithOnlyItsButtonLive)
{
    AddUser(0);
    // Set before Open(), this challenge decides the first tab. The same kind of challenge arriving
    // while the screen is already open leaves tab 0 in place, as the second case of the test above
    // shows.
    userConfig->challenged_user->id = 8;
    Open();
    EXPECT_EQ(screen->TabIndex(), TeamScreen::FriendsTab);
    EXPECT_EQ(ShownPage(), screen->Parts().Friends.Get());
    EXPECT_EQ(Enabled(), (std::array<bool, 3>{false, false, true}));
}

TEST_F(TeamScreenTest, BelowTheLevelOrWithoutItsRowsTheScreenStaysLockedAndAsksNothing)
{
    struct Case
    {
        std::string name;
        bool user, progression, userConfig, teamConfig;
        std::uint16_t level;
        bool unlocked;
    };
    // The first case is the only one that unlocks; each other case changes one condition. The
    // minimum is inclusive: with min_player_level 5, level 5 passes and level 4 does not.
    const std::vector<Case> cases{
        {"every row, the level reached", true, true, true, true, 5, true},
        {"one level below", true, true, true, true, 4, false},
        {"no user row", false, true, true, true, 5, false},
        {"no progression row", true, false, true, true, 5, false},
        {"no user config row", true, true, false, true, 5, false},
        {"no team configuration", true, true, true, false, 5, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // User, progression and user config rows go into one model and the team configuration into
        // the other, in the order Unlocked() takes them. Both start empty for each case, so a row
        // whose flag is false is really absent.
        EntityModel rows;
        EntityModel data;
        if (c.user) rows.AddOrUpdate(std::make_shared<UserEntity>());
        auto level = std::make_shared<ProgressionEntity>();
        level->player_level = c.level;
        if (c.progression) rows.AddOrUpdate(level);
        if (c.userConfig) rows.AddOrUpdate(std::make_shared<UserConfigEntity>());
        if (c.teamConfig) data.AddOrUpdate(config);
        EXPECT_EQ(team::TeamScreenMediator::Unlocked(&rows, &data), c.unlocked);
    }
    progression->player_level = 4;
    AddUser(0);
    // With the tutorial standing at the social step, it would be due on an unlocked screen.
    // Without this row the empty journal below would say nothing about the lock holding it back.
    auto tutorial = std::make_shared<TutorialEntity>();
    tutorial->id = 1;
    tutorial->progress = static_cast<std::int32_t>(TutorialSteps::Social);
    account->AddOrUpdate(tutorial);
    Open();
    EnterScreen();
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{}) << "no suggestions, stream or tutorial";

    // A copy keeps the id and other fields and leaves the old row at level 4, so the change
    // arrives as a new row plus its signal.
    auto reached = std::make_shared<ProgressionEntity>(*progression);
    reached->player_level = 5;
    account->AddOrUpdate(reached);
    Root().Get<ProgressionNotificationSignal>()->Dispatch(reached);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(screen->TabIndex(), 0);
    // Unlocking makes up for what the lock held back: the visit was already made, so no second
    // EnterScreen() is needed for the suggestions or the tutorial.
    EXPECT_EQ(Count("suggestions"), 1);
    EXPECT_EQ(Count("overlay Show 94"), 1);
}

TEST_F(TeamScreenTest, TheStreamIsFetchedOncePerMembershipAndSuggestionsOnEveryTeamlessVisit)
{
    auto user = AddUser(900);
    Open();
    EnterScreen();
    EXPECT_EQ(Count("stream"), 1) << "a second visit fetches nothing";
    TapTab(0);
    EXPECT_EQ(Count("suggestions"), 0);

    user->team_id = 0;
    Root().Get<LeftTeamNotificationSignal>()->Dispatch();
    EXPECT_EQ(ShownPage(), screen->Parts().TeamSearch.Get());
    // Tab 1 is visited in between so that each tap on tab 0 comes from another tab. Leaving the
    // team gives the first suggestions request and the two returns to tab 0 give the second and
    // third; the taps on tab 1 add none.
    TapTab(1);
    TapTab(0);
    TapTab(1);
    TapTab(0);
    EXPECT_EQ(Count("suggestions"), 3) << "the search page on leaving, then each tap on the team tab";
    EnterScreen();
    EXPECT_EQ(Count("suggestions"), 4);

    user->team_id = 901;
    Root().Get<JoinedTeamNotificationSignal>()->Dispatch();
    EXPECT_EQ(Count("stream"), 2) << "the new team's stream at once on joining";
    EXPECT_EQ(ShownPage(), screen->Parts().TeamChat.Get());
}

TEST_F(TeamScreenTest, TheSocialTutorialIsAskedForOnceWhileTheScreenLives)
{
    AddUser(0);
    auto tutorial = std::make_shared<TutorialEntity>();
    tutorial->id = 1;
    tutorial->progress = static_cast<std::int32_t>(TutorialSteps::Social);
    // The row must be in place before Open(), or the screen would have no tutorial step to act on
    // during the visits.
    account->AddOrUpdate(tutorial);
    Open();
    EnterScreen();
    EnterScreen();
    EXPECT_EQ(Count("overlay Show 94"), 1) << "each visit queued another";
}

TEST_F(TeamScreenTest, TheChatKeyboardLiftsTheWholeScreen)
{
    AddUser(900);
    Open();
    // The height goes straight into the vertical position, 700 for 700. The 0 comes second so that
    // it proves the screen comes down again; run first, it could pass on a screen that never
    // moved.
    for (const int height : {700, 0})
    {
        SCOPED_TRACE(height);
        screen->Parts().TeamChat->OnKeyboardVisible.Invoke(height);
        EXPECT_EQ(screen->RectTransform()->AnchoredPosition().y, static_cast<float>(height));
    }
}

}  // namespace
}  // namespace vexa::game::home::testing
