/*
 * Plays short text scripts against a running engine and checks the taps, keys, pauses and typed
 * text that come out. A script is parsed when it is constructed, attached with Start, and then
 * moves on as the engine is stepped, so each test alternates between stepping and looking at the
 * script's status or current line. The fixture collects button clicks, typed text and logged
 * errors, while two small watcher components note the frame in which a key or pause change reached
 * them. Failures are told by line number, both in the script's Failure and in the log.
 */
#include "UiTestScene.h"

#include "platform/core/EngineTime.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InputScript.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

// Records the frames in which Update saw the back key go down and come up.
class BackKeyWatcher : public Component
{
public:
    std::vector<std::string> seen;

protected:
    void Update() override
    {
        if (Input::GetKeyDown(KeyCode::Escape))
            seen.push_back("down " + std::to_string(EngineTime::FrameCount()));
        if (Input::GetKeyUp(KeyCode::Escape))
            seen.push_back("up " + std::to_string(EngineTime::FrameCount()));
    }
};

// Records the application's pause changes with the frame they came in.
class PauseWatcher : public Component
{
public:
    std::vector<std::string> seen;

protected:
    void OnApplicationPause(bool paused) override
    {
        seen.push_back(std::string(paused ? "paused " : "resumed ") +
                       std::to_string(EngineTime::FrameCount()));
    }
};

