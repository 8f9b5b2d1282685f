// The race HUD's root and header in a running race: when the HUD shows, the laps and their sounds, the
// countdown digits, the wall's countdown, the lap tokens, the position and the result.

#include "race/view/RaceHudFixture.h"

#include "framework/views/ColorConstants.h"
#include "framework/views/UiBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "race/view/CameraController.h"
#include "race/view/HeaderMediator.h"
#include "race/view/HeaderView.h"
#include "race/view/HudRaceRules.h"
#include "race/view/RaceSetupView.h"
#include "race/view/RaceView.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using view::HeaderView;

TEST(HudRaceRulesTest, TheLapCountFollowsTheKindOfRace)
{
    // The second tutorial entry, 4, is expected in no case: a tutorial with one race already done
    // falls back to laps_per_race, 3.
    RaceConfigEntity config;
    config.max_laps_in_destruction_mode = 5;
    config.laps_per_tutorial_race = {2, 4};
    config.laps_per_training_race = 2;
    config.laps_per_race = 3;
    // Copied after the counts are set, so it differs from config only in its empty tutorial list.
    RaceConfigEntity unconfiguredTutorial = config;
    unconfiguredTutorial.laps_per_tutorial_race.clear();
    struct Case
    {
        const char* Name;
        const char* Type;
        const char* Mode;
        std::optional<std::int32_t> TutorialRaces;
        // A reference, so both configurations have to be declared before the cases and outlive
        // them.
        const RaceConfigEntity& Config;
        std::int32_t Laps;
    };
    const std::vector<Case> cases{
        {"destruction", "pvp", "destruction", 0, config, 5},
        {"first tutorial race", "pve_tutorial", "race", 0, config, 2},
        // Without a count for it the first tutorial race counts as any other.
        {"first tutorial race, no count", "pve_tutorial", "race", 0, unconfiguredTutorial, 3},
        {"later tutorial race", "pve_tutorial", "race", 1, config, 3},
        {"training", "pve_training", "race", std::nullopt, config, 2},
        {"training after the tutorial", "pve_training", "race", 3, config, 2},
        {"ranked", "pvp", "race", 3, config, 3},
        {"no race row", "", "", std::nullopt, config, 3},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.Name);
        RaceEntity race;
        race.type = entry.Type;
        race.mode = entry.Mode;
        TutorialEntity tutorial;
        tutorial.races = entry.TutorialRaces.value_or(0);
        // An empty type stands for a missing race row and an absent TutorialRaces for a missing
        // tutorial row; both reach MaxLaps as null, which has to end in the ordinary count of 3.
        EXPECT_EQ(view::HudRaceRules::MaxLaps(std::string_view(entry.Type).empty() ? nullptr : &race,
                                              entry.TutorialRaces ? &tutorial : nullptr, entry.Config),
                  entry.Laps);
    }
}

TEST(HeaderMediatorTest, ALapPlaysTheFinalLapsStartTheFinishOrACompletedLap)
{
    using Mediator = view::HeaderMediator;
    struct Case
    {
        std::int32_t Lap;
        std::int32_t MaxLaps;
        std::vector<std::string_view> Sounds;
    };
    // Lap is the number of laps completed, so 2 of 3 means the last lap begins. Where two rules
    // could match, the later stage of the race wins: 1 of 2 gives the final lap's two sounds and 1
    // of 1 the finish, not the sound of an ordinary lap. The vectors are compared in order, so the
    // voice has to follow the effect.
    const std::vector<Case> cases{
        {0, 3, {}},
        {1, 3, {Mediator::FinalLapCompleteSound}},
        {2, 3, {Mediator::FinalLapSound, Mediator::FinalLapVoiceSound}},
        {3, 3, {Mediator::LapCompleteSound}},
        {1, 1, {Mediator::LapCompleteSound}},
        {1, 2, {Mediator::FinalLapSound, Mediator::FinalLapVoiceSound}},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(::testing::Message() << entry.Lap << " of " << entry.MaxLaps);
        EXPECT_EQ(Mediator::LapSounds(entry.Lap, entry.MaxLaps), entry.Sounds);
    }
}

