// The quest and challenge screens in the real Home context: the reward card overlay, the quest toolbox's
// flying points, the start confirmation of a challenge and the running challenge's parts.

#include "home/progression/ProgressionTestContext.h"

#include "data/IUiAnimationController.h"
#include "data/MainValueObjects.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/progression/challenges/ActiveChallengeItemView.h"
#include "home/progression/challenges/BaseChallengeConfirmationDialog.h"
#include "home/progression/challenges/ChallengeRewardItem.h"
#include "home/progression/challenges/ChallengesDialog.h"
#include "home/progression/quests/QuestToolBoxView.h"
#include "home/progression/quests/RewardCardOverlay.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using namespace progression;

// Views are built when their scene loads, so a test stores its rows first, loads the scene and
// then looks for the view. The server, the dialogs and the animations are read back from the
// fixture's records.
class QuestViewsTest : public ProgressionFixture
{
protected:
    // A fatal failure inside Start also ends SetUp, and GoogleTest then skips the test body, so no
    // test runs on a half-started context.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start()); }

    // The additive mode keeps the scenes that are already loaded. The load is asynchronous, so a
    // view can be looked up after the frames have been stepped and not before.
    void Load(std::int32_t scene)
    {
        engine.Scenes().LoadSceneAsync(scene, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
    }
    // The shown and the new state of a box both come from here with the same slot arguments and
    // differ in the counter alone. The amount of 10 is the size of the full box, so a counter of 7
    // reads "7/10".
    std::shared_ptr<ToolboxSlotEntity> QuestBox(std::int32_t counter)
    {
        auto box = Slot(30, "quest", "locked");
        box->amount = 10;
        box->counter = counter;
        return box;
    }
    // The values sit where the dialog could go wrong: the name holds an unclosed tag, the price of
    // 500 is the edge between the two bank cases, and 1500 needs a thousands separator.
    std::shared_ptr<ChallengeEntity> Challenge()
    {
        auto challenge = std::make_shared<ChallengeEntity>();
        challenge->id = 12;
        challenge->name = "<b>grand";
        challenge->hard_costs = 500;
        challenge->v_finish_toolbox->soft_max = 1500;
        challenge->v_finish_toolbox->cards = 20;
        return challenge;
    }
    // Counts over the whole call log of the test. A test that repeats a step has to take the count
    // before it and compare the difference.
    std::size_t CallsTo(std::string_view path) const
    {
        std::size_t count = 0;
        for (const auto& call : remote->Calls) count += call.Path == path ? 1 : 0;
        return count;
    }
};

// The three rounds share one context, so the overlay and its block must both be gone at the end of
// a round or the next one would start from leftovers.
TEST_F(QuestViewsTest, TheRewardCardOverlayShowsTheCardAndClosesOnceWithItsBlockEndingAtRemoval)
{
    auto card = std::make_shared<CollectionCardEntity>();
    card->id = 101;
    card->type = "component";
    card->v_card.Edit().name = "hull";
    // Card 101 is the one card this test stores. The overlay takes the name from the player's card
    // but the amount from the reward row, so row 999 ends with an empty name and still shows "x2".
    account->AddOrUpdate(card);
    struct Case
    {
        const char* name;
        std::shared_ptr<ResultRewardCardEntity> row;
        std::string cardName;
        std::string amount;
    };
    // Quest and challenge rewards are different row types. Using one of each checks that the
    // overlay reads the card through what they have in common.
    auto won = std::make_shared<ResultQuestRewardCardEntity>();
    won->card.collection_card_id = 101;
    won->card.amount = 3;
    auto unknown = std::make_shared<ResultChallengeRewardCardEntity>();
    unknown->card.collection_card_id = 999;
    unknown->card.amount = 2;
    const std::vector<Case> cases{
        {"a component card", won, Translator::GetTranslation("label_component_hull"), "x3"},
        {"a card the player lacks", unknown, "", "x2"},
        {"no row", nullptr, "", ""}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // std::any remembers the exact type put into it, so the row is turned into an EntityPtr
        // first. A missing row is passed as an empty any, not as an any that holds a null pointer.
        Root().Get<IOverlayManager>()->Show(Scenes::RewardCardOverlay, home->ContextViewObject(), true,
                                            test.row ? EntityPtr(test.row) : std::any{}, nullptr);
        engine.StepFrames(3);
        auto* overlay = Find<RewardCardOverlay>();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->Parts().TxtName->GetText(), test.cardName);
        EXPECT_EQ(overlay->Parts().TxtAmount->GetText(), test.amount);
        // The scale has to be read before time is advanced: a quarter of a second later the card
        // has its full size.
        EXPECT_LT(overlay->Parts().CntReward->GetTransform().LocalScale().x, 1.0f) << "it grows in";
        Advance(0.25);
        EXPECT_FLOAT_EQ(overlay->Parts().CntReward->GetTransform().LocalScale().x, 1.0f);
        EXPECT_GT(animations->AllBlocks, 0);
        // Two taps before it goes: the second closes nothing more.
        Click(*overlay);
        // No frame is stepped between the clicks, so the overlay still exists for the second one.
        // If that click gave the block back again, the count would not end at exactly 0.
        Click(*overlay);
        engine.StepFrames(3);
        EXPECT_EQ(Find<RewardCardOverlay>(), nullptr);
        EXPECT_EQ(animations->AllBlocks, 0) << "every block is given back once";
    }
}

