/*
 * Opens the tutorial overlays as scenes in a running Home context and checks what reaches the
 * server, the journal and the analytics when they are confirmed, submitted or unloaded. A test
 * opens a scene, acts on its overlay and may then unload it. Calls to the recording remote service
 * stay waiting until the test completes or aborts them. Animation blocks and overlay closes go to
 * the same static Journal, which is what lets a test compare their order.
 */
#include "home/shell/HomeTestContext.h"

#include "app/LoginTestContext.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/IUiAnimationController.h"
#include "framework/views/BaseTutorialOverlay.h"
#include "home/shell/HomeModalScenes.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/tutorial/ProgressTutorialCommand.h"
#include "home/shell/tutorial/TutorialChangeDisplayNameOverlay.h"
#include "platform/device/AnalyticsStandIn.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>

namespace vexa::game::home::testing
{
namespace
{
using vexa::game::testing::FakeRemoteService;
using vexa::platform::GameObject;

// Notes only the block and unblock for all types; the other methods do nothing and GetData gives
// an empty value. An overlay that blocked by type instead would leave no line here.
class JournalAnimations final : public IUiAnimationController
{
public:
    void BlockAnimationForAllTypes() override { Journal::Add("animations block"); }
    void UnblockAnimationForAllTypes() override { Journal::Add("animations unblock"); }
    void BlockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void UnblockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void Clear() override {}
    UiAnimationVo GetData(UiAnimationTypes) const override { return {}; }
    void OnEntityChanged(UiAnimationTypes, EntityPtr) override {}
    void OnMultiEntityChanged(UiAnimationTypes, EntityPtr) override {}
};

// Home with a recording server, the home modal scenes and the stores the steps read.
class HomeTutorialTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
            injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
            injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
            injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
            injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
            injector.Bind<IUiAnimationController>().ToValue(animations).CrossContext();
            injector.Bind<vexa::platform::IAnalytics>().ToValue(analytics).CrossContext();
        };
        // These limits are in the store before any overlay opens. The name test counts on 3 and 8.
        config->min_display_name_length = 3;
        config->max_display_name_length = 8;
        config->languages = {"en-US", "de-DE", "fr-FR"};
        gameData->AddOrUpdate(config);
        StartMain();
        StartHome();
        shell::HomeModalScenes::Register(engine.Scenes());
        // The signal is bound in the root context, so the listener is attached there and not
        // through Home.
        connections.push_back(Root().Get<RestartAppSignal>()->AddListener([] { Journal::Add("restart"); }));
    }

    // A call left waiting would keep its command for the run.
    void TearDown() override { remote->AbortAll(); }

    // Loads the scene directly, since the scripted overlay manager only journals a Show and loads
    // nothing. The additive mode keeps Main and Home running beneath, and the root object is then
    // found by the scene's name.
    GameObject& Open(std::int32_t sceneId)
    {
        engine.Scenes().LoadSceneAsync(sceneId, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        GameObject* root = GameObject::Find(Scenes::NameOf(sceneId));
        EXPECT_NE(root, nullptr);
        return *root;
    }
    void Unload(std::int32_t sceneId)
    {
        engine.Scenes().UnloadSceneAsync(sceneId);
        engine.StepFrames(3);
    }
    // Invokes the button's event without a pointer, then runs 0.2 seconds so that the closing is
    // done when the caller looks at the journal.
    void TapOk(GameObject& root)
    {
        root.GetComponent<BaseTutorialOverlay>()->OkButton()->OnClick.Invoke();
        engine.AdvanceSeconds(0.2f);
    }
    // The "bit_field" of every call so far to the tutorial endpoint.
    std::vector<int> ReportedBits() const
    {
        std::vector<int> bits;
        // Other endpoints are passed over: a name change, for one, leaves its own call in the same
        // list.
        for (const auto& call : remote->Calls)
            if (call.Path == "/misc/progressTutorial")
                bits.push_back(call.Parameters["bit_field"].get<int>());
        return bits;
    }
    // Feeds the text one character at a time, so the field can accept or refuse each as it would
    // with a keyboard.
    void Type(vexa::platform::InputField& field, std::u32string_view text)
    {
        for (char32_t character : text) field.AppendCharacter(character);
    }

    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    std::shared_ptr<GeneralConfigEntity> config = std::make_shared<GeneralConfigEntity>();
    std::shared_ptr<FakeRemoteService> remote = std::make_shared<FakeRemoteService>();
    std::shared_ptr<JournalAnimations> animations = std::make_shared<JournalAnimations>();
    std::shared_ptr<vexa::platform::AnalyticsStandIn> analytics =
        std::make_shared<vexa::platform::AnalyticsStandIn>();
};

