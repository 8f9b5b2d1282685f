/*
 * Builds sequences of tweens, pauses and callbacks and checks when each item runs. Callbacks made
 * by Mark write a label and the time into a shared list, so one comparison covers both order and
 * timing. The engine is advanced in steps of 0.25 s, which the expected times are multiples of.
 */
#include "platform/tween/TweenSequence.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{

using ::testing::ElementsAre;

class TweenSequenceTests : public ::testing::Test
{
protected:
    // Records what happened at which second of unscaled time.
    std::function<void()> Mark(const std::string& what)
    {
        // The closure keeps its own copy of the label and reads the clock when it runs, not when
        // it is made. It also holds the fixture pointer, so it must not outlive the test.
        return
            [this, what] { events.push_back(fmt::format("{} @{:.2f}", what, EngineTime::UnscaledTime())); };
    }
    void Tick(double seconds, int times)
    {
        for (int i = 0; i < times; ++i) _engine.Tick(seconds);
    }

    Engine _engine;
    std::vector<std::string> events;
};

TEST_F(TweenSequenceTests, ItemsRunInOrderAtTheirPlacesOnTheTimeLine)
{
    float x = 0.0f;
    float firstReadOfC = -1.0f;
    const auto get = [&] { return x; };
    const auto set = [&](float v) { x = v; };
    TweenSequence sequence = Tweens::Sequence();
    // Join places B beside A, at the start, so B adds nothing to the length. A takes 0.5 s, the
    // interval 0.25 and C 0.5: 1.25 in all.
    sequence.Append(Tweens::Value(nullptr, get, set, 1.0f, 0.5f).SetOnComplete(Mark("A")))
        .Join(Tweens::DelayedCall(0.25f, Mark("B")))
        .AppendInterval(0.25f)
        .AppendCallback(Mark("callback"))
        .Append(Tweens::Value(nullptr, get, set, 3.0f, 0.5f)
                    .SetOnUpdate([&] {
                        // Keeps the first update alone, which falls on 0.75 with no progress yet,
                        // so x still shows C's start value.
                        if (firstReadOfC < 0.0f) firstReadOfC = x;
                    })
                    .SetOnComplete(Mark("C")))
        .AppendCallback(Mark("end"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.25);

    Tick(0.25, 4);
    // C read its start value only when its turn came at 0.75, after A had moved x from 0 to 1: half-way
    // it stands at 2 (1.5 had it read x at creation).
    EXPECT_FLOAT_EQ(firstReadOfC, 1.0f);
    EXPECT_FLOAT_EQ(x, 2.0f);
    Tick(0.25, 3);
    EXPECT_THAT(events, ElementsAre("B @0.25", "A @0.50", "callback @0.75", "C @1.25", "end @1.25"));
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenSequenceTests, CancelStopsTheRestAndResetStartsAgainFromZero)
{
    TweenSequence sequence;
    sequence.Append(Tweens::DelayedCall(0.5f, Mark("first"))).AppendCallback(Mark("second"));
    Tick(0.25, 1);
    EXPECT_TRUE(sequence.IsPlaying());
    sequence.Cancel();
    EXPECT_FALSE(sequence.IsPlaying());
    // Runs past 0.5 s, where the cancelled call would have been due.
    Tick(0.25, 4);
    EXPECT_TRUE(events.empty());

    sequence.Reset();
    EXPECT_DOUBLE_EQ(sequence.Duration(), 0.0);
    sequence.AppendInterval(0.5f).AppendCallback(Mark("rebuilt"));
    Tick(0.25, 3);
    // The clock stands at 1.25 when the sequence is rebuilt. Its time line begins there, so the
    // 0.5 s interval ends at 1.75.
    EXPECT_THAT(events, ElementsAre("rebuilt @1.75"));
}

TEST_F(TweenSequenceTests, UnscaledSequenceIgnoresSlowMotionItStartsItself)
{
    TweenSequence sequence;
    sequence.Append(Tweens::DelayedCall(0.5f, Mark("turned")))
        .AppendCallback([] { EngineTime::SetTimeScale(0.01f); })
        .AppendInterval(0.5f)
        .AppendCallback(Mark("restored"))
        .AppendCallback([] { EngineTime::SetTimeScale(1.0f); });
    // Set after the items were appended, yet it holds for all of them. On scaled time the second
    // interval would last 50 s at a scale of 0.01, and the callback that restores the scale would
    // not be reached here.
    sequence.SetIgnoreTimeScale();
    Tick(0.25, 4);
    EXPECT_THAT(events, ElementsAre("turned @0.50", "restored @1.00"));
    EXPECT_FLOAT_EQ(EngineTime::TimeScale(), 1.0f);
}

TEST_F(TweenSequenceTests, OwnedSequenceEndsWithItsOwner)
{
    GameObject* owner = GameObject::Create("owner");
    TweenSequence sequence(owner);
    sequence.AppendInterval(0.5f).AppendCallback(Mark("never"));
    GameObject::DestroyImmediate(owner);
    // Appending after the owner has gone is allowed but has no effect: the callback does not run
    // and the sequence does not start playing.
    sequence.AppendCallback(Mark("after destroy"));
    Tick(0.25, 4);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sequence.IsPlaying());
}

}  // namespace
}  // namespace vexa::platform