class InputScriptTest : public UiTestScene
{
public:
    // The sink installed by the constructor captures this fixture, so the previous one must be put
    // back before the fixture's members go away.
    ~InputScriptTest() override { Log::SetSink(previousSink); }

protected:
    InputScriptTest()
    {
        auto& button = AddBox("Play", {100, 100, 200, 80}).AddComponent<Button>();
        // Stores the unscaled time of each click, so a test can measure the wait between two taps
        // as well as count them.
        button.OnClick.AddListener([this] { clicks.push_back(engine.GetTimeState().unscaledTime); });
        watcher = &canvasObject->AddComponent<BackKeyWatcher>();
        // SetSink hands back the sink it replaces, which the destructor needs. The line arrives as
        // a string_view, and emplace_back turns it into an owned string that can be read after the
        // call.
        previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    // Frames until the script ends, at most `limit`.
    void RunUntilEnd(InputScript& script, int limit = 600)
    {
        // Reaching the limit is no error here: the script is simply left Running, and the status
        // check that follows in the test fails. At 60 frames a second, 600 frames are 10 seconds.
        for (int i = 0; i < limit && script.Status() == InputScriptStatus::Running; ++i) engine.StepFrames(1);
    }

    std::vector<double> clicks;
    std::vector<std::string> typed;
    std::vector<std::string> errors;
    BackKeyWatcher* watcher = nullptr;
    Log::Sink previousSink;
};

TEST_F(InputScriptTest, PlaysTapWaitAndBackLineByLine)
{
    InputScript script(
        "# the menu\n"
        "\n"
        "wait_object Canvas/Play 2\n"
        "tap Canvas/Play\n"
        "wait 0.5\n"
        "back\n"
        "tap \"Canvas/Play\"\n");
    // The comment and the blank line are not commands, so seven lines give five.
    ASSERT_EQ(script.CommandCount(), 5u);
    script.Start(engine);
    EXPECT_EQ(script.Status(), InputScriptStatus::Running);
    RunUntilEnd(script);

    EXPECT_EQ(script.Status(), InputScriptStatus::Finished);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_GE(clicks[1] - clicks[0], 0.5);
    // Down in one frame and released in the next, both seen by Update.
    ASSERT_EQ(watcher->seen.size(), 2u);
    EXPECT_EQ(watcher->seen[0].substr(0, 5), "down ");
    // The offsets skip the words "up " and "down ", leaving the frame numbers: "down 40" must be
    // followed by "up 41".
    EXPECT_EQ(std::stoll(watcher->seen[1].substr(3)), std::stoll(watcher->seen[0].substr(5)) + 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(InputScriptTest, PauseAndResumeReachTheComponentsInTheFramesTheyArePlayed)
{
    auto& pauses = canvasObject->AddComponent<PauseWatcher>();
    InputScript script("pause\nwait 1\nresume\n");
    script.Start(engine);
    engine.StepFrames(1);
    EXPECT_TRUE(engine.IsPaused());
    RunUntilEnd(script);
    EXPECT_EQ(script.Status(), InputScriptStatus::Finished);
    EXPECT_FALSE(engine.IsPaused());
    ASSERT_EQ(pauses.seen.size(), 2u);
    EXPECT_EQ(pauses.seen[0], "paused 1");
    // Skips the 8 characters of "resumed ". Frames keep running here although the application is
    // paused, because StepFrames steps them directly, so the wait shows up in the frame count.
    EXPECT_GE(std::stoll(pauses.seen[1].substr(8)), 60) << "one second later at 60 frames a second";
    EXPECT_TRUE(errors.empty());
}

// The application's loop while it is paused runs no frame: the script's waits and its resume go on, its
// other commands wait for the application to run again.
TEST_F(InputScriptTest, WhilePausedOnlyWaitsAndTheResumeGoOnWithoutFrames)
{
    auto& pauses = canvasObject->AddComponent<PauseWatcher>();
    InputScript script("pause\nwait 1\nresume\npause\ntap Canvas/Play\n");
    script.Start(engine);
    // Each turn passes through the application's loop instead of forcing a frame, which is what
    // lets the pause hold frames back.
    const auto step = [this](int turns) {
        for (int i = 0; i < turns; ++i) engine.StepApplication(1.0 / 60.0);
    };
    step(1);
    ASSERT_TRUE(engine.IsPaused());
    const long long pausedAt = engine.GetTimeState().frameCount;
    // 70 turns are about 1.17 seconds: enough for the one second wait, the resume and the second
    // pause, with some turns left over in which the tap could wrongly play.
    step(70);
    EXPECT_EQ(engine.GetTimeState().frameCount, pausedAt) << "no frame over a paused second";
    // All three changes carry frame 1, because no frame ran between them.
    EXPECT_THAT(pauses.seen, ElementsAre("paused 1", "resumed 1", "paused 1"));
    EXPECT_EQ(script.CurrentLine(), 5) << "the tap waits for the application";
    EXPECT_TRUE(clicks.empty());

    engine.SetApplicationPaused(false);
    // A few turns leave room for the tap's press and release to be played and for the script to
    // finish.
    step(5);
    EXPECT_EQ(script.Status(), InputScriptStatus::Finished);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(InputScriptTest, AWaitForAnObjectDoesNotCountTheTimeInTheBackground)
{
    InputScript script("wait_object Canvas/Dialog 1\n");
    script.Start(engine);
    engine.AdvanceSeconds(0.5);
    engine.SetApplicationPaused(true);
    // 120 turns are two seconds in the background, twice the timeout, so counting them would fail
    // the script before the next check.
    for (int i = 0; i < 120; ++i) engine.StepApplication(1.0 / 60.0);
    engine.SetApplicationPaused(false);
    // The time that counts is now 0.5 + 0.4 = 0.9 seconds, just under the timeout of 1. The later
    // 0.2 brings it to 1.1 and the wait fails.
    engine.AdvanceSeconds(0.4);
    EXPECT_EQ(script.Status(), InputScriptStatus::Running);
    engine.AdvanceSeconds(0.2);
    EXPECT_EQ(script.Status(), InputScriptStatus::Failed);
    EXPECT_EQ(script.Failure().Line, 1);
}

TEST_F(InputScriptTest, FailsWithTheLineNumberWhenAWaitTimesOut)
{
    InputScript script(
        "tap Canvas/Play\n"
        "# the dialog never opens\n"
        "wait_object Canvas/Dialog/Ok 1\n"
        "tap Canvas/Dialog/Ok\n");
    script.Start(engine);
    // The checks sit on both sides of the one second timeout: 0.9 seconds leaves the wait running,
    // and 1.2 in total is past it even with the time the first tap took.
    engine.AdvanceSeconds(0.9);
    EXPECT_EQ(script.Status(), InputScriptStatus::Running);
    EXPECT_EQ(script.CurrentLine(), 3);
    engine.AdvanceSeconds(0.3);

    EXPECT_EQ(script.Status(), InputScriptStatus::Failed);
    EXPECT_EQ(script.Failure().Line, 3);
    EXPECT_THAT(errors, ElementsAre(::testing::HasSubstr("line 3")));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(InputScriptTest, RejectsMalformedLinesBeforeRunning)
{
    const std::vector<std::pair<const char*, int>> cases{
        {"tap\n", 1},
        {"wait 1\nhold Canvas/Play\n", 2},
        {"wait 1\n\ndrag Canvas/Play 10 x\n", 3},
        {"key NoSuchKey\n", 1},
        {"wait -1\n", 1},
        {"jump Canvas/Play\n", 1},
        {"tap \"Canvas/Play\n", 1},
        {"pause now\n", 1},
    };
    for (const auto& [text, line] : cases)
    {
        SCOPED_TRACE(text);
        InputScript script(text);
        EXPECT_EQ(script.Status(), InputScriptStatus::Failed);
        EXPECT_EQ(script.Failure().Line, line);
        // Starting a script that failed to parse must not revive it. The valid "wait 1" in front
        // of a bad line is not played either.
        script.Start(engine);
        engine.StepFrames(5);
        EXPECT_EQ(script.Status(), InputScriptStatus::Failed);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputScriptTest, WaitsForASceneAndTypesIntoAFieldFoundByItsScenePath)
{
    // Registering just stores the function that builds the scene; the objects exist once the scene
    // is loaded further down.
    engine.Scenes().RegisterScene(7, "Profile", [this](Scene& scene) {
        GameObject* root = GameObject::CreateInScene("Canvas", scene);
        // The scene is not active yet, so the canvas's Awake has not added the rectangle.
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>().SetSortingOrder(5);
        GameObject& fieldObject = AddBox(*root, "Name", {100, 500, 300, 60});
        auto& field = fieldObject.AddComponent<InputField>();
        field.SetCharacterLimit(6);
        field.OnEndEdit.AddListener([this](const std::string& text) { typed.push_back(text); });
    });
    // The part before the colon names the scene and the rest is the path inside it. The second
    // space after the path is not typed, and the limit of 6 cuts "Ann Marie" to "Ann Ma".
    InputScript script(
        "wait_scene Profile\n"
        "type Profile:Canvas/Name  Ann Marie \n"
        "quit\n");
    script.Start(engine);
    // The scene has not been requested yet, so the script must still be on its first line after
    // these frames.
    engine.StepFrames(3);
    EXPECT_EQ(script.CurrentLine(), 1);
    engine.Scenes().LoadSceneAsync(7);
    RunUntilEnd(script);

    EXPECT_EQ(script.Status(), InputScriptStatus::Finished);
    // The entry comes from OnEndEdit, so this also shows that the type command ends its edit and
    // does not leave the field focused with the text pending.
    EXPECT_THAT(typed, ElementsAre("Ann Ma"));
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace vexa::platform