// One box goes through three states in order: 7, then 12, then 0 of 10. Later steps build on what
// the earlier ones left on screen.
TEST_F(QuestViewsTest, QuestPointsFlyToTheFullBoxAndALowerCounterShowsAtOnce)
{
    const auto shown = QuestBox(7);
    account->AddOrUpdate(shown);
    Load(Scenes::QuestDialog);
    auto* box = Find<QuestToolBoxView>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Parts().TxtProgressBar->GetText(), "7/10") << "without a pair the stored row shows";

    // 7 to 12 of 10: three points fly, the bar stops at the full box and the collect button shows.
    const auto over = QuestBox(12);
    account->AddOrUpdate(over);
    // The new row comes first and the one shown before it second. The counter is capped at the box
    // size, so 12 counts as 10, and 10 - 7 gives three points.
    Root().Get<UiAnimationSignal>()->Dispatch(UiAnimationTypes::QuestPoints, over, shown);
    // A single frame starts the flight without letting a point land, so all three can still be
    // counted. The three seconds after that are enough for them to arrive.
    engine.StepFrames(1);
    EXPECT_EQ(box->FlyingPoints(), 3);
    Advance(3.0);
    EXPECT_EQ(box->FlyingPoints(), 0);
    EXPECT_EQ(box->Parts().TxtProgressBar->GetText(), "10/10");
    EXPECT_FLOAT_EQ(box->Parts().RectProgressBarImage->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(box->Parts().BtnCollect->IsInteractable());

    // The box opened: the counter goes down and shows at once.
    animations->Pairs[UiAnimationTypes::QuestPoints] = {over, over};
    const auto opened = QuestBox(0);
    account->AddOrUpdate(opened);
    Root().Get<ToolboxSlotNotificationSignal>()->Dispatch(opened);
    engine.StepFrames(1);
    EXPECT_EQ(box->FlyingPoints(), 0);
    EXPECT_EQ(box->Parts().TxtProgressBar->GetText(), "0/10");
    EXPECT_FALSE(box->Parts().BtnCollect->IsInteractable());

    // The button has just been checked as not interactable. The count covers the whole test, so it
    // also shows that the full box was not opened on its own.
    Tap(*box->Parts().BtnCollect);
    EXPECT_EQ(CallsTo("/toolbox/openToolbox"), 0u) << "an empty box takes no tap";
}

