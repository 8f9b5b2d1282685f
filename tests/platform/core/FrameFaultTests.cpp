// What the frame loop does with exceptions and pause changes from outside, and what the log's main-thread
// listeners hear.

#include "platform/core/ApplicationPauseSignals.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Keeps its own strings, because the log hands a listener views that need not stay valid after the
// call returns.
struct Heard
{
    std::string Message;
    std::string StackTrace;
    LogMessageType Type;
};

// Listens to the log on this thread and keeps the sink quiet.
class LogListenerFixture : public ::testing::Test
{
protected:
    // Registers a callback that captures this, so the listener must not stay registered longer
    // than the fixture lives.
    LogListenerFixture()
    {
        _previousSink = Log::SetSink([](LogLevel, std::string_view) {});
        _listener = Log::AddMessageListener(
            [this](std::string_view message, std::string_view stack, LogMessageType type) {
                heard.push_back({std::string(message), std::string(stack), type});
            });
    }
    ~LogListenerFixture() override
    {
        // The listener goes first, while `heard` still exists, and then the sink that SetSink
        // returned in the constructor is put back for later tests.
        Log::RemoveMessageListener(_listener);
        Log::SetSink(std::move(_previousSink));
    }

    std::vector<Heard> heard;

private:
    Log::Sink _previousSink;
    Log::ListenerId _listener = 0;
};

// Counts before it throws, so the failing call is included in `updates`; from the second call on
// it runs normally.
class Thrower : public Component
{
public:
    int updates = 0;

protected:
    void Update() override
    {
        ++updates;
        if (updates == 1) throw std::runtime_error("the wheel came off");
    }
};

class Counter : public Component
{
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// A count of 2 for the thrower means that its exception neither disables it nor removes it: it
// fails in frame 1 and is updated again in frame 2. One heard entry matches the single throw.
TEST_F(LogListenerFixture, AnExceptionOfAFrameStepIsHeardWithItsStepAndTheFrameGoesOn)
{
    Engine engine;
    GameObject* car = GameObject::Create("Car");
    auto& thrower = car->AddComponent<Thrower>();
    auto& counter = car->AddComponent<Counter>();
    engine.StepFrames(2);

    EXPECT_EQ(thrower.updates, 2);
    EXPECT_EQ(counter.updates, 2) << "the component after the failing one still ran in that frame";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Message, "the wheel came off");
    EXPECT_EQ(heard[0].Type, LogMessageType::Exception);
    EXPECT_THAT(heard[0].StackTrace, HasSubstr("Thrower.Update() on Car"));
}

TEST_F(LogListenerFixture, OnlyLinesOfTheListenersThreadAreHeardAndAListenerThatLogsIsNotCalledAgain)
{
    Log::Write(LogLevel::Error, "main thread");
    std::thread other([] { Log::Write(LogLevel::Error, "network thread"); });
    // Joining first makes sure the other thread's line has been written before the count is
    // checked, so a size of 1 is not just a matter of timing.
    other.join();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Message, "main thread");
    EXPECT_EQ(heard[0].Type, LogMessageType::Error);

    int calls = 0;
    // `echo` writes to the log from inside its own callback, which would recurse without end if
    // the log called listeners for nested lines.
    const Log::ListenerId echo =
        Log::AddMessageListener([&](std::string_view, std::string_view, LogMessageType) {
            ++calls;
            Log::Write(LogLevel::Error, "echo");
        });
    // The warning reaches both listeners, and the nested "echo" line reaches neither: `calls`
    // stays 1 and `heard` grows from 1 to 2, not to 3.
    Log::Write(LogLevel::Warning, "once");
    Log::RemoveMessageListener(echo);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].Type, LogMessageType::Warning);
}

class PauseRecorder : public Component
{
public:
    std::vector<bool> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

TEST(ApplicationPauseSignalsTest, SignalsPauseAndResumeOnTheNextFrameInTheirOrder)
{
    Engine engine;
    auto& recorder = GameObject::Create("App")->AddComponent<PauseRecorder>();
    {
        ApplicationPauseSignals signals(engine);
        ASSERT_TRUE(signals.Installed());
        // Built while `signals` still holds the handlers, so it must report that it is not
        // installed and leave the first one working.
        ApplicationPauseSignals second(engine);
        EXPECT_FALSE(second.Installed()) << "one handler per process";

        // std::raise returns only after the handler has run on this thread, so an empty `seen`
        // here shows that the handler merely notes the signal for the next frame.
        std::raise(ApplicationPauseSignals::PauseSignal);
        EXPECT_TRUE(recorder.seen.empty()) << "nothing runs inside the signal handler";
        engine.StepFrames(1);
        EXPECT_THAT(recorder.seen, ElementsAre(true));
        // Three signals between two frames are not merged into their final state: the next frame
        // replays false, true, false in order, which leaves the engine running.
        std::raise(ApplicationPauseSignals::ResumeSignal);
        std::raise(ApplicationPauseSignals::PauseSignal);
        std::raise(ApplicationPauseSignals::ResumeSignal);
        engine.StepFrames(1);
        EXPECT_THAT(recorder.seen, ElementsAre(true, false, true, false));
        EXPECT_FALSE(engine.IsPaused());
    }
    // Without an instance the signals go back to their previous handlers; none is raised here, as the
    // default one ends the process.
    engine.StepFrames(1);
    EXPECT_EQ(recorder.seen.size(), 4u);
}

}  // namespace
}  // namespace vexa::platform
