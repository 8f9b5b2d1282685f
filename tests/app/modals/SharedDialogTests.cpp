/*
 * Checks what the shared dialogs answer, show and store when they are opened, stacked and closed
 * on the real scene loader. A test opens dialogs through the fixture or asks the manager directly
 * when it needs its own callback, then acts by tap, back key, button click or CloseAll. The
 * outcome is read from three places: the recorded answers, the manager's count and the objects
 * under the Main root. Loading takes frames, so what a test does before stepping the engine meets
 * dialogs that are requested but not yet up.
 */
#include "app/modals/SharedDialogFixture.h"
#include "app/modals/AdsaleConfirmationDialog.h"
#include "app/modals/AdsaleConfirmationMediator.h"
#include "app/AppTestSupport.h"
#include "app/modals/ConfirmationDialog.h"
#include "app/modals/DialogManager.h"
#include "app/modals/ModalScenes.h"
#include "app/modals/PopupManager.h"
#include "app/contexts/SceneLoader.h"
#include "app/modals/SeasonStartInfoDialog.h"
#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/behaviours/RoutineRunner.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using testing::DialogTestContext;
using testing::SharedDialogTest;
using vexa::platform::Engine;
using vexa::platform::GameObject;
using vexa::platform::RenderMode;

TEST_F(SharedDialogTest, ConfirmationGivesTrueOnlyForThePositiveButton)
{
    struct Case
    {
        const char* name;
        const char* tap;  // none: the back key; "": the background
        const char* result;
    };
    const std::vector<Case> cases = {
        {"confirm button", "Content/BtnConfirm", "true"},
        {"cancel button", "Content/BtnCancel", "false"},
        {"close button", "Content/BtnClose", "false"},
        {"background", "", "false"},
        {"back key", nullptr, "false"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // All rows share one fixture, so the answer of the row before has to go first.
        _results.clear();
        GameObject* root = Open(Scenes::ConfirmationDialog, Texts("NO"));
        ASSERT_NE(root, nullptr);
        // The title goes in as "Leave the race?" and is shown in capitals, while the message keeps
        // its case.
        EXPECT_EQ(TextOf(root, "Content/TxtTitle"), "LEAVE THE RACE?");
        EXPECT_EQ(TextOf(root, "Content/TxtInfo"), "Your progress is lost.");
        EXPECT_EQ(TextOf(root, "Content/BtnCancel/Text"), "NO");
        EXPECT_FALSE(IsActive(root, "Content/BtnBack"));

        // Null has to be ruled out before the first character is read, so the back key case comes
        // first.
        if (test.tap == nullptr)
            PressBack();
        else if (*test.tap == '\0')
            TapBackground();
        else
            Tap(root, test.tap);
        EXPECT_EQ(_results, std::vector<std::string>{test.result});
        // The answer alone would not show a dialog left on the manager's stack or an object left
        // in the scene, so both are checked too.
        EXPECT_EQ(_dialogs->Count(), 0);
        EXPECT_TRUE(LoadedRoots("ConfirmationDialog").empty());
    }
}

TEST_F(SharedDialogTest, ConfirmationOverAnotherDialogShowsNoBackButtonAndClosesOnlyItself)
{
    GameObject* season = Open(Scenes::SeasonStartInfoDialog, {});
    // std::any keeps the exact type, so this shared pointer is a different payload from the plain
    // value used by the other tests, and the dialog is opened with it here.
    GameObject* confirmation =
        Open(Scenes::ConfirmationDialog, std::make_shared<ConfirmationDialogVo>(Texts("NO")));
    ASSERT_NE(confirmation, nullptr);
    // The covered dialog stays loaded and counted; it is only switched off until the one above has
    // closed.
    EXPECT_FALSE(season->ActiveSelf());
    // Lying over another dialog turns the back button on for the season dialog, but not for a
    // confirmation.
    EXPECT_FALSE(IsActive(confirmation, "Content/BtnBack"));

    PressBack();
    // Both dialogs record into the same list, so its order tells which one closed first. One back
    // key press must reach only the top dialog.
    EXPECT_EQ(_results, std::vector<std::string>{"false"});
    EXPECT_EQ(_dialogs->Count(), 1);
    EXPECT_TRUE(season->ActiveSelf());
    // The dialog beneath listens to the back key again.
    PressBack();
    EXPECT_EQ(_results, (std::vector<std::string>{"false", "none"}));
    EXPECT_EQ(_dialogs->Count(), 0);
}

TEST_F(SharedDialogTest, ConfirmationsAskedInOneFrameEachShowTheirOwnTextsAndAnswers)
{
    // The remote service closes every dialog and asks for its own in one frame when a request fails, also
    // while another confirmation still loads.
    struct Case
    {
        const char* name;
        bool closeAllBetween;
    };
    for (const Case& test : {Case{"both stay", false}, Case{"the first closed at once", true}})
    {
        SCOPED_TRACE(test.name);
        std::vector<std::string> answers;
        // The name is copied into the inner callback, because the parameter ends with the outer
        // call. The list is held by reference, so the dialogs of a row have to be closed before
        // that row ends.
        const auto answer = [&answers](std::string name) {
            return [&answers, name](const ModalResult& value) {
                const bool* flag = std::any_cast<bool>(&value);
                answers.push_back(name + (flag == nullptr ? ":none" : (*flag ? ":true" : ":false")));
            };
        };
        _dialogs->Show({.SceneId = Scenes::ConfirmationDialog,
                        .Data = ConfirmationDialogVo{"First", "first message", "YES", "NO"},
                        .OnClosed = answer("first"),
                        .RenderMode = RenderMode::ScreenSpaceOverlay});
        // The first dialog is still loading here. Closing it reports an empty result, which gives
        // "first:none", and its root must not turn up later.
        if (test.closeAllBetween) _dialogs->CloseAll();
        _dialogs->Show({.SceneId = Scenes::ConfirmationDialog,
                        .Data = ConfirmationDialogVo{"Second", "second message", "YES", "NO"},
                        .OnClosed = answer("second"),
                        .RenderMode = RenderMode::ScreenSpaceOverlay});
        const std::size_t expected = test.closeAllBetween ? 1 : 2;
        // All 30 frames are run without an early exit, so that a root too many would have time to
        // appear and break the count.
        for (int frame = 0; frame < 30; ++frame) _engine.StepFrames(1);
        std::vector<GameObject*> roots = LoadedRoots("ConfirmationDialog");
        ASSERT_EQ(roots.size(), expected);
        EXPECT_EQ(_dialogs->Count(), static_cast<int>(expected));

        // Both roots carry the same name, so the message text has to prove that the newest one got
        // the second request's data.
        GameObject* top = roots.back();
        EXPECT_TRUE(top->ActiveSelf());
        EXPECT_EQ(TextOf(top, "Content/TxtInfo"), "second message");
        Tap(top, "Content/BtnConfirm");
        if (test.closeAllBetween)
        {
            EXPECT_EQ(answers, (std::vector<std::string>{"first:none", "second:true"}));
        }
        else
        {
            EXPECT_EQ(answers, std::vector<std::string>{"second:true"});
            // With the top dialog closed, the first becomes active with its own message. Had the
            // two requests shared their data, it would show the second one here.
            ASSERT_TRUE(roots.front()->ActiveSelf());
            EXPECT_EQ(TextOf(roots.front(), "Content/TxtInfo"), "first message");
            Tap(roots.front(), "Content/BtnCancel");
            EXPECT_EQ(answers, (std::vector<std::string>{"second:true", "first:false"}));
        }
        EXPECT_EQ(_dialogs->Count(), 0);
        EXPECT_TRUE(LoadedRoots("ConfirmationDialog").empty());
    }
}

TEST_F(SharedDialogTest, AButtonOfADialogAnswersThatDialogWhileAnotherLoadsAboveIt)
{
    // Both rows open the season dialog, once beneath and once above, so one season entry added up
    // front serves them both.
    _context->GetInjector()
        .Get<IEntityModel>(ModelTypes::GameData)
        ->Entities()
        .push_back(std::make_shared<SeasonConfigEntity>());
    struct Case
    {
        const char* name;
        std::int32_t beneath;
        const char* button;
        std::int32_t above;
        const char* answer;
    };
    const std::vector<Case> cases = {
        // Got it closes its own dialog and those beneath it.
        {"got it", Scenes::SeasonStartInfoDialog, "Content/BtnGotIt", Scenes::ConfirmationDialog, "none"},
        {"cancel", Scenes::ConfirmationDialog, "Content/BtnCancel", Scenes::SeasonStartInfoDialog, "false"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        _results.clear();
        // The confirmation texts go to whichever scene the row names, so the season dialog
        // receives them too.
        GameObject* beneath = Open(test.beneath, Texts("NO"));
        ASSERT_NE(beneath, nullptr);
        std::vector<std::string> aboveAnswers;
        _dialogs->Show({.SceneId = test.above,
                        .Data = Texts("NO"),
                        .OnClosed =
                            [&aboveAnswers](const ModalResult& value) {
                                const bool* flag = std::any_cast<bool>(&value);
                                aboveAnswers.push_back(flag == nullptr ? "none" : (*flag ? "true" : "false"));
                            },
                        .RenderMode = RenderMode::ScreenSpaceOverlay});
        // The tap lands before the dialog above has come up.
        beneath->FindChild(test.button)->GetComponent<vexa::platform::Button>()->OnClick.Invoke();
        // No frame runs between the click and these checks, so the answer has to arrive within the
        // click itself, while the upper dialog is still loading.
        EXPECT_EQ(_results, std::vector<std::string>{test.answer});
        EXPECT_TRUE(aboveAnswers.empty());
        // A dialog counts from the moment it is requested. Two were asked for and one was
        // answered, which leaves the loading one.
        EXPECT_EQ(_dialogs->Count(), 1);

        const std::string aboveName(Scenes::NameOf(test.above));
        for (int frame = 0; frame < 30 && LoadedRoots(aboveName).empty(); ++frame) _engine.StepFrames(1);
        ASSERT_EQ(LoadedRoots(aboveName).size(), 1u);
        GameObject* above = LoadedRoots(aboveName).front();
        EXPECT_TRUE(above->ActiveSelf());
        _dialogs->CloseAll();
        // Exactly one answer is expected, and only now: closing the lower dialog must not have
        // used up the callback of the upper one.
        EXPECT_EQ(aboveAnswers.size(), 1u);
        // The next row opens the same two scenes in swapped roles, so a frame is run in between.
        _engine.StepFrames(1);
    }
}

TEST_F(SharedDialogTest, WithoutANegativeLabelOneWideConfirmButtonRemains)
{
    GameObject* confirmation = Open(Scenes::ConfirmationDialog, Texts(""));
    GameObject* confirm = confirmation->FindChild("Content/BtnConfirm");
    const auto before = confirm->GetComponent<vexa::platform::RectTransform>()->AnchoredPosition();
    EXPECT_FALSE(IsActive(confirmation, "Content/BtnCancel"));
    EXPECT_FLOAT_EQ(confirm->GetComponent<vexa::platform::RectTransform>()->Width(), 848.0f);
    EXPECT_EQ(confirm->GetComponent<vexa::platform::RectTransform>()->AnchoredPosition(), before);
    // Clears the stack, so that the second dialog is also measured on its own.
    _dialogs->CloseAll();

    // NegativeButtonLabel is left at its default here, and that has to hide the cancel button just
    // as the empty label does above.
    AdsaleConfirmationDialogVo adsale;
    adsale.Title = "Free toolbox";
    adsale.CheckBoxString = "Do not show again";
    GameObject* dialog = Open(Scenes::AdsaleConfirmationDialog, adsale);
    ASSERT_NE(dialog, nullptr);
    auto* rect = dialog->FindChild("Content/BtnConfirm")->GetComponent<vexa::platform::RectTransform>();
    EXPECT_FALSE(IsActive(dialog, "Content/BtnCancel"));
    EXPECT_FLOAT_EQ(rect->Width(), 848.0f);
    // Position and width are both pinned as numbers, so moving or resizing the lone button means
    // changing them here as well.
    EXPECT_EQ(rect->AnchoredPosition(), (vexa::platform::Vector2{-450.0f, 105.0f}));
    EXPECT_EQ(TextOf(dialog, "Content/TxtCheckBox"), "Do not show again");
}

TEST_F(SharedDialogTest, AdsaleConfirmHidesTheDialogForGoodOnlyWithTheBoxTicked)
{
    struct Case
    {
        const char* name;
        bool tick;
        const char* button;
        int stored;
    };
    // Ticking alone stores nothing: ticked and then cancelled still reads 1. Only the tick
    // together with the confirm button writes 0.
    const std::vector<Case> cases = {
        {"confirmed unticked", false, "BtnConfirm", 1},
        {"ticked, then cancelled", true, "BtnCancel", 1},
        {"ticked and confirmed", true, "BtnConfirm", 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Each row starts from 1, and the read below also falls back to 1, so only a stored 0 can
        // satisfy the last row.
        DialogTestContext::Preferences->SetInt(modals::AdsaleConfirmationMediator::NewRewardVideoKey, 1);
        AdsaleConfirmationDialogVo adsale;
        // Without this label the cancel button would be hidden, and the second row would have
        // nothing to tap.
        adsale.NegativeButtonLabel = "LATER";
        GameObject* root = Open(Scenes::AdsaleConfirmationDialog, adsale);
        ASSERT_NE(root, nullptr);
        // One tap ticks the box only if it starts unticked. The third row relies on that right
        // after the second row ticked it and cancelled.
        if (test.tick) Tap(root, "Content/TglCheckBox");
        Tap(root, (std::string("Content/") + test.button).c_str());
        EXPECT_EQ(
            DialogTestContext::Preferences->GetInt(modals::AdsaleConfirmationMediator::NewRewardVideoKey, 1),
            test.stored);
        EXPECT_EQ(_dialogs->Count(), 0);
    }
}

TEST_F(SharedDialogTest, StackedDialogsCloseOneByOneWithTheBackKeyAndAllAtOnceFromTheBackground)
{
    auto season = std::make_shared<SeasonConfigEntity>();
    // The description is searched for 400 and 300 below; the 50 is set but not looked for.
    season->start_trophy_threshold = 400;
    season->trophy_reset = 50;
    season->trophy_reset_max = 300;
    _context->GetInjector().Get<IEntityModel>(ModelTypes::GameData)->Entities().push_back(season);

    std::vector<GameObject*> roots;
    // Open waits for one root more than it found, so the three come up one after another and the
    // vector runs from the bottom of the stack to the top.
    for (int i = 0; i < 3; ++i) roots.push_back(Open(Scenes::SeasonStartInfoDialog, {}));
    ASSERT_NE(roots[2], nullptr);
    EXPECT_EQ(TextOf(roots[0], "Content/TxtTitle"), "WELCOME TO THE SEASON!");
    EXPECT_NE(TextOf(roots[0], "Content/TxtDescr").find("400"), std::string::npos);
    EXPECT_NE(TextOf(roots[0], "Content/TxtDescr").find("300"), std::string::npos);
    // Only a dialog over another shows the back button; only the top one is active.
    EXPECT_FALSE(IsActive(roots[0], "Content/BtnBack"));
    EXPECT_TRUE(IsActive(roots[1], "Content/BtnBack"));
    EXPECT_FALSE(roots[0]->ActiveSelf());
    EXPECT_FALSE(roots[1]->ActiveSelf());
    EXPECT_TRUE(roots[2]->ActiveSelf());

    // The back key takes only the top dialog, so three become two, and the one below it is
    // switched on again before it is tapped.
    PressBack();
    EXPECT_EQ(_dialogs->Count(), 2);
    EXPECT_TRUE(roots[1]->ActiveSelf());
    Tap(roots[1], "Content/BtnBack");
    EXPECT_EQ(_dialogs->Count(), 1);
    EXPECT_TRUE(roots[0]->ActiveSelf());

    // Puts a second dialog on the stack again. A count of 0 after the tap, not 1, shows that the
    // background clears the whole stack.
    Open(Scenes::SeasonStartInfoDialog, {});
    TapBackground();
    EXPECT_EQ(_dialogs->Count(), 0);
    // Four dialogs were opened in all: one closed by the back key, one by its back button and two
    // by the background. None of them gives a bool.
    EXPECT_EQ(_results, (std::vector<std::string>{"none", "none", "none", "none"}));
}

}  // namespace
}  // namespace vexa::game