// Both outcomes must end with exactly one close of the confirmation: directly after a start, or
// after the shortfall dialog has ended.
TEST_F(QuestViewsTest, TheConfirmationStartsOrOpensTheShortfallAndClosesItselfOnceAndNothingElse)
{
    struct Case
    {
        std::int32_t hard;
        bool starts;
    };
    // The price is 500, so 499 is one short and 500 is just enough.
    for (const Case& test : std::vector<Case>{{499, false}, {500, true}})
    {
        SCOPED_TRACE(test.hard);
        Bank(test.hard);
        // The recorded requests and close counts carry over from round to round, so they are reset
        // before the dialog loads.
        dialogs->Requests.clear();
        dialogs->Closed = dialogs->ClosedAll = 0;
        const std::size_t starts = CallsTo("/challenge/startChallenge");
        // The challenge travels in the named value object of the Home context. It must be there
        // before the scene loads, because a dialog that finds none closes itself.
        Home().Get<LoadModalVo>(shell::HomeConstants::ChallengePopupVo)->Data = Challenge();
        Load(Scenes::ChallengeDefaultConfirmationDialog);
        auto* dialog = Find<ChallengeDefaultConfirmationDialog>();
        ASSERT_NE(dialog, nullptr);
        // The expected title is the name, stray tag included, inside one more pair of angle
        // brackets and in capitals. With rich text on, the tag would be swallowed instead of
        // shown.
        EXPECT_EQ(dialog->Title()->GetText(), Translator::ToUpper("<<b>grand>"));
        EXPECT_FALSE(dialog->Title()->RichText()) << "the server's name is shown as typed";
        // The derived dialog has its own Parts() with the reward texts, which hides the one of the
        // base. The cast reaches the base parts, where the price and the purchase button are.
        EXPECT_EQ(static_cast<BaseChallengeConfirmationDialog&>(*dialog).Parts().TxtHardCost->GetText(),
                  "500");
        EXPECT_EQ(dialog->Parts().TxtSoftAmount->GetText(), "1,500");
        vexa::platform::Button& purchase =
            *static_cast<BaseChallengeConfirmationDialog&>(*dialog).Parts().BtnPurchase;
        Tap(purchase);
        // The second tap comes before any frame, so the dialog is still there to receive it. It
        // must add neither a second start nor a second shortfall request.
        Tap(purchase);
        EXPECT_EQ(CallsTo("/challenge/startChallenge") - starts, test.starts ? 1u : 0u);
        if (!test.starts)
        {
            ASSERT_EQ(dialogs->Requests.size(), 1u);
            EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::InsufficientAntimatterDialog);
            EXPECT_EQ(dialogs->Closed, 0) << "the confirmation waits for the shortfall dialog";
            // Calling the callback by hand plays the end of the shortfall dialog. The confirmation
            // closes in response, which takes the count from 0 to 1.
            dialogs->Requests[0].OnClose(ModalResult{});
        }
        else
        {
            EXPECT_EQ(remote->Calls.back().Parameters, (CallParameters{{"challenge_slot_id", 12}}));
        }
        EXPECT_EQ(dialogs->Closed, 1) << "a double tap closes one dialog";
        EXPECT_EQ(dialogs->ClosedAll, 0);
        // The scene must be gone before the next round, or the lookup there could return this
        // round's dialog.
        engine.Scenes().UnloadSceneAsync(Scenes::ChallengeDefaultConfirmationDialog);
        engine.StepFrames(3);
    }
    // No challenge handed over: it closes itself.
    dialogs->Closed = 0;
    // With empty data the load alone has to close the dialog; no button is tapped here.
    Home().Get<LoadModalVo>(shell::HomeConstants::ChallengePopupVo)->Data = {};
    Load(Scenes::ChallengeDefaultConfirmationDialog);
    EXPECT_EQ(dialogs->Closed, 1);
}