TEST(HeaderViewTest, ThePositionAndTheWallsSecondsReadAsOnThePhone)
{
    EXPECT_EQ(HeaderView::PositionText(1), "<size=82>1</size>st");
    EXPECT_EQ(HeaderView::PositionText(2), "<size=82>2</size>nd");
    EXPECT_EQ(HeaderView::PositionText(3), "<size=82>3</size>nd");
    EXPECT_EQ(HeaderView::EliminationDelayText(12.34f), "12.3s");
    EXPECT_EQ(HeaderView::EliminationDelayText(0.5f), "0.5s");
    // The seconds are rounded to one decimal, not cut off: 4.96 becomes 5.0, while 12.34 above
    // becomes 12.3.
    EXPECT_EQ(HeaderView::EliminationDelayText(4.96f), "5.0s");
}

// The token of a lap is the lap's image among those there are; none when there is no such image.
TEST(HeaderViewTest, ALapsTokenImageExistsOrNothingIsTinted)
{
    struct Case
    {
        std::int32_t Lap;
        std::size_t Count;
        std::optional<std::size_t> Index;
    };
    // Laps count from 1 and images from 0, so lap 3 of 3 is index 2 and lap 4 would need an index
    // 3 that is not there. Lap 0 is held at index 0 instead of wrapping below zero, but with no
    // images even that index is refused.
    const std::vector<Case> cases{
        {1, 3, 0}, {3, 3, 2}, {4, 3, std::nullopt}, {0, 3, 0}, {0, 0, std::nullopt}, {1, 0, std::nullopt},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(::testing::Message() << "lap " << entry.Lap << " of " << entry.Count << " images");
        EXPECT_EQ(HeaderView::LapTokenIndex(entry.Lap, entry.Count), entry.Index);
    }
}

class HeaderTest : public RaceHudFixture
{
protected:
    HeaderView& Header() { return Hud<HeaderView>(); }
    // The lookups here and below dereference what they find without a check, so the HUD has to be
    // loaded and the named object present. Tests that expect an object to be hidden use
    // UiDriver::FindObject and compare with null instead.
    static vexa::platform::Text& Text(std::string_view name)
    {
        return *vexa::platform::GameObject::Find(name)->GetComponent<vexa::platform::Text>();
    }
    static vexa::platform::GameObject& Object(std::string_view name)
    {
        return *vexa::platform::GameObject::Find(name);
    }
    static vexa::platform::ParticleSystem& Effect(std::string_view tag)
    {
        return *vexa::platform::GameObject::FindWithTag(tag)->GetComponent<vexa::platform::ParticleSystem>();
    }
    vexa::platform::Image& Digit() { return *Object("ImgCountdown").GetComponent<vexa::platform::Image>(); }
    // Gives "none" both for a disabled image and for an enabled one without a sprite, so tests
    // need not tell the two apart.
    std::string ShownDigit()
    {
        vexa::platform::Image& image = Digit();
        return image.Enabled() && image.GetSprite() ? image.GetSprite()->Name : "none";
    }
    // Always reports the player's car; lap is the number of laps completed, so the header shows
    // one more than the number passed in.
    void Lap(std::int32_t lap)
    {
        logic::LapTimeStatsVo message;
        message.car_id = playerCarId;
        message.lap = lap;
        Signal<logic::LapTimeChangedSignal>()->Dispatch(message);
    }
    // Takes the car explicitly because tokens of both cars matter: 0 is the player and 1 the
    // opponent. With token false the message reports a lap that earned none.
    void Token(std::int32_t car, std::int32_t lap, bool token = true)
    {
        logic::LapTokenStatsVo message;
        message.car_id = car;
        message.lap = lap;
        message.token = token;
        Signal<logic::LapTokenChangedSignal>()->Dispatch(message);
    }
    void Position(std::int32_t position)
    {
        logic::PositionStatsVo message;
        message.car_id = playerCarId;
        message.position = position;
        Signal<logic::PositionChangedSignal>()->Dispatch(message);
    }
    void End(std::int32_t winner)
    {
        logic::RaceEndStateVo end;
        end.winner_car_id = winner;
        Signal<logic::EndRaceSignal>()->Dispatch(end);
    }
    // Keeps the order of playing and matches at the start of the name only, since rfind from
    // position 0 cannot find a later occurrence. Sounds outside the prefix do not disturb a test's
    // expectations.
    std::vector<std::string> PlayedOf(std::string_view prefix) const
    {
        std::vector<std::string> found;
        for (const auto& name : Played())
            if (name.rfind(prefix, 0) == 0) found.push_back(name);
        return found;
    }
};