// The server is told the position of the flag's bit and not its value: a flag worth 1 << 8, or
// 256, is reported as 8. None has no bit, and Race11 gets no index either, so both give an empty
// optional.
TEST(ProgressTutorialCommandTest, ReportsAStepByTheBitIndexOfItsFlag)
{
    using enum TutorialSteps;
    const std::vector<std::pair<TutorialSteps, std::optional<std::int32_t>>> cases{
        {Congratulations, 8},
        {ChooseName, 9},
        {Garage, 10},
        {Social, 13},
        {QuestOnboardingOpensQuestSystem, 14},
        {Perks, 21},
        {SignalHorn, 22},
        {None, std::nullopt},
        {Race11, std::nullopt},
    };
    for (const auto& [step, bit] : cases)
    {
        SCOPED_TRACE(static_cast<int>(step));
        EXPECT_EQ(shell::ProgressTutorialCommand::BitIndexOf(step), bit);
    }
}

TEST_F(HomeTutorialTest, EachStepClosesOnOkReportsWhatItShouldAndHoldsTheRewardAnimationsMeanwhile)
{
    // What one overlay should do: the bit indexes it reports on OK, empty for no report, and
    // whether it holds the reward animations while open.
    struct Case
    {
        std::int32_t SceneId;
        std::vector<int> Bits;
        bool Blocks;
    };
    const std::vector<Case> cases{
        {Scenes::TutorialHomeStepTwoOverlay, {}, false},
        {Scenes::TutorialHomeStepUpgradesOverlay, {}, true},
        {Scenes::TutorialHomeStepLoadoutOverlay, {}, true},
        {Scenes::TutorialCompleteOverlay, {8}, true},
        {Scenes::TutorialSocialOverlay, {13}, true},
        {Scenes::TutorialGarageOverlay, {10}, true},
        {Scenes::TutorialPerksOverlay, {21}, true},
        {Scenes::TutorialSignalHornOverlay, {22}, true},
        {Scenes::TutorialQuestOnboardingOpensQuestSystem, {14}, false},
        {Scenes::TutorialQuestOnboardingAfterFirstRaceLose, {}, true},
        {Scenes::TutorialQuestOnboardingAfterFirstRaceWon, {}, true},
        {Scenes::TutorialQuestOnboardingAfterWonRace, {}, true},
        {Scenes::TutorialQuestOnBoardingTrophiesReached, {}, true},
        {Scenes::TutorialQuestOnBoardingReachedLeague2, {}, true},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(Scenes::NameOf(item.SceneId));
        Journal::Lines.clear();
        // The remote's list grows over all the cases, so the calls of this overlay are those from
        // this index on.
        const std::size_t callsBefore = remote->Calls.size();
        GameObject& root = Open(item.SceneId);
        // Checked before the tap: the block has to be in place as soon as the overlay is open.
        EXPECT_EQ(Journal::Lines,
                  item.Blocks ? std::vector<std::string>{"animations block"} : std::vector<std::string>{});
        TapOk(root);
        std::vector<int> bits;
        for (std::size_t call = callsBefore; call < remote->Calls.size(); ++call)
        {
            // No path is compared here, so any call the tap causes counts as a report. Each is
            // completed at once, so none is left waiting when the next overlay opens.
            bits.push_back(remote->Calls[call].Parameters["bit_field"].get<int>());
            remote->Complete(call);
        }
        EXPECT_EQ(bits, item.Bits);
        // The overlay closes first and the animations are released after it.
        // TutorialCompleteOverlay, for example, reports 8 and leaves block, close, unblock, in
        // that order.
        std::vector<std::string> expected;
        if (item.Blocks) expected.push_back("animations block");
        expected.push_back("overlay Close");
        if (item.Blocks) expected.push_back("animations unblock");
        EXPECT_EQ(Journal::Lines, expected);
        Unload(item.SceneId);
        // Unloading an overlay that was already confirmed must not add a second unblock.
        EXPECT_EQ(Journal::Lines, expected) << "the block is let go once";
    }
}

