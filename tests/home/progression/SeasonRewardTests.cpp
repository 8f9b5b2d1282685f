// The season reward dialog: the champion, the player's best and position, the count down, one claim; and
// the Home view's one dialog at a time.

#include "home/progression/LeagueTestContext.h"

#include "app/modals/DialogManager.h"
#include "framework/Scenes.h"
#include "home/progression/LeagueRules.h"
#include "home/progression/SeasonRewardDialog.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using progression::LeagueRules;
using progression::SeasonRewardDialog;

// Level 1 gives 100 and each further level takes off 10, so level 5 gives 100 - 4 * 10 = 60.
// Levels outside the range count as the nearest end: 0 as 1, and 11 as 10.
TEST(SeasonRewardRulesTest, ThePositionFollowsTheToolboxLevelWithinOneToTen)
{
    for (const auto& [level, percent] :
         std::vector<std::tuple<int, int>>{{1, 100}, {5, 60}, {10, 10}, {0, 100}, {11, 10}})
    {
        SCOPED_TRACE(level);
        EXPECT_EQ(LeagueRules::SeasonPosition(level), percent);
    }
}

// These tests run with the real dialog manager, so a dialog loads as a scene and is gone after it
// closes.
class SeasonRewardTest : public LeagueFixture
{
protected:
    void SetUp() override
    {
        // The hook has to be set before Start, which builds the context. The existing binding is
        // removed first so that the real manager takes its place, as one instance for all
        // contexts.
        extendRoot = [](vexa::platform::Injector& injector) {
            injector.Unbind<IDialogManager>();
            injector.Bind<IDialogManager>().To<modals::DialogManager>().ToSingleton().CrossContext();
        };
        Player(4, 5, 1200);
        participation = std::make_shared<SeasonParticipationEntity>();
        participation->id = 1;
        participation->toolbox_type = "gold";
        participation->toolbox_level = 5;
        participation->highest_trophies = 1500;
        // The two seasons differ in winner and trophies, so the texts show which one was used. The
        // reward season comes first and the current one is the fallback.
        participation->v_reward_season = Season(7, "<b>Ace</b>", 4000);
        participation->v_season = Season(8, "Current", 900);
        account->AddOrUpdate(participation);
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    static std::shared_ptr<SeasonEntity> Season(std::uint32_t id, std::string winner, std::int32_t best)
    {
        auto season = std::make_shared<SeasonEntity>();
        season->id = id;
        season->max_trophies = best;
        // An id of 0 stands for a season without a winner. The name is tested here before the next
        // line moves it away.
        season->v_winner->id = winner.empty() ? 0 : 3;
        season->v_winner->name = std::move(winner);
        return season;
    }
    SeasonRewardDialog* Open()
    {
        Root().Get<IDialogManager>()->Show({.SceneId = Scenes::SeasonRewardDialog,
                                            .ContextView = home->ContextViewObject(),
                                            .RenderMode = vexa::platform::RenderMode::ScreenSpaceOverlay});
        engine.StepFrames(3);
        return Find<SeasonRewardDialog>();
    }
    std::size_t Claims() const
    {
        std::size_t claims = 0;
        for (const auto& call : remote->Calls) claims += call.Path == "/misc/getSeasonReward" ? 1 : 0;
        return claims;
    }

    // Kept so that a test can swap the seasons between two dialogs without building a new player.
    std::shared_ptr<SeasonParticipationEntity> participation;
};

TEST_F(SeasonRewardTest, TheDialogShowsTheSeasonThenCountsDownAndClaimsOnceAfterTheCount)
{
    SeasonRewardDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const auto& parts = dialog->Parts();
    EXPECT_EQ(parts.TxtChampionName->GetText(), "<b>Ace</b>");
    EXPECT_FALSE(parts.TxtChampionName->RichText()) << "another player's text";
    EXPECT_EQ(parts.TxtChampionValue->GetText(), "4000");
    EXPECT_EQ(parts.TxtPersonalBestValue->GetText(), "1500");
    EXPECT_NE(parts.TxtPosition->GetText().find("60"), std::string::npos);
    EXPECT_EQ(parts.TxtRewardDescr->GetText(), Translator::GetTranslation("label_toolbox_season") + " 5");

    Tap(*parts.BtnOpen);
    // Invoking the event directly goes around the disabled button, so the dialog itself has to
    // refuse the claim before the count is over.
    dialog->OnOpen.Invoke();
    EXPECT_EQ(Claims(), 0u) << "not before the count";
    // The count runs from the best of 1500 to the 1200 set for the player. It has not begun at 1.4
    // seconds, is under way at 2.9 and is done at 4.1.
    Advance(1.4);
    EXPECT_EQ(parts.TxtFinalScoreValue->GetText(), "1500");
    Advance(1.5);
    EXPECT_NE(parts.TxtFinalScoreValue->GetText(), "1500");
    Advance(1.2);
    EXPECT_EQ(parts.TxtFinalScoreValue->GetText(), "1,200");
    EXPECT_TRUE(parts.BtnOpen->Interactable());

    Tap(*parts.BtnOpen);
    // The button was enabled a moment ago, so the second tap could reach the dialog as well; one
    // claim must still be all that is sent.
    Tap(*parts.BtnOpen);
    EXPECT_EQ(Claims(), 1u);
    engine.StepFrames(5);
    EXPECT_EQ(Find<SeasonRewardDialog>(), nullptr);
}

TEST_F(SeasonRewardTest, TheChampionComesFromTheCurrentSeasonWithoutARewardSeasonAndIsEmptyWithoutAWinner)
{
    struct Case
    {
        std::string name;
        std::shared_ptr<SeasonEntity> reward;
        std::shared_ptr<SeasonEntity> current;
        std::string champion;
        std::string best;
    };
    // Without a winner both champion texts stay empty, even though a reward season exists. The
    // current season is used when the reward season is missing.
    const std::vector<Case> cases{
        {"no reward season", nullptr, Season(8, "Current", 900), "Current", "900"},
        {"no season", nullptr, nullptr, "", ""},
        {"no winner", Season(7, "", 0), nullptr, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        participation->v_reward_season = c.reward;
        participation->v_season = c.current;
        SeasonRewardDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Parts().TxtChampionName->GetText(), c.champion);
        EXPECT_EQ(dialog->Parts().TxtChampionValue->GetText(), c.best);
        Root().Get<IDialogManager>()->CloseAll();
        engine.StepFrames(5);
    }
}

TEST_F(SeasonRewardTest, AClosedDialogStopsCounting)
{
    SeasonRewardDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Two seconds fall before the end of the count. The three seconds after closing would carry it
    // past that end, so a count that was still running would have time to finish.
    Advance(2.0);
    Root().Get<IDialogManager>()->CloseAll();
    engine.StepFrames(5);
    EXPECT_EQ(Find<SeasonRewardDialog>(), nullptr);
    Advance(3.0);
    EXPECT_EQ(Claims(), 0u);
}

}  // namespace
}  // namespace vexa::game::home::testing