// A countdown of 5 shows the HUD 2 s before the last three, as the digits start; one of 3 shows it at once.
// The race end hides it.
TEST_F(HeaderTest, TheHudShowsForTheLastSecondsOfTheCountdownAndHidesAtTheEnd)
{
    // A fatal failure inside LoadHud returns only from LoadHud itself; the wrapper ends the test
    // too, before it uses a HUD that was not loaded.
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    view::RaceView& root = Hud<view::RaceView>();
    EXPECT_FALSE(root.IsVisible());
    Countdown(5);
    // The two advances bracket the moment of showing: the HUD is still hidden after 2.9 s and
    // visible after 3.1 s.
    engine.AdvanceSeconds(2.9);
    EXPECT_FALSE(root.IsVisible());
    engine.AdvanceSeconds(0.2);
    EXPECT_TRUE(root.IsVisible());
    End(0);
    EXPECT_FALSE(root.IsVisible());
    Countdown(3);
    EXPECT_TRUE(root.IsVisible());
    // Hides the HUD again, so that the next check rests on the race start signal alone and not on
    // the countdown before it.
    End(0);
    Signal<logic::RaceStartSignal>()->Dispatch();
    EXPECT_TRUE(root.IsVisible());
}

TEST_F(HeaderTest, InATutorialRaceOnlyTheRaceTutorialShowsTheHud)
{
    // Set before LoadHud, so the HUD is loaded with the tutorial already at this race. Neither the
    // countdown nor the race start may then show it.
    tutorial->races = 1;
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    view::RaceView& root = Hud<view::RaceView>();
    Countdown(3);
    engine.AdvanceSeconds(1.0);
    Signal<logic::RaceStartSignal>()->Dispatch();
    EXPECT_FALSE(root.IsVisible());
    Signal<logic::ShowRaceViewSignal>()->Dispatch();
    EXPECT_TRUE(root.IsVisible());
}

// A countdown of 5 shows nothing for 2 s, then 3, 2, 1 and the 0 a second apart, each popping from double
// size; the image goes 2 s after the 0. The digits follow the engine's frames, not the race clock.
TEST_F(HeaderTest, TheCountdownShowsItsLastThreeSecondsAndTheZero)
{
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    Countdown(5);
    std::vector<std::string> shown;
    // Advances first and samples afterwards, so each entry in shown is the digit at the end of its
    // step.
    const auto sample = [&](double seconds) {
        engine.AdvanceSeconds(seconds);
        shown.push_back(ShownDigit());
    };
    sample(1.9);
    // Brings the time to 2.05 s, just after the 3 appears at 2 s. The one-second steps that follow
    // land at 3.05, 4.05 and 5.05 s, each just past a change of digit.
    sample(0.15);
    // Read only 0.05 s into the pop, while the image is still shrinking; after the next one-second
    // step the scale would say nothing about it.
    const vexa::platform::Vector3 scale = Object("ImgCountdown").GetTransform().LocalScale();
    EXPECT_GT(scale.x, 1.0f) << "popping from double size";
    sample(1.0);
    sample(1.0);
    sample(1.0);
    EXPECT_THAT(shown, ElementsAre("none", "img_countdown_3", "img_countdown_2", "img_countdown_1",
                                   "img_countdown_0"));
    // Reaches 7.15 s, just past the 7 s at which the image goes: 5 s of countdown and 2 s of the
    // 0.
    engine.AdvanceSeconds(2.1);
    EXPECT_FALSE(Digit().Enabled());
}

TEST_F(HeaderTest, ACountdownOfTwoStartsAtOnceWithTheTwo)
{
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    Countdown(2);
    // No time has passed since Countdown, so the first digit has to be set during the call and not
    // on a later frame. The 1 and the 0 are then sampled at 1.05 and 2.05 s.
    EXPECT_EQ(ShownDigit(), "img_countdown_2");
    engine.AdvanceSeconds(1.05);
    EXPECT_EQ(ShownDigit(), "img_countdown_1");
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(ShownDigit(), "img_countdown_0");
}

