/*
 * Opens the winner, loser and friendly race result overlays over a prepared reward row and checks
 * their texts, tiles, sounds and buttons. The fixture fills the account, game data and sound
 * services first, because an overlay reads them while it opens. Button presses and server
 * notifications then go in, and what comes out is read from the overlay's parts, the count of
 * closes and the list of signals heard. Two tests need no scene and call the text and rematch
 * rules directly.
 */
#include "race/view/RaceOverlayFixture.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "race/view/RaceResultMediator.h"
#include "race/view/RaceResultOverlay.h"

#include <gmock/gmock.h>

namespace vexa::game::race::testing
{
namespace
{
using view::FriendlyRaceResultOverlay;
using view::LoserRaceResultOverlay;
using view::RaceResultOverlay;
using view::RaceResultSounds;
using view::WinnerRaceResultOverlay;

// Sets just the fields the token and trophy texts depend on; the rest of the row keeps its
// defaults.
RaceRewardEntity Reward(bool winner, int lapTokens, int opponentLapTokens, int trophies, int trophiesBonus)
{
    RaceRewardEntity reward;
    reward.winner = winner;
    reward.lap_tokens = lapTokens;
    reward.opponent_lap_tokens = opponentLapTokens;
    reward.trophies = trophies;
    reward.trophies_bonus = trophiesBonus;
    return reward;
}

// The race's 2 victory tokens are already part of the winner's lap tokens and are split off for
// display: 5 becomes "3 + 2", while the loser's count is shown whole. When the player lost, the
// opponent's 4 becomes "2 + 2". A trophy bonus is appended from 1 upwards, so 5 with a bonus of -1
// reads "5".
TEST(RaceResultTextsTest, LapTokensSplitTheVictoryTokensOffTheWinnersAndTrophiesShowTheirBonus)
{
    struct Case
    {
        const char* Name;
        RaceRewardEntity Reward;
        std::string Player;
        std::string Opponent;
        std::string Trophies;
    };
    const std::vector<Case> cases{
        {"won", Reward(true, 5, 2, 12, 0), "3 + 2", "2", "12"},
        {"lost", Reward(false, 1, 4, -8, 0), "1", "2 + 2", "-8"},
        {"won with a trophy bonus", Reward(true, 2, 0, 12, 3), "0 + 2", "0", "12 + 3"},
        {"lost with a bonus below one", Reward(false, 0, 2, 5, -1), "0", "0 + 2", "5"},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        EXPECT_EQ(RaceResultOverlay::PlayerLapTokensText(item.Reward, 2), item.Player);
        EXPECT_EQ(RaceResultOverlay::OpponentLapTokensText(item.Reward, 2), item.Opponent);
        EXPECT_EQ(RaceResultOverlay::TrophiesText(item.Reward), item.Trophies);
    }
}

// Starts each test with a signed-in player, a running season of races and an uncollected win worth
// 5 lap tokens, 150 credits and 12 trophies. A test changes the row it needs before it opens an
// overlay.
class RaceResultOverlayTest : public RaceOverlayFixture
{
protected:
    RaceResultOverlayTest()
    {
        // The clips are registered with their real lengths, since the loop is timed by the end of
        // the start clip.
        for (const auto& clip : RaceResultSounds::Clips)
            services.Sound->RegisterClip(std::string(clip.Name), clip.Seconds);
        auto user = std::make_shared<UserEntity>();
        user->id = 42;
        user->name = "Tester";
        services.Account->AddOrUpdate(user);
        status->id = 1;
        status->races_active = true;
        services.Account->AddOrUpdate(status);
        auto config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        // This is the 2 that the overlay takes off the winner's 5 lap tokens to show "3 + 2".
        config->race_victory_tokens = 2;
        services.GameData->AddOrUpdate(config);
        reward->id = 77;
        reward->winner = true;
        reward->race_type = "pvp";
        reward->lap_tokens = 5;
        reward->opponent_lap_tokens = 1;
        reward->opponent->name = "Rival";
        // Without a team row the overlay falls back to the "no team" label.
        reward->v_opponent_team = nullptr;
        reward->toolbox_type = "gold";
        reward->soft = 150;
        reward->trophies = 12;
        services.Account->AddOrUpdate(reward);
        // These three signals tell the ways out apart: "collect" asks the server, "collected" goes
        // on without asking, and "rematch" asks for another race.
        Listen<CollectRaceRewardSignal>("collect");
        Listen<RaceRewardCollectedSignal>("collected");
        Listen<RequestRematchSignal>("rematch");
    }

