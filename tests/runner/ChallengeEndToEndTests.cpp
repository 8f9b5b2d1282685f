// The client as shipped against the local game server: the challenges dialog lists the challenges, confirms
// the antimatter cost, starts a run and follows it through a race's wins to a collected step reward, the
// countdown's end and the finish box; a second run in the same opening is collected too.

#include "runner/LoopbackClientTest.h"

#include "data/ApplicationState.h"
#include "data/rows/AccountRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/Scenes.h"
#include "framework/localisation/DateTime.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/challenges/ActiveChallengeItemView.h"
#include "home/progression/challenges/BaseChallengeConfirmationDialog.h"
#include "home/progression/challenges/BaseChallengeItemView.h"
#include "home/progression/challenges/ChallengeRewardIconItem.h"
#include "home/progression/challenges/ChallengeRewardItem.h"
#include "home/progression/challenges/ChallengesDialog.h"
#include "home/progression/quests/QuestWidget.h"
#include "home/progression/quests/RewardCardOverlay.h"
#include "home/progression/ToolboxRewardsOverlay.h"
#include "home/shell/MainScreen.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Context.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace home::progression;

// The test counts and reads the client's requests by these paths. A step reward is collected
// through CollectPath, while the finish box of a whole run goes through OpenPath.
const std::string GetPath = "/challenge/getChallenges/";
const std::string StartPath = "/challenge/startChallenge/";
const std::string CollectPath = "/challenge/collectChallengeReward/";
const std::string TimerPath = "/challenge/checkChallengeTimer/";
const std::string OpenPath = "/toolbox/openToolbox/";

// The run as the server announces it after races.
nlohmann::json RunRow(const std::string& state, int wins, int losses)
{
    // Only state, wins and losses vary; the ids are fixed because the checks rely on them. The run
    // is 7 and its challenge 12, each reward slot points back to the run by challenge_slot_id,
    // slot 73 is the reward at three wins, and 50 is the finish box that CollectFinishBox expects
    // to be opened.
    return {
        {"id", 7},
        {"state", state},
        {"wins", wins},
        {"losses", losses},
        {"v_challenge",
         {{"id", 12}, {"name", "grand_challenge"}, {"max_wins", 5}, {"max_losses", 3}, {"hard_costs", 500}}},
        {"v_reward_slots",
         {{{"id", 71},
           {"wins", 1},
           {"challenge_slot_id", 7},
           {"v_reward", {{"id", 1}, {"type", "currency"}}}},
          {{"id", 73},
           {"wins", 3},
           {"challenge_slot_id", 7},
           {"v_reward", {{"id", 3}, {"type", "card"}, {"sub_type", "epic"}, {"amount", 2}, {"f_id", 101}}}}}},
        {"v_finish_toolboxSlot_id", 50}};
}

// The parts the confirmation's base shows: the cost and the purchase button.
const BaseChallengeConfirmationDialogParts& Base(const ChallengeDefaultConfirmationDialog& dialog)
{
    // Lookup through a reference to the base starts in the base class, so a Parts declared in the
    // derived dialog cannot hide this one.
    return static_cast<const BaseChallengeConfirmationDialog&>(dialog).Parts();
}