// The first lap message only sets the count; from then on a completed lap flashes the finish line and plays
// its sound. The final lap's start also lights the last lap's atmosphere.
TEST_F(HeaderTest, LapsCountAndSoundFromTheSecondLapMessageOn)
{
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    // No lap has been completed yet, and the text shows the lap being driven: completed laps plus
    // one, out of the configured three.
    EXPECT_EQ(Text("TxtCurrentLap").GetText(), "1/3");
    EXPECT_FALSE(Effect(HeaderView::LastLapAtmoTag).IsPlaying());
    Lap(1);
    EXPECT_EQ(Text("TxtCurrentLap").GetText(), "2/3");
    EXPECT_EQ(Text("TxtStatus").GetText(), "Lap 2");
    EXPECT_THAT(PlayedOf("sfx_race_"), IsEmpty()) << "the first message after registration is silent";
    EXPECT_FALSE(Effect(HeaderView::FinishLineTag).IsPlaying());
    // This is the second message, so its silence comes from the lap being 0 and not from the rule
    // about the first message.
    Lap(0);
    EXPECT_THAT(PlayedOf("sfx_race_"), IsEmpty()) << "lap 0 is silent";
    // The same lap as in the first message, now with its effects: what silenced it before was
    // being first, not its number.
    Lap(1);
    EXPECT_TRUE(Effect(HeaderView::FinishLineTag).IsPlaying());
    Lap(2);
    EXPECT_EQ(Text("TxtCurrentLap").GetText(), "3/3");
    EXPECT_EQ(Text("TxtStatus").GetText(), "FINAL LAP");
    EXPECT_TRUE(Effect(HeaderView::LastLapAtmoTag).IsPlaying());
    Lap(3);
    // The list covers the whole test: one sound from the second Lap(1), two from Lap(2) and one
    // from Lap(3), with nothing from the first two messages.
    EXPECT_THAT(PlayedOf("sfx_race_"), ElementsAre("sfx_race_final_lap_complete", "sfx_race_final_lap",
                                                   "sfx_race_final_lap_voice", "sfx_race_lap_complete"));
}

TEST_F(HeaderTest, ARaceOfOneLapStartsOnItsLastLap)
{
    config->laps_per_race = 1;
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    EXPECT_EQ(Text("TxtCurrentLap").GetText(), "1/1");
    // No lap message has been sent, so the atmosphere has to be started while the HUD is set up.
    EXPECT_TRUE(Effect(HeaderView::LastLapAtmoTag).IsPlaying());
}

struct RaceKind
{
    const char* Name;
    std::int32_t TutorialRaces;
    const char* Type;
    const char* Mode;
    // The lap text, or none when it is hidden.
    std::optional<std::string> Laps;
    // Whether the token slots and the best-lap canvas are there; the two are expected to come and
    // go together.
    bool Tokens;
    // Whether the header ignores tokens because of the tutorial. It is not the opposite of Tokens:
    // a destruction race shows no slots, yet the player's token still plays its sound.
    bool TutorialRace;
};

// Joins the loaded HUD of HeaderTest with a RaceKind parameter, so each kind gets its own fixture
// and HUD.
class HeaderByRaceKindTest : public HeaderTest, public ::testing::WithParamInterface<RaceKind>
{
};

TEST_P(HeaderByRaceKindTest, TheHeaderCountsAndShowsTokensByTheKindOfRace)
{
    // The configuration, tutorial and race rows are all filled in before LoadHud, so the header is
    // set up from them. The lap counts differ from the ordinary three, so the lap text shows which
    // rule was used.
    config->laps_per_tutorial_race = {2};
    config->laps_per_training_race = 2;
    config->max_laps_in_destruction_mode = 5;
    tutorial->races = GetParam().TutorialRaces;
    raceRow->type = GetParam().Type;
    raceRow->mode = GetParam().Mode;
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    // Comes back null for a hidden text, which is turned into an empty optional so that one
    // comparison covers both the hidden state and the wording.
    vexa::platform::GameObject* laps = vexa::platform::UiDriver::FindObject("RaceView/Header/TxtCurrentLap");
    EXPECT_EQ(laps != nullptr ? std::optional<std::string>(Text("TxtCurrentLap").GetText()) : std::nullopt,
              GetParam().Laps);
    EXPECT_EQ(vexa::platform::UiDriver::FindObject("RaceView/Header/ContLapTokens/ImgLapToken1") != nullptr,
              GetParam().Tokens);
    EXPECT_EQ(vexa::platform::UiDriver::FindObject("RaceView/Header/BestLapCanvas") != nullptr,
              GetParam().Tokens);
    // A tutorial race's token changes nothing.
    Token(0, 1);
    EXPECT_EQ(PlayedOf("sfx_race_token").empty(), GetParam().TutorialRace);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HeaderByRaceKindTest,
    ::testing::Values(RaceKind{"ranked", 3, "pvp", "race", "1/3", true, false},
                      RaceKind{"training", 3, "pve_training", "race", "1/2", true, false},
                      RaceKind{"destruction", 3, "pvp", "destruction", "1/5", false, false},
                      RaceKind{"first tutorial race", 0, "pve_tutorial", "race", "1/2", false, true},
                      RaceKind{"second tutorial race", 1, "pve_tutorial", "race", std::nullopt, false, true},
                      // With three tutorial races the third is no tutorial race for the header.
                      RaceKind{"last tutorial race", 2, "pve_tutorial", "race", "1/3", true, false}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in parameter names, so the spaces
        // are dropped. The names have to stay distinct without them.
        std::string name = info.param.Name;
        std::erase(name, ' ');
        return name;
    });