TEST_F(QuestViewsTest, OfferTilesStackWithTheirMarginAndACardRewardIsTintedByItsRarity)
{
    // Tiles stack downwards from 0. A step is the tile height plus a margin of 30, so for a height
    // of 180 the third tile lies at -(180 + 30) * 2 = -420.
    const std::vector<float> tiles{ChallengesDialog::TileY(180.0f, 0), ChallengesDialog::TileY(180.0f, 1),
                                   ChallengesDialog::TileY(180.0f, 2)};
    EXPECT_EQ(tiles, (std::vector<float>{0.0f, -210.0f, -420.0f}));

    ChallengeRewardSlotEntity entry;
    entry.v_reward->amount = 1500;
    entry.v_reward->sub_type = "epic";
    vexa::platform::GameObject& parent = *home->ContextViewObject();
    // The item is built from its template and filled directly, so this check needs no challenge
    // scene. The sub type "epic" is what selects the colour of both the text and the icon.
    const auto itemTemplate = AssetTemplates::Build("ChallengeRewardItem_card", "ChallengeRewardItem_card");
    ASSERT_NE(itemTemplate, nullptr);
    auto& object = *vexa::platform::GameObject::Instantiate(*itemTemplate, &parent);
    object.SetActive(true);
    auto* item = object.GetComponent<ChallengeRewardItemCard>();
    ASSERT_NE(item, nullptr);
    item->SetData(entry, std::nullopt);
    EXPECT_EQ(item->Parts().TxtAmount->GetText(), "1,500");
    EXPECT_EQ(item->Parts().TxtAmount->GetColor(), ColorConstants::GetColorForRarity("epic"));
    EXPECT_EQ(item->Parts().ImgIcon->GetColor(), ColorConstants::GetColorForRarity("epic"));
}

}  // namespace
}  // namespace vexa::game::home::testing

namespace vexa::game::home::testing
{
namespace
{
using namespace progression;

class RunningChallengeTest : public ProgressionFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start()); }

    // The default id of 7 is what makes later rows count as the same run. The maxima give five win
    // steps and three loss markers, whatever wins and losses are passed in.
    std::shared_ptr<ChallengeSlotEntity> Run(std::int32_t wins, std::int32_t losses,
                                             std::string state = "started")
    {
        auto run = std::make_shared<ChallengeSlotEntity>();
        run->id = 7;
        run->state = std::move(state);
        run->wins = wins;
        run->losses = losses;
        run->v_challenge->name = "grand_challenge";
        run->v_challenge->max_wins = 5;
        run->v_challenge->max_losses = 3;
        run->v_finish_toolbox_actual->soft_max = 300;
        run->v_finish_toolbox_actual->cards = 4;
        // The next reward is shown as the gain over the actual one: 450 - 300 gives "+150" and 6 -
        // 4 gives "+2".
        run->v_finish_toolbox_next->soft_max = 450;
        run->v_finish_toolbox_next->cards = 6;
        return run;
    }
    // The run is stored before the dialog loads, and the signal then makes the dialog show it. The
    // returned view belongs to that dialog and is valid while its scene stays loaded.
    ActiveChallengeItemView& Open(std::shared_ptr<ChallengeSlotEntity> run)
    {
        account->AddOrUpdate(run);
        engine.Scenes().LoadSceneAsync(Scenes::ChallengeDialog, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        Home().Get<shell::RunningChallengeUpdatedSignal>()->Dispatch();
        engine.StepFrames(1);
        auto* dialog = Find<ChallengesDialog>();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->ShowsRun());
        return *dialog->Parts().ActiveChallenge;
    }
    // Returning the markers in order lets one comparison check their number as well as their
    // state.
    static std::vector<bool> Selected(const ActiveChallengeItemView& view)
    {
        std::vector<bool> selected;
        for (const SelectableImage* marker : view.Losses()) selected.push_back(marker->IsSelected());
        return selected;
    }
    // A win step has its state in the background colour, so a reached step is recognised by the
    // green.
    static std::vector<bool> Green(const ActiveChallengeItemView& view)
    {
        std::vector<bool> green;
        for (const ChallengeWinItem* step : view.WinItems())
            green.push_back(step->Parts().ImgBackground->GetColor() == ColorConstants::CardGreen);
        return green;
    }
};