// The helpers build on each other: Enter brings the client to the home screen, OpenDialog taps
// through to the list, and Confirm opens the confirmation from that list. Helpers that return a
// pointer use EXPECT and give back null on failure, since a fatal ASSERT needs a void function;
// their callers must check the result.
class ChallengeEndToEndTest : public testing::LoopbackClientTest
{
protected:
    ChallengeEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{40})
    {
    }
    // The clock offset is static, so it outlives the fixture. Resetting it here also covers a test
    // that an ASSERT ended early, and later tests do not start 700 seconds ahead.
    ~ChallengeEndToEndTest() override { SystemClock::SetOffsetForTests({}); }

    // The player's antimatter as the client has stored it, or -1 before the bank row.
    std::int64_t Antimatter()
    {
        // Reads the store afresh on each call, so RunUntil can poll it for a bank row that arrives
        // later. The -1 keeps a missing row apart from a balance of 0.
        const auto bank = vexa::platform::Context::Root()
                              ->GetInjector()
                              .Get<IEntityModel>(ModelTypes::Account)
                              ->GetElement<BankEntity>();
        return bank ? static_cast<std::int64_t>(bank->hard) : -1;
    }

    void Enter()
    {
        // The scenario has to be in place before the client starts and sends its first requests.
        LoadScenario("challenges.json");
        StartClient();
        // Both conditions are needed: the context alone does not show that the home screen's
        // widgets exist yet. A failed ASSERT leaves only this function, which is why the test
        // wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(RunUntil([this] {
            return ApplicationState::ActiveContext == ContextType::Home &&
                   engine->FindObjectOfType<QuestWidget>() != nullptr;
        }));
        ASSERT_TRUE(RunFor(0.5));
    }
    ChallengesDialog* OpenDialog()
    {
        auto* main = engine->FindObjectOfType<home::shell::MainScreen>();
        EXPECT_NE(main, nullptr);
        // EXPECT lets the function run on, so null is handled again here before the button is
        // reached.
        if (main == nullptr || !Tap(&main->Parts().BtnChallenge->GetGameObject())) return nullptr;
        ChallengesDialog* dialog = nullptr;
        // The predicate stores what it finds, so the pointer is set as soon as the wait succeeds
        // and stays null if it runs out.
        EXPECT_TRUE(
            RunUntil([&] { return (dialog = engine->FindObjectOfType<ChallengesDialog>()) != nullptr; }));
        EXPECT_TRUE(RunUntil([this] { return CountOf(GetPath) >= 1; }));
        EXPECT_TRUE(RunFor(0.5));
        return dialog;
    }
    ChallengeDefaultConfirmationDialog* Confirm(ChallengesDialog& dialog)
    {
        // The challenge is found by its id, not by its place in the list, and items without data
        // are passed over.
        BaseChallengeItemView* grand = nullptr;
        for (BaseChallengeItemView* item : dialog.ChallengeItems())
            if (item->Item != nullptr && item->Item->id == 12) grand = item;
        EXPECT_NE(grand, nullptr);
        if (grand == nullptr || !Tap(&grand->GetGameObject())) return nullptr;
        ChallengeDefaultConfirmationDialog* confirmation = nullptr;
        // The search takes any confirmation in the scene, so an earlier one must be gone before
        // Confirm is called again; otherwise the old dialog could be returned.
        EXPECT_TRUE(RunUntil([&] {
            return (confirmation = engine->FindObjectOfType<ChallengeDefaultConfirmationDialog>()) != nullptr;
        }));
        EXPECT_TRUE(RunFor(0.3));
        return confirmation;
    }
    // Collects the finished run: its finish box opens, the list comes back, and the opening is closed.
    void CollectFinishBox(ChallengesDialog& dialog, std::size_t openings)
    {
        // The caller must wait until the finished state is shown, because the collect button is
        // tapped at once. openings is the total of box requests over the whole test, not for this
        // run: 1 for the first run, 2 for the second.
        ActiveChallengeItemView& running = *dialog.Parts().ActiveChallenge;
        ASSERT_TRUE(Tap(&running.Parts().Collect->GetGameObject()));
        ASSERT_TRUE(RunUntil([&] { return CountOf(OpenPath) == openings; }));
        EXPECT_EQ(Sent(OpenPath).back()["toolbox_slot_id"], 50);
        // The list is expected back as soon as the request is out, before the rewards overlay is
        // waited for.
        EXPECT_FALSE(dialog.ShowsRun());
        ToolboxRewardsOverlay* overlay = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] { return (overlay = engine->FindObjectOfType<ToolboxRewardsOverlay>()) != nullptr; }));
        // The closing tap comes only once the overlay reports it is done, so the tap is not spent
        // on a reveal still in progress.
        ASSERT_TRUE(RunUntil([&] { return overlay->IsDone(); }));
        ASSERT_TRUE(RunFor(0.5));
        // Taken before the tap, because the overlay pointer must not be used once the object is
        // destroyed.
        const auto overlayObject = HandleOf(*overlay);
        ASSERT_TRUE(Tap(&overlay->GetGameObject()));
        ASSERT_TRUE(Gone(overlayObject));
        ASSERT_TRUE(RunFor(0.5));
    }
    bool Gone(const vexa::platform::Handle<vexa::platform::GameObject>& object)
    {
        // The handle turns false when its object is destroyed, which a raw pointer could not show.
        return RunUntil([&] { return !object; });
    }
    static vexa::platform::Handle<vexa::platform::GameObject> HandleOf(vexa::platform::Component& component)
    {
        return vexa::platform::Handle<vexa::platform::GameObject>(&component.GetGameObject());
    }
};

