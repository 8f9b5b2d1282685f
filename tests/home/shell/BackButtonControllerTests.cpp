/*
 * Presses and releases the Escape key through the engine's input queue and watches the
 * controller's two answers: a go-back signal while dialogs are open, and a confirmation request
 * when none is. The fixture creates the controller by hand in the root context, without a Home,
 * and counts the signal and the quit hook. Queued keys take effect as frames are stepped, so the
 * checks come after StepFrames.
 */
#include "home/shell/BackButtonController.h"
#include "home/shell/HomeTestContext.h"

#include "data/MainValueObjects.h"
#include "platform/ui/UiInput.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{

class BackButtonTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        StartMain();
        connections.push_back(Root().Get<GoBackSignal>()->AddListener([this] { ++goBacks; }));
        shell::BackButtonController::QuitApplication = [this] { ++quits; };
        controller = std::make_shared<shell::BackButtonController>();
        Root().InjectInto(*controller);
    }
    // QuitApplication is static and its lambda captures this fixture, so it must be emptied before
    // the fixture is destroyed.
    void TearDown() override { shell::BackButtonController::QuitApplication = {}; }

    void Press() { vexa::platform::UiInput::For(engine).QueueKeyDown(vexa::platform::KeyCode::Escape); }
    void Release() { vexa::platform::UiInput::For(engine).QueueKeyUp(vexa::platform::KeyCode::Escape); }

    std::shared_ptr<shell::BackButtonController> controller;
    int goBacks = 0;
    int quits = 0;
};

TEST_F(BackButtonTest, WithDialogsOpenEachReleaseClosesOnlyTheTopOne)
{
    dialogs->OpenCount = 2;
    Press();
    engine.StepFrames(5);
    EXPECT_EQ(goBacks, 0) << "holding the key does nothing";
    Release();
    // Three frames pass after one release, yet the count is 1: the release is handled once, not
    // once per frame.
    engine.StepFrames(3);
    EXPECT_EQ(goBacks, 1);
    EXPECT_TRUE(dialogs->Requests.empty());
}

TEST_F(BackButtonTest, WithoutDialogsItAsksAndOnlyAConfirmationQuits)
{
    Press();
    Release();
    engine.StepFrames(2);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    const auto& asked = dialogs->Requests.front();
    EXPECT_EQ(asked.SceneId, Scenes::ConfirmationDialog);
    EXPECT_EQ(asked.Mode, vexa::platform::RenderMode::ScreenSpaceCamera);
    EXPECT_FALSE(asked.OnlyWhenNoneOpen);
    // The pointer form of any_cast returns null for another payload type instead of throwing, so
    // the assertion guards the reads below.
    const auto* texts = std::any_cast<ConfirmationDialogVo>(&asked.Data);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->Title, Translator::GetTranslation("label_exit_game"));
    EXPECT_EQ(texts->Message, Translator::GetTranslation("text_exit_game"));
    EXPECT_EQ(texts->PositiveButtonLabel, Translator::ToUpper(Translator::GetTranslation("label_ok")));
    EXPECT_EQ(texts->NegativeButtonLabel, Translator::ToUpper(Translator::GetTranslation("label_cancel")));

    // Quitting takes a bool that is true. A result without a value or with the integer 1 must not
    // pass for one.
    const std::vector<std::pair<const char*, ModalResult>> notQuitting{{"cancelled", ModalResult(false)},
                                                                       {"closed by back", ModalResult{}},
                                                                       {"other value", ModalResult(1)}};
    for (const auto& [name, result] : notQuitting)
    {
        SCOPED_TRACE(name);
        asked.OnClose(result);
        EXPECT_EQ(quits, 0);
    }
    asked.OnClose(ModalResult(true));
    EXPECT_EQ(quits, 1);
}

TEST_F(BackButtonTest, DisposeStopsThePolling)
{
    controller->Dispose();
    // With a dialog open a release would raise goBacks to 1, as in the first test, so 0 shows that
    // the key is no longer read.
    dialogs->OpenCount = 1;
    Press();
    Release();
    engine.StepFrames(3);
    EXPECT_EQ(goBacks, 0);
}

}  // namespace
}  // namespace vexa::game::home::testing
