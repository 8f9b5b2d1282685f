/*
 * Checks how clips advance with the engine's time scale, how a one-time clip ends and a looping
 * one goes on, and how a clip is put back to its first frame.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animation.h"

#include <gtest/gtest.h>

namespace vexa::platform
{
namespace
{

TEST(AnimationTest, ClipsPlayInScaledTimeAndRewindToTheirFirstFrame)
{
    Engine engine;
    Animation& animation = GameObject::Create("box")->AddComponent<Animation>();
    animation.AddClip("drop", 1.0f);
    animation.AddClip("unlocking", 0.5f, WrapMode::Loop);
    ASSERT_EQ(animation.States().size(), 2u);
    EXPECT_EQ(animation.States()[0]->Name, "drop");
    EXPECT_FLOAT_EQ(animation.ClipLength("unlocking"), 0.5f);
    EXPECT_FALSE(animation.Play("missing"));

    engine.GetTimeState().timeScale = 2.0;
    // Without a name, the clip added first is played.
    ASSERT_TRUE(animation.Play());
    // 0.4 s at scale 2 is 0.8 s, still inside the 1 s clip.
    engine.AdvanceSeconds(0.4);
    EXPECT_TRUE(animation.IsPlaying("drop"));
    engine.AdvanceSeconds(0.2);  // 1.2 s scaled: a one-time clip stops and rewinds
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(animation.GetState("drop")->Time, 0.0f);

    animation.Play("unlocking");
    // 2 s scaled is four lengths of this 0.5 s clip, which keeps playing because it loops.
    engine.AdvanceSeconds(1.0);
    EXPECT_TRUE(animation.IsPlaying("unlocking"));

    // Back to the first frame: rewind, play, sample, stop.
    animation.Rewind("unlocking");
    animation.Play("unlocking");
    // No time passes between Play and this call, so the sample is taken at 0; SampledTime keeps
    // that value after Stop.
    animation.Sample();
    animation.Stop("unlocking");
    EXPECT_FLOAT_EQ(animation.GetState("unlocking")->SampledTime, 0.0f);
    EXPECT_FALSE(animation.IsPlaying());
}

}  // namespace
}  // namespace vexa::platform