TEST_F(HomeTutorialTest, AStepClosedFromOutsideLetsTheRewardAnimationsPlayAndReportsNothing)
{
    Open(Scenes::TutorialGarageOverlay);
    Unload(Scenes::TutorialGarageOverlay);
    // Without a tap there is no "overlay Close" line, yet the block taken on opening is still
    // released. If it were not, the reward animations would stay held after the overlay is gone.
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"animations block", "animations unblock"}));
    EXPECT_TRUE(ReportedBits().empty());
}

TEST_F(HomeTutorialTest, AStepLogsItsPartsUnderItsClassName)
{
    TapOk(Open(Scenes::TutorialQuestOnboardingAfterWonRace));
    std::vector<std::string> names;
    for (const auto& event : analytics->Events()) names.push_back(event.Name);
    // The logged names follow the class, which is spelled with "OnBoarding" and ends in "Overlay",
    // unlike the scene constant used above. The parts are numbered from 0.
    EXPECT_EQ(names, (std::vector<std::string>{"TutorialQuestOnBoardingAfterWonRaceOverlay_0",
                                               "TutorialQuestOnBoardingAfterWonRaceOverlay_1"}));
}

TEST_F(HomeTutorialTest, TheNameChoiceFiltersWhatIsTypedAndContinuesOnlyFromTheMinimumLength)
{
    GameObject& root = Open(Scenes::TutorialChangeDisplayNameOverlay);
    auto& overlay = *root.GetComponent<shell::TutorialChangeDisplayNameOverlay>();
    vexa::platform::InputField& input = overlay.Input();
    // The typed characters add to what earlier steps left in the field; Text is the whole content
    // afterwards and Continue the state of the submit button.
    struct Step
    {
        std::u32string Typed;
        std::string Text;
        bool Continue;
    };
    // The minimum is 3 and the maximum 8; the rule counts 16-bit units.
    const std::vector<Step> steps{
        {U"a b", "ab", false},    {U"@#", "ab", false},      {U"_", "ab_", true},
        {U"-:.", "ab_-:.", true}, {U"Жé", "ab_-:.Жé", true}, {U"z", "ab_-:.Жé", true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.Text);
        Type(input, step.Typed);
        EXPECT_EQ(overlay.DisplayName(), step.Text);
        EXPECT_EQ(overlay.SubmitButton().Interactable(), step.Continue);
    }
    // Replaces the whole content at once, which shows that the button follows the text downwards
    // too.
    input.SetText("ab");
    EXPECT_FALSE(overlay.SubmitButton().Interactable()) << "back below the minimum";
    // Three units, exactly the minimum.
    input.SetText("字٣x");
    EXPECT_TRUE(overlay.SubmitButton().Interactable()) << "letters and digits of other scripts";

    overlay.OnSubmit.Invoke();
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, "/account/changeDisplayName");
    EXPECT_EQ(remote->Calls[0].Parameters["display_name"], "字٣x");
    EXPECT_FALSE(Journal::Contains("overlay Close")) << "continue leaves the overlay open";
    // The rename call has been waiting until now; the restart is looked for once the server has
    // answered.
    remote->Complete(0);
    EXPECT_TRUE(Journal::Contains("restart"));

    overlay.OnCancel.Invoke();
    // Submitting and cancelling together give a single report, the index 9 of ChooseName. The
    // rename call is not in this list because its path differs.
    EXPECT_EQ(ReportedBits(), (std::vector<int>{9}));
    EXPECT_EQ(Journal::Count("overlay Close"), 1);
}

}  // namespace
}  // namespace vexa::game::home::testing