TEST_F(RunningChallengeTest, MarkersStepsAndRewardsFollowTheRunsOwnRowsOnly)
{
    ActiveChallengeItemView& view = Open(Run(3, 2));
    EXPECT_EQ(Selected(view), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Green(view), (std::vector<bool>{true, true, true, false, false}));
    const ChallengeRewardInProgressItemView& rewards = *view.Parts().RewardInProgressItem;
    EXPECT_EQ(rewards.Parts().TxtActualCredits->GetText(), "300");
    EXPECT_EQ(rewards.Parts().TxtNextCredits->GetText(), "+150");
    EXPECT_EQ(rewards.Parts().TxtActualCards->GetText(), "4");
    EXPECT_EQ(rewards.Parts().TxtNextCards->GetText(), "+2");
    EXPECT_FALSE(view.TimerActive()) << "a challenge without an end has no countdown";

    struct Case
    {
        const char* name;
        std::shared_ptr<ChallengeSlotEntity> row;
        std::vector<bool> selected;
        float nextWinAlpha;
    };
    // With 0 wins this row would bring the next reward back if it were applied, so the alpha
    // staying at 0 shows that run 8 is ignored. The markers cannot tell, as three losses would
    // select all of them too.
    auto other = Run(0, 3);
    other->id = 8;
    // The order matters, since the view keeps its state between rows. Five of five wins leave no
    // next win and hide its reward; four of five bring it back. Seven losses still fill just the
    // three markers.
    const std::vector<Case> cases{
        {"losses beyond the markers", Run(5, 7), {true, true, true}, 0.0f},
        {"another run", other, {true, true, true}, 0.0f},
        {"below the maximum again", Run(4, 3), {true, true, true}, 1.0f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Root().Get<ChallengeSlotNotificationSignal>()->Dispatch(test.row);
        EXPECT_EQ(Selected(view), test.selected);
        EXPECT_EQ(rewards.Parts().NextWinCanvasGroup->Alpha(), test.nextWinAlpha);
    }

    // Cleared by the finish: a late row of the run changes nothing and reaches no marker.
    Home().Get<shell::ChallengeFinishedSignal>()->Dispatch();
    engine.StepFrames(1);
    EXPECT_FALSE(view.IsBuilt());
    // The row has the id of the run that was shown, so its id alone would let it through. The
    // markers are gone by now, and the list must stay empty.
    Root().Get<ChallengeSlotNotificationSignal>()->Dispatch(Run(5, 3, "finished"));
    EXPECT_TRUE(view.Losses().empty());
}

}  // namespace
}  // namespace vexa::game::home::testing

namespace vexa::game::home::testing
{
namespace
{
using namespace progression;

// These tests load no quest scene: they send the command's signal, answer the server call by hand
// and look at what follows.
class QuestCommandsTest : public ProgressionFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start()); }
};

TEST_F(QuestCommandsTest, ACollectReportsAPlainOnboardingNameOnceAndShowsTheCardWhereverItStands)
{
    struct Case
    {
        std::string name;
        std::size_t events;
    };
    // The reward is collected in all four cases; the name decides only whether an event is
    // reported. A capital letter, extra characters after the number or another prefix each keep it
    // out of the analytics.
    const std::vector<Case> cases{
        {"onboarding_1", 1}, {"Onboarding_1", 0}, {"onboarding_1;drop", 0}, {"win_races", 0}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const std::size_t before = analytics->Events().size();
        Home().Get<shell::CollectQuestRewardSignal>()->Dispatch(2u, test.name);
        ASSERT_FALSE(remote->Calls.empty());
        EXPECT_EQ(remote->Calls.back().Path, "/misc/collectQuestReward");
        EXPECT_EQ(remote->Calls.back().Parameters, (CallParameters{{"quest_slot_id", 2}}));
        auto card = std::make_shared<ResultQuestRewardCardEntity>();
        card->card.collection_card_id = 5;
        // The bank row is put first on purpose: the overlay appears only if the reply is searched
        // for the card row, not if its first row is taken.
        remote->Complete(remote->Calls.size() - 1, EntityList({std::make_shared<BankEntity>(), card}));
        engine.StepFrames(3);
        EXPECT_EQ(analytics->Events().size() - before, test.events);
        if (test.events == 1)
        {
            EXPECT_EQ(analytics->Events().back().Name, test.name);
        }
        auto* overlay = Find<RewardCardOverlay>();
        ASSERT_NE(overlay, nullptr) << "the card row after the bank is shown";
        // The overlay is closed again so that the lookup in the next round cannot find this one.
        Click(*overlay);
        engine.StepFrames(3);
    }
}

}  // namespace
}  // namespace vexa::game::home::testing