// One long test, because each stage needs the state left by the one before: the bank balance, the
// open dialog and the request counts all carry over.
TEST_F(ChallengeEndToEndTest, AChallengeIsConfirmedStartedFollowedCollectedAndStartedAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ChallengesDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ChallengeItems().size(), 2u);
    EXPECT_FALSE(dialog->ShowsRun()) << "a run in state none shows the list";

    // 499 antimatter for a cost of 500: the shortfall dialog, and nothing is sent.
    ChallengeDefaultConfirmationDialog* confirmation = Confirm(*dialog);
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(Base(*confirmation).TxtHardCost->GetText(), "500");
    // With rich text off, tags inside the title show as plain characters.
    EXPECT_FALSE(confirmation->Title()->RichText());
    // The handle is taken while the dialog still exists, so its closing can be observed after the
    // purchase tap.
    auto confirmationObject = HandleOf(*confirmation);
    ASSERT_TRUE(Tap(&Base(*confirmation).BtnPurchase->GetGameObject()));
    home::shop::InsufficientAntimatterDialog* shortfall = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (shortfall = engine->FindObjectOfType<home::shop::InsufficientAntimatterDialog>()) != nullptr;
    }));
    EXPECT_EQ(CountOf(StartPath), 0u);
    vexa::platform::Context::Newest()->GetInjector().Get<IDialogManager>()->Close(ModalResult{}, false);
    ASSERT_TRUE(Gone(confirmationObject)) << "the confirmation closes after the shortfall dialog";
    ASSERT_NE(engine->FindObjectOfType<ChallengesDialog>(), nullptr) << "and only itself";

    // With 500 the start goes out with the challenge's id only.
    server.QueueNotification({{"Bank", {{{"id", 42}, {"soft", 100}, {"hard", 500}}}}});
    ASSERT_TRUE(RunUntil([this] { return Antimatter() == 500; })) << "the heartbeat brings the bank";
    confirmation = Confirm(*dialog);
    ASSERT_NE(confirmation, nullptr);
    confirmationObject = HandleOf(*confirmation);
    ASSERT_TRUE(Tap(&Base(*confirmation).BtnPurchase->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf(StartPath) == 1; }));
    // The whole body is compared, so an extra field would fail too. The value is the challenge's
    // id 12, although the key speaks of a slot.
    EXPECT_EQ(Sent(StartPath)[0], (nlohmann::json{{"challenge_slot_id", 12}}));
    ASSERT_TRUE(Gone(confirmationObject));
    ASSERT_TRUE(RunUntil([&] { return dialog->ShowsRun(); }));
    // This reference serves both runs, so the test relies on the dialog keeping the same view for
    // the second one.
    ActiveChallengeItemView& running = *dialog->Parts().ActiveChallenge;
    // One mark per allowed loss and one item per possible win, matching max_losses 3 and max_wins
    // 5.
    ASSERT_EQ(running.Losses().size(), 3u);
    ASSERT_EQ(running.WinItems().size(), 5u);
    EXPECT_TRUE(running.TimerActive());

    // A race's wins arrive announced: step 3 is collected without reopening.
    server.QueueNotification({{"ChallengeSlot", {RunRow("started", 3, 2)}}});
    ASSERT_TRUE(RunUntil([&] { return running.Losses()[1]->IsSelected(); }));
    EXPECT_FALSE(running.Losses()[2]->IsSelected());
    ChallengeRewardIconItem* step3 = running.WinItems()[2]->RewardIcon();
    ASSERT_NE(step3, nullptr);
    ASSERT_TRUE(Tap(&step3->Parts().ImgClickLayer->GetGameObject()));
    ChallengeRewardItem* reward = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (reward = engine->FindObjectOfType<ChallengeRewardItem>()) != nullptr; }));
    EXPECT_EQ(reward->Parts().TxtAmount->GetText(), "2");
    ASSERT_TRUE(Tap(&reward->Parts().ImgClickLayer->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf(CollectPath) == 1; }));
    EXPECT_EQ(Sent(CollectPath)[0], (nlohmann::json{{"challenge_reward_slot_id", 73}}));
    RewardCardOverlay* card = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (card = engine->FindObjectOfType<RewardCardOverlay>()) != nullptr; }))
        << "the card won shows";
    EXPECT_EQ(card->Parts().TxtAmount->GetText(), "x2");
    const auto cardObject = HandleOf(*card);
    ASSERT_TRUE(Tap(&card->GetGameObject()));
    ASSERT_TRUE(Gone(cardObject));
    ASSERT_TRUE(RunFor(0.5));

    // The countdown's end asks the server once; the finished run is collected and the list comes back.
    SystemClock::SetOffsetForTests(TimeSpan::FromSeconds(700));
    ASSERT_TRUE(RunUntil([this] { return CountOf(TimerPath) == 1; }));
    EXPECT_EQ(running.Parts().TxtTimer->GetText(), "00:00:00");
    ASSERT_TRUE(RunUntil([&] { return running.Parts().RewardFinishedCanvasGrp->Alpha() == 1.0f; }));
    // A further second gives a repeated check time to appear before the count is read again.
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_EQ(CountOf(TimerPath), 1u) << "one check per countdown";
    ASSERT_NO_FATAL_FAILURE(CollectFinishBox(*dialog, 1));

    // A second run in the same opening is collected too.
    server.QueueNotification({{"Bank", {{{"id", 42}, {"soft", 100}, {"hard", 500}}}}});
    ASSERT_TRUE(RunUntil([this] { return Antimatter() == 500; })) << "the heartbeat brings the bank";
    confirmation = Confirm(*dialog);
    ASSERT_NE(confirmation, nullptr);
    ASSERT_TRUE(Tap(&Base(*confirmation).BtnPurchase->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf(StartPath) == 2; }));
    // Waits until the view is built for the new run, so the finished row below does not arrive in
    // the middle of the change.
    ASSERT_TRUE(RunUntil([&] { return dialog->ShowsRun() && running.IsBuilt(); }));
    // This run ends by an announced row with all five wins, not by the countdown, so the second
    // way to a finish box is covered as well.
    server.QueueNotification({{"ChallengeSlot", {RunRow("finished", 5, 1)}}});
    ASSERT_TRUE(RunUntil([&] { return running.Parts().RewardFinishedCanvasGrp->Alpha() == 1.0f; }));
    ASSERT_NO_FATAL_FAILURE(CollectFinishBox(*dialog, 2));
}

}  // namespace
}  // namespace vexa::game