    // Appends the given word to the heard list at each dispatch, so tests can compare both which
    // signals came and in what order. The word is captured by value because the listener outlives
    // this call.
    template <typename TSignal>
    void Listen(std::string line)
    {
        connections.push_back(Main().Get<TSignal>()->AddListener([this, line] { heard.push_back(line); }));
    }
    // Clicks the button component directly, without a pointer search through the scene, so a press
    // does not prove that the button can be reached on screen.
    static void Press(vexa::platform::Button& button)
    {
        vexa::platform::PointerEventData data;
        button.OnPointerClick(data);
    }
    // Expects a part that is set; a null pointer is not checked for.
    static std::string Text(const vexa::platform::Text* text) { return text->GetText(); }
    // The qualified name picks the base overlay's Parts even if a derived overlay declares its
    // own. ActiveSelf reads the button's own flag and ignores inactive parents.
    bool RematchShown(const RaceResultOverlay& overlay) const
    {
        return overlay.RaceResultOverlay::Parts().BtnRematch->GetGameObject().ActiveSelf();
    }
    const view::RaceResultOverlayParts& Base(const RaceResultOverlay& overlay) const
    {
        return overlay.RaceResultOverlay::Parts();
    }
    // Imitates the server's user configuration push during the rematch handshake. A rematch user
    // means the player has asked for a rematch, and the stamp is the planned start, empty while
    // there is none.
    void Configure(std::string rematchStamp, bool withRematchUser)
    {
        auto config = std::make_shared<UserConfigEntity>();
        config->id = 42;
        if (withRematchUser)
        {
            config->rematch_user = std::make_shared<UserEntity>();
            config->rematch_user->id = 43;
        }
        else
            config->rematch_user = nullptr;
        config->rematch_start_stamp = std::move(rematchStamp);
        // Called once the raw fields are set and before the dispatch, so that listeners receive a
        // fully read row.
        config->AfterRead();
        Main().Get<UserConfigNotificationSignal>()->Dispatch(config);
        engine.StepFrames(1);
    }