// The opponent's token turns its slot yellow at once and silently; the player's plays the token sound and
// flies in, turning its slot blue 3.1 s later. A token of the last lap or beyond changes nothing.
TEST_F(HeaderTest, LapTokensTakeTheColourOfTheCarThatEarnedThem)
{
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    const auto& tokens = Header().LapTokens();
    // Guards the indexing below, where the slot of a lap is at lap minus one.
    ASSERT_EQ(tokens.size(), 3u);
    Token(1, 1);
    EXPECT_EQ(tokens[0]->GetColor(), ColorConstants::PaintYellow);
    EXPECT_THAT(PlayedOf("sfx_race_token"), IsEmpty());
    // The same lap is reported without a token first, so the blue seen later can only come from
    // the message that has one.
    Token(0, 2, false);
    EXPECT_NE(tokens[1]->GetColor(), ColorConstants::PaintBlue);
    Token(0, 2);
    EXPECT_THAT(PlayedOf("sfx_race_token"), ElementsAre("sfx_race_token_earned"));
    // The steps to 3.0 and then 3.2 s bracket the 3.1 s flight, showing that the slot keeps its
    // old colour until the token lands.
    engine.AdvanceSeconds(3.0);
    EXPECT_NE(tokens[1]->GetColor(), ColorConstants::PaintBlue);
    engine.AdvanceSeconds(0.2);
    EXPECT_EQ(tokens[1]->GetColor(), ColorConstants::PaintBlue);
    // An opponent's token colours its slot at once, as lap 1 did above, so checking without
    // advancing time is enough to show that this one is ignored.
    Token(1, 3);
    EXPECT_NE(tokens[2]->GetColor(), ColorConstants::PaintYellow) << "lap 3 of 3 has no token to show";
}

// Second place is last of two: the wall's countdown is the player's, in red; otherwise it is the
// opponent's, in white. A delay of 0 hides both texts.
TEST_F(HeaderTest, TheWallsCountdownSaysWhoseEliminationItIs)
{
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    struct Case
    {
        std::int32_t Position;
        float Delay;
        bool Shown;
        // Null when nothing is shown; the loop moves on before reading the label or the value in
        // that case.
        const char* Label;
        const char* Value;
        vexa::platform::Color Colour;
    };
    const std::vector<Case> cases{
        {2, 12.34f, true, "Elimination in", "12.3s", ColorConstants::Red},
        {1, 0.5f, true, "Opponent eliminated in", "0.5s", ColorConstants::White},
        {2, 0.0f, false, nullptr, nullptr, ColorConstants::Red},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(::testing::Message() << "position " << entry.Position << ", " << entry.Delay << " s");
        // Sent before the delay, because whose countdown it is depends on the position known when
        // the delay arrives.
        Position(entry.Position);
        Signal<logic::EliminationDelaySignal>()->Dispatch(entry.Delay);
        EXPECT_EQ(Text("TxtEliminationDelayLabel").Enabled(), entry.Shown);
        EXPECT_EQ(Text("TxtEliminationDelay").Enabled(), entry.Shown);
        // Checked for the hidden case as well: with a delay of 0 in second place the colour is
        // still red.
        EXPECT_EQ(Text("TxtEliminationDelay").GetColor(), entry.Colour);
        if (!entry.Shown) continue;
        EXPECT_EQ(Text("TxtEliminationDelayLabel").GetText(), entry.Label);
        EXPECT_EQ(Text("TxtEliminationDelay").GetText(), entry.Value);
    }
    // The last case left the player second, and hiding the wall's texts must not touch the
    // position.
    EXPECT_EQ(Text("TxtCurrentPosition").GetText(), "<size=82>2</size>nd");
}