    std::shared_ptr<ZentravoxEntity> status = std::make_shared<ZentravoxEntity>();
    // Tests go on changing this row after it was added to the account and expect the overlay to
    // show the changes, so the pointer has to stay the same one.
    std::shared_ptr<RaceRewardEntity> reward = std::make_shared<RaceRewardEntity>();
    std::vector<std::string> heard;
};

// Covers the full winner's view: the player's names come from the account rows, the opponent's
// from the reward, and the missing opponent team from a label. Pressing collect sends the request
// and nothing more; the overlay stays up until the answer arrives.
TEST_F(RaceResultOverlayTest, TheWinnerSeesTheRewardAndCollectsItThroughTheServer)
{
    auto team = std::make_shared<TeamEntity>();
    team->id = 9;
    team->name = "Speedsters";
    services.Team->AddOrUpdate(team);
    // The team name is found through this id, so it must match the team row added above.
    services.Account->GetElement<UserEntity>()->team_id = 9;
    auto* overlay = Open<WinnerRaceResultOverlay>(Scenes::WinnerRaceResultOverlay, true);
    ASSERT_NE(overlay, nullptr);
    const auto& parts = Base(*overlay);
    EXPECT_EQ(Text(parts.TxtTitle.Get()), Texts().label_you_win);
    EXPECT_EQ(parts.TxtTitle->GetColor(), ColorConstants::WinnerColor);
    EXPECT_EQ(Text(parts.TxtRaceResultLabel.Get()), Texts().label_race_result);
    EXPECT_EQ(Text(parts.TxtPlayerName.Get()), "Tester");
    EXPECT_EQ(Text(parts.TxtPlayerTeamName.Get()), "Speedsters");
    EXPECT_EQ(Text(parts.TxtPlayerLapTokens.Get()), "3 + 2")
        << "the victory tokens of the race configuration";
    EXPECT_EQ(Text(parts.TxtOpponentName.Get()), "Rival");
    EXPECT_EQ(Text(parts.TxtOpponentTeamName.Get()), Texts().label_no_team);
    EXPECT_EQ(Text(parts.TxtOpponentLapTokens.Get()), "1");
    EXPECT_EQ(Text(parts.TxtCollect.Get()), Translator::ToUpper(Texts().label_leave));
    EXPECT_EQ(Text(parts.TxtRematch.Get()), Translator::ToUpper(Texts().label_rematch));
    EXPECT_EQ(parts.PnlPlayerRematchInfo->Alpha(), 0.0f);
    EXPECT_EQ(Text(overlay->Reward().TxtRewardLabel.Get()), Texts().label_your_reward);
    EXPECT_EQ(overlay->Reward().ToolboxRewardItem->AmountText(),
              Translator::GetTranslation("label_toolbox_gold"));
    EXPECT_EQ(overlay->Reward().CreditsRewardItem->AmountText(), "+150");
    EXPECT_TRUE(RematchShown(*overlay));

    Press(*parts.BtnCollect);
    EXPECT_EQ(heard, std::vector<std::string>{"collect"});
    EXPECT_EQ(services.Overlays->Closes, 0) << "the collect command closes it once the server has answered";
}

// The credits tile depends on soft first: above 0 it shows "+150", or "150 + 50" with a bonus, and
// at 0 or below it shows the daily limit even if a bonus of 30 is set. The toolbox tile builds a
// translation key from the type, except for "none", which means the slots are full.
TEST_F(RaceResultOverlayTest, TheTilesNameTheToolboxAndTheCreditsWithTheirLimits)
{
    struct Case
    {
        const char* Name;
        std::string Toolbox;
        int CardBonus;
        int Soft;
        int SoftBonus;
        std::string ToolboxText;
        std::string CreditsText;
    };
    // The type is put into the key unchanged. As no such text exists, the lookup gives back
    // something that still contains the key.
    const std::string missing = Translator::GetTranslation("label_toolbox_../../etc/passwd");
    const std::vector<Case> cases{
        {"a toolbox and credits", "silver", 0, 150, 0, Translator::GetTranslation("label_toolbox_silver"),
         "+150"},
        {"credits with a bonus", "gold", 2, 150, 50, Translator::GetTranslation("label_toolbox_gold"),
         "150 + 50"},
        {"slots full", "none", 0, 20, 0, Texts().label_toolbox_slots_full, "+20"},
        {"daily limit", "gold", 0, 0, 30, Translator::GetTranslation("label_toolbox_gold"),
         Texts().label_daily_limit_reached},
        {"a server text that is no toolbox", "../../etc/passwd", 0, -5, 0, missing,
         Texts().label_daily_limit_reached},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        reward->toolbox_type = item.Toolbox;
        reward->toolbox_card_bonus = item.CardBonus;
        reward->soft = item.Soft;
        reward->soft_bonus = item.SoftBonus;
        auto* overlay = Open<WinnerRaceResultOverlay>(Scenes::WinnerRaceResultOverlay, true);
        ASSERT_NE(overlay, nullptr);
        const auto& tiles = overlay->Reward();
        EXPECT_EQ(tiles.ToolboxRewardItem->AmountText(), item.ToolboxText);
        EXPECT_TRUE(tiles.ToolboxRewardItem->IsAmountShown());
        EXPECT_EQ(tiles.ToolboxRewardItem->Icon(), std::nullopt) << "no sprite of that name is shipped";
        EXPECT_EQ(tiles.CreditsRewardItem->AmountText(), item.CreditsText);
        // The extra badge appears for a card bonus above 0, and its text is checked in that case
        // alone.
        EXPECT_EQ(tiles.ObjToolboxExtra->ActiveSelf(), item.CardBonus > 0);
        if (item.CardBonus > 0)
        {
            EXPECT_EQ(Text(tiles.TxtToolboxExtra.Get()), "+" + std::to_string(item.CardBonus));
        }
        // Closed after each row so that the next Open builds an overlay from the changed reward.
        Close(Scenes::WinnerRaceResultOverlay);
    }
    EXPECT_THAT(missing, ::testing::HasSubstr("label_toolbox_../../etc/passwd")) << "only looked up as a key";
}

// A ranked race needs data that holds the bool true: an empty value, false or the string "true"
// offers nothing. A friendly race ignores the data. Both need a status row with active races, and
// the type is compared with its case, so "PVP" does not count.
TEST(RaceResultRematchTest, OnlyARankedOrFriendlyRaceWhileRacesAreActiveOffersTheRematch)
{
    ZentravoxEntity active;
    active.races_active = true;
    // Relies on races_active being false by default.
    ZentravoxEntity inactive;
    struct Case
    {
        std::string RaceType;
        const ZentravoxEntity* Status;
        bool Friendly;
        std::any Data;
        bool Offers;
    };
    const std::vector<Case> cases{
        {"pvp", &active, false, true, true},           {"pvp_friendly", &active, true, true, true},
        {"pvp_friendly", &active, true, false, true},  {"pvp", &active, false, false, false},
        {"pvp", &active, false, std::any{}, false},    {"pvp", &active, false, std::string("true"), false},
        {"pvp", &inactive, false, true, false},        {"pvp_friendly", &inactive, true, true, false},
        {"pvp", nullptr, false, true, false},          {"pve_tutorial", &active, false, true, false},
        {"pve_training", &active, false, true, false}, {"PVP", &active, false, true, false},
    };
    for (const Case& item : cases)
    {
        // A null status is also traced as "inactive", so the race type and that word alone do not
        // tell those two rows apart.
        SCOPED_TRACE(::testing::Message()
                     << item.RaceType << (item.Status == &active ? " active" : " inactive")
                     << (item.Friendly ? " friendly" : ""));
        EXPECT_EQ(view::OffersRematch(item.RaceType, item.Status, item.Friendly, item.Data), item.Offers);
    }
}

// Opening with false withholds the rematch. The collect button then takes the middle of the row,
// at x 0 and with the centred width. The reward still says the player won, which is why the
// loser's scene carries the winning title.
TEST_F(RaceResultOverlayTest, WithoutTheRematchTheCollectButtonIsCentredAndSaysOk)
{
    auto* overlay = Open<LoserRaceResultOverlay>(Scenes::LoserRaceResultOverlay, false);
    ASSERT_NE(overlay, nullptr);
    const auto& parts = Base(*overlay);
    EXPECT_FALSE(RematchShown(*overlay));
    EXPECT_EQ(Text(parts.TxtCollect.Get()), Texts().label_ok);
    auto* rect = parts.BtnCollect->GetGameObject().GetComponent<vexa::platform::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition().x, 0.0f);
    EXPECT_EQ(rect->Width(), RaceResultOverlay::CenteredCollectWidth);
    EXPECT_EQ(Text(parts.TxtTitle.Get()), Texts().label_you_win) << "the title follows the reward";
}

TEST_F(RaceResultOverlayTest, TheOverlayHoldsTheAnimationsAndMutesTheMusicWhileItIsUp)
{
    // Drops earlier events so that the first one left belongs to the overlay.
    services.Sound->ClearEvents();
    ASSERT_NE(Open<WinnerRaceResultOverlay>(Scenes::WinnerRaceResultOverlay, true), nullptr);
    EXPECT_EQ(services.Animations->Blocks, 1);
    EXPECT_EQ(services.Animations->Unblocks, 0);
    EXPECT_TRUE(services.Sound->MusicMuted());
    // Has to be longer than the 2.5 seconds of the start clip, or the loop would not have begun
    // yet.
    engine.AdvanceSeconds(3.0);
    EXPECT_EQ(EffectsStarted(), (std::vector<std::string>{"sfx_race_you_win_start", "sfx_race_you_win_loop"}))
        << "the loop follows the start clip";
    const auto& events = services.Sound->Events();
    // The small tolerance allows for the loop starting on a frame rather than at the exact end of
    // the clip.
    EXPECT_NEAR(events.back().Time - events.front().Time, 2.5, 0.05);

    Close(Scenes::WinnerRaceResultOverlay);
    EXPECT_EQ(services.Animations->Unblocks, 1) << "one release for the one block";
    EXPECT_FALSE(services.Sound->MusicMuted());
    EXPECT_EQ(services.Sound->PlayingEffectCount(), 0u);
}

// The false passed to Open means the player lost, and it outweighs the reward's winner flag, which
// is set to true here to make the two disagree. Unlike in the ranked case, the same false does not
// hide the rematch.
TEST_F(RaceResultOverlayTest, TheFriendlyOverlayLeavesWithoutTheServerAndPlaysByItsData)
{
    reward->collected = true;
    reward->race_type = "pvp_friendly";
    reward->winner = true;
    services.Sound->ClearEvents();
    auto* overlay = Open<FriendlyRaceResultOverlay>(Scenes::FriendlyRaceResultOverlay, false);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Text(Base(*overlay).TxtTitle.Get()), Texts().label_you_lose) << "the data says who won";
    EXPECT_EQ(EffectsStarted().front(), "sfx_race_you_lose_start");
    EXPECT_TRUE(RematchShown(*overlay));

    // Rematch is pressed first because collect closes the overlay. Leaving gives "collected"
    // without a "collect" before it, as no server answer is awaited.
    Press(*Base(*overlay).BtnRematch);
    Press(*Base(*overlay).BtnCollect);
    EXPECT_EQ(heard, (std::vector<std::string>{"rematch", "collected"})) << "no collect call";
    EXPECT_EQ(services.Overlays->Closes, 1);
}

// Follows the handshake in order: the opponent asks, the player asks, the server confirms, and a
// start time arrives. The overlay may close at the last step alone.
TEST_F(RaceResultOverlayTest, TheHandshakeShowsBothAnswersAndAScheduledRematchLeaves)
{
    auto* overlay = Open<WinnerRaceResultOverlay>(Scenes::WinnerRaceResultOverlay, true);
    ASSERT_NE(overlay, nullptr);
    const auto& parts = Base(*overlay);
    Main().Get<OpponentRematchRequestSignal>()->Dispatch(true);
    // Gives the panel's fade and scaling time to finish, so the end values can be compared
    // exactly.
    engine.AdvanceSeconds(0.6);
    EXPECT_EQ(parts.PnlOpponentRematchInfo->Alpha(), 1.0f);
    EXPECT_EQ(parts.PnlOpponentRematchInfo->GetGameObject().GetTransform().LocalScale(),
              vexa::platform::Vector3::One());

    Press(*parts.BtnRematch);
    EXPECT_EQ(heard, std::vector<std::string>{"rematch"});
    // The player's request is confirmed without a start, so the player's panel appears and the
    // button is locked against a second request.
    Configure("", true);
    engine.AdvanceSeconds(0.6);
    EXPECT_EQ(parts.PnlPlayerRematchInfo->Alpha(), 1.0f);
    EXPECT_FALSE(parts.BtnRematch->Interactable());
    EXPECT_EQ(services.Overlays->Closes, 0) << "no start yet";

    // The clock has run for more than a second since its start, so this stamp already lies in the
    // past.
    Configure(EngineServerClock::Start().ToIso8601(), true);
    EXPECT_EQ(services.Overlays->Closes, 0) << "a start that is not ahead schedules nothing";
    const DateTime ahead = EngineServerClock::Start() + TimeSpan::FromSeconds(60);
    Configure(ahead.ToIso8601(), true);
    EXPECT_EQ(services.Overlays->Closes, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"rematch", "collected"}));
}