// The fireworks go off for the loser too, and a second race end starts no second fireworks sound.
TEST_F(HeaderTest, TheRaceEndSetsOffTheFireworksOnce)
{
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    End(1);
    EXPECT_TRUE(Effect(HeaderView::FireworksTag).IsPlaying());
    EXPECT_EQ(Text("TxtStatus").GetText(), "You Lose!");
    EXPECT_THAT(PlayedOf("sfx_race_fireworks"), IsEmpty()) << "the sound comes 3 s later";
    // Arrives while the first fireworks sound is still waiting, so the status changes to the new
    // result but only one sound may follow.
    End(0);
    EXPECT_EQ(Text("TxtStatus").GetText(), "You Win!");
    engine.AdvanceSeconds(3.1);
    EXPECT_THAT(PlayedOf("sfx_race_fireworks"), ElementsAre("sfx_race_fireworks"));
}

TEST_F(HeaderTest, EachTrackGivesTheRaceCameraItsBackgroundOnTheFlyByCamera)
{
    ASSERT_NO_FATAL_FAILURE(LoadHud());
    const auto* flyBy = vexa::platform::GameObject::FindWithTag(view::CameraController::FlyByCameraTag);
    ASSERT_NE(flyBy, nullptr);
    const auto* setting = flyBy->GetComponent<view::RaceSetupView>();
    ASSERT_NE(setting, nullptr);
    // An alpha of 1 makes the background fully opaque.
    EXPECT_EQ(setting->CameraBackgroundColor().a, 1.0f);
}

// A header built with fewer digit sprites than the countdown counts, and no token images: the missing digits
// show no image and a token finds no image to tint.
TEST(HeaderViewTest, MissingDigitsAndTokenImagesShowNothing)
{
    // This test runs without the HUD fixture, so it brings its own engine and loads a scene to
    // hold the header it builds by hand.
    vexa::platform::Engine engine;
    engine.Scenes().LoadScene(0);
    auto& header = *vexa::platform::GameObject::CreateInScene("Header", *engine.Scenes().GetActiveScene());
    Stretch(header);
    const auto image = [&](std::string_view name) -> vexa::platform::Image& {
        auto& object = Child(header, name);
        Rect(object, {}, {10.0f, 10.0f});
        return object.AddComponent<vexa::platform::Image>();
    };
    const auto text = [&](std::string_view name) -> vexa::platform::Text& {
        return AddText(header, name, {}, {10.0f, 10.0f});
    };
    const auto group = [&](std::string_view name) -> vexa::platform::CanvasGroup& {
        return Child(header, name).AddComponent<vexa::platform::CanvasGroup>();
    };
    // Kept in a variable, unlike most parts, because the checks below read the image directly.
    vexa::platform::Image& countdown = image("ImgCountdown");
    auto& view = header.AddComponent<HeaderView>(
        view::HeaderViewParts{.ImgCountdown = countdown,
                              .TxtCurrentLap = text("TxtCurrentLap"),
                              .TxtCurrentPosition = text("TxtCurrentPosition"),
                              .TxtEliminationDelayLabel = text("TxtEliminationDelayLabel"),
                              .TxtEliminationDelay = text("TxtEliminationDelay"),
                              .ContLapTokens = Child(header, "ContLapTokens"),
                              .PnlStatus = group("PnlStatus"),
                              .TxtStatus = text("TxtStatus"),
                              .TxtBestLap = text("TxtBestLap"),
                              .BestLapCanvas = group("BestLapCanvas"),
                              .BestLapToken = image("ImgBestLapToken")},
        std::vector<vexa::platform::Sprite>{{"img_countdown_0", {}}, {"img_countdown_1", {}}});
    // Of the digits 3, 2, 1 and 0 only the last two have sprites. At 2.05 s the count has passed
    // the missing 3 and 2 and reached the 1, so a missing digit must not stop the ones after it.
    view.ShowCountdown(3);
    EXPECT_FALSE(countdown.Enabled()) << "no sprite for the 3";
    engine.AdvanceSeconds(2.05);
    EXPECT_TRUE(countdown.Enabled());
    EXPECT_EQ(countdown.GetSprite()->Name, "img_countdown_1");
    // Both the player's and the opponent's token are tried, with and without the flag, since
    // either could index into the empty list of images.
    view.UpdateLapToken(0, 3, true);
    view.UpdateLapToken(1, 3, false);
    EXPECT_TRUE(view.LapTokens().empty());
    // The countdown is still running here, so its tweens are cancelled before the scene that holds
    // their targets is unloaded.
    vexa::platform::Tweens::CancelAll();
    engine.Scenes().UnloadAllNow();
}

}  // namespace
}  // namespace vexa::game::race::testing