// A loss also changes the button's label from rematch to revenge. The opponent first accepts so
// that there is a visible panel for the refusal to shrink away.
TEST_F(RaceResultOverlayTest, AnOpponentWhoDeclinesTakesTheRematchButtonAway)
{
    reward->winner = false;
    auto* overlay = Open<LoserRaceResultOverlay>(Scenes::LoserRaceResultOverlay, true);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(RematchShown(*overlay));
    EXPECT_EQ(Text(Base(*overlay).TxtRematch.Get()), Translator::ToUpper(Texts().label_revenge));
    Main().Get<OpponentRematchRequestSignal>()->Dispatch(true);
    engine.AdvanceSeconds(0.6);
    Main().Get<OpponentRematchRequestSignal>()->Dispatch(false);
    // Time for the panel to shrink to zero and the button to go.
    engine.AdvanceSeconds(0.3);
    EXPECT_FALSE(RematchShown(*overlay));
    EXPECT_EQ(Base(*overlay).PnlOpponentRematchInfo->GetGameObject().GetTransform().LocalScale(),
              vexa::platform::Vector3::Zero());
}

// With no row to show, the overlay reports one error, closes and sends "collected", so the player
// is not left waiting on an empty result. No "collect" is sent.
TEST_F(RaceResultOverlayTest, AResultWithoutItsRewardRowClosesAndLetsThePlayerGoOn)
{
    services.Account->Remove(*reward);
    ASSERT_NE(Open<WinnerRaceResultOverlay>(Scenes::WinnerRaceResultOverlay, true), nullptr);
    EXPECT_EQ(services.Overlays->Closes, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"collected"});
    EXPECT_EQ(errors.size(), 1u);
    Close(Scenes::WinnerRaceResultOverlay);
    // Compares the two counts rather than fixed numbers: whether or not the animations were
    // blocked before the overlay gave up, nothing may stay blocked after it closes.
    EXPECT_EQ(services.Animations->Blocks, services.Animations->Unblocks);
}

// A null opponent must not stop the overlay from opening; the generic label takes the place of the
// name.
TEST_F(RaceResultOverlayTest, AnOpponentMissingFromTheRewardShowsAsTheOpponent)
{
    reward->opponent = nullptr;
    auto* overlay = Open<LoserRaceResultOverlay>(Scenes::LoserRaceResultOverlay, true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Text(Base(*overlay).TxtOpponentName.Get()), Texts().label_opponent);
}

}  // namespace
}  // namespace vexa::game::race::testing
