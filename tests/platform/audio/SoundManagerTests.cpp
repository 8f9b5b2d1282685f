/*
 * Checks the sound manager by playing registered clips and moving the engine's clock forward by
 * exact amounts. Effects are followed through the handle that PlayEffect returns, music through
 * the list of tracks, and both through the recorded events. The clip lengths set in the fixture
 * decide when a sound ends, so the times in the tests depend on them.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

class SoundManagerTest : public ::testing::Test
{
protected:
    SoundManagerTest()
    {
        sounds.RegisterClip("sfx_tap", 0.5f);
        sounds.RegisterClip("sfx_loop", 2.0f);
        sounds.RegisterClip("music_home", 90.0f);
        sounds.RegisterClip("music_race", 120.0f);
    }

    // "<kind> <name>" for every recorded event of an effect or track named `name`.
    std::vector<std::string> EventsOf(const std::string& name) const
    {
        // Indexed by the numeric value of the event kind, so the order here must match the
        // enumeration; a new kind needs its entry at the same place.
        static const char* const kinds[] = {"started", "ended",         "stopped",
                                            "blocked", "music started", "music stopped"};
        std::vector<std::string> found;
        for (const SoundEvent& event : sounds.Events())
            if (event.Name == name) found.push_back(kinds[static_cast<int>(event.Kind)]);
        return found;
    }

    // Members are built in declaration order and the manager takes the engine by reference, so the
    // engine must stay first.
    Engine engine;
    SoundManager sounds{engine};
};

TEST_F(SoundManagerTest, AHandleKeptAfterItsSoundEndedNeverTouchesTheSoundReusingItsSlot)
{
    // Sounds run in unscaled time: a paused game clock does not hold a one-shot.
    engine.GetTimeState().timeScale = 0.0;
    const SoundHandle first = sounds.PlayEffect("sfx_tap");
    // The clip lasts 0.5 s: at 0.45 it still plays, at 0.55 it has ended.
    engine.AdvanceSeconds(0.45);
    EXPECT_TRUE(sounds.IsPlaying(first));
    engine.AdvanceSeconds(0.1);
    EXPECT_FALSE(sounds.IsPlaying(first));
    EXPECT_THAT(EventsOf("sfx_tap"), ElementsAre("started", "ended"));

    const SoundHandle second = sounds.PlayEffect("sfx_loop", {.Loop = true});
    // The rest of the test means something only if the slot is really reused. The handles must
    // still differ, which is how a stale one is told apart.
    ASSERT_EQ(second.Slot, first.Slot);
    ASSERT_NE(second, first);
    sounds.Stop(first);
    sounds.FadeOut(first, 0.2f);
    sounds.SetSpatial(first, {.SpatialBlend = 1.0f});
    // Longer than both the 0.2 s fade and the 2 s clip, so a stop or fade that reached the loop
    // would show by now.
    engine.AdvanceSeconds(5.0);
    ASSERT_TRUE(sounds.IsPlaying(second));
    EXPECT_FALSE(sounds.GetEffectState(second).value().Spatial.IsPositional());
    EXPECT_FALSE(sounds.IsPlaying(SoundHandle{}));
}

TEST_F(SoundManagerTest, SwitchingEffectsOffStopsLoopsAndPendingSoundsAndBlocksNewOnes)
{
    const SoundHandle loop = sounds.PlayEffect("sfx_loop", {.Loop = true});
    const SoundHandle delayed = sounds.PlayEffect("sfx_loop", {.Delay = 3.0f});
    const SoundHandle oneShot = sounds.PlayEffect("sfx_tap");

    sounds.SetEffectsEnabled(false);
    EXPECT_FALSE(sounds.IsPlaying(loop));
    EXPECT_FALSE(sounds.IsPlaying(delayed));
    EXPECT_TRUE(sounds.IsPlaying(oneShot));
    EXPECT_TRUE(sounds.PlayEffect("sfx_tap").IsNone());
    EXPECT_THAT(EventsOf("sfx_tap"), ElementsAre("started", "blocked"));

    sounds.SetEffectsEnabled(true);
    EXPECT_TRUE(sounds.IsPlaying(sounds.PlayEffect("sfx_tap")));
    // Passes the 3 s delay, so a pending sound that had merely been muted would start here. The
    // events show one start, from the loop, and two stops.
    engine.AdvanceSeconds(4.0);
    EXPECT_THAT(EventsOf("sfx_loop"), ElementsAre("started", "stopped", "stopped"));
}

TEST_F(SoundManagerTest, MusicCrossFadesOverFramesAndReplacesTheOldTrack)
{
    sounds.PlayMusic("music_home", 0.0f);
    sounds.SetMusicVolume(0.5f);
    sounds.PlayMusic("music_race", 1.0f);
    // Asking again for the current track changes nothing: two tracks are listed below and
    // music_race has one start event.
    sounds.PlayMusic("music_race", 1.0f);
    EXPECT_EQ(sounds.CurrentMusic(), "music_race");

    engine.AdvanceSeconds(0.5);
    auto tracks = sounds.MusicTracks();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].Name, "music_home");
    EXPECT_TRUE(tracks[0].FadingOut);
    EXPECT_NEAR(tracks[0].Fade, 0.5f, 0.02f);
    EXPECT_NEAR(tracks[1].Fade, 0.5f, 0.02f);
    // Half of the fade times the music volume: 0.5 * 0.5 = 0.25. The tolerances allow for the fade
    // moving in frame steps.
    EXPECT_NEAR(tracks[1].Volume, 0.25f, 0.01f);

    engine.AdvanceSeconds(0.6);
    tracks = sounds.MusicTracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_FLOAT_EQ(tracks[0].Fade, 1.0f);
    // Muting sets the volume to 0 but keeps the track, with no stop event; switching music off
    // further down removes it.
    sounds.SetMusicMuted(true);
    EXPECT_FLOAT_EQ(sounds.MusicTracks()[0].Volume, 0.0f);
    EXPECT_THAT(EventsOf("music_home"), ElementsAre("music started", "music stopped"));
    EXPECT_THAT(EventsOf("music_race"), ElementsAre("music started"));

    sounds.SetMusicEnabled(false);
    EXPECT_TRUE(sounds.MusicTracks().empty());
    sounds.PlayMusic("music_home");
    EXPECT_EQ(sounds.CurrentMusic(), "");
}

TEST_F(SoundManagerTest, PausedEffectsHoldTheirPlaceWhileLaterOnesPlayOn)
{
    const SoundHandle paused = sounds.PlayEffect("sfx_tap");
    engine.AdvanceSeconds(0.3);
    sounds.PauseAllEffects();
    const SoundHandle later = sounds.PlayEffect("sfx_tap");

    // The later sound was started after the pause, so it runs its 0.5 s and ends, while the paused
    // one stays at 0.3 s.
    engine.AdvanceSeconds(1.0);
    EXPECT_TRUE(sounds.IsPlaying(paused));
    EXPECT_TRUE(sounds.GetEffectState(paused).value().Paused);
    EXPECT_FALSE(sounds.IsPlaying(later));

    sounds.ResumeAllEffects();
    // From 0.3 s the resumed sound reaches 0.45 and still plays; the next 0.1 s takes it to 0.55,
    // past its end.
    engine.AdvanceSeconds(0.15);
    EXPECT_TRUE(sounds.IsPlaying(paused));
    engine.AdvanceSeconds(0.1);
    EXPECT_FALSE(sounds.IsPlaying(paused));
}

TEST_F(SoundManagerTest, FadeOutStopsAtTheEndAndASoundEndsWithItsSource)
{
    // A loop has no end of its own, so the stop must come from the fade. Halfway through, 0.8 has
    // dropped to 0.4.
    const SoundHandle fading = sounds.PlayEffect("sfx_loop", {.Loop = true, .Volume = 0.8f});
    sounds.FadeOut(fading, 0.2f);
    engine.AdvanceSeconds(0.1);
    EXPECT_NEAR(sounds.GetEffectState(fading).value().Volume, 0.4f, 0.03f);
    engine.AdvanceSeconds(0.12);
    EXPECT_FALSE(sounds.IsPlaying(fading));

    GameObject* projectile = GameObject::Create("projectile");
    AudioSource& source = projectile->AddComponent<AudioSource>();
    source.SetSpatial({.SpatialBlend = 1.0f, .Rolloff = AudioRolloffMode::Custom, .MaxDistance = 400.0f});
    const SoundHandle first = sounds.PlayEffect("sfx_loop", {.Loop = true, .Source = &source});
    // A source holds one sound at a time, so the second ends the first. It also takes its spatial
    // settings from the source, as the call passes none.
    const SoundHandle second = sounds.PlayEffect("sfx_loop", {.Loop = true, .Source = &source});
    EXPECT_FALSE(sounds.IsPlaying(first));
    EXPECT_EQ(source.CurrentSound(), second);
    EXPECT_FLOAT_EQ(sounds.GetEffectState(second).value().Spatial.MaxDistance, 400.0f);

    projectile->SetActive(false);
    EXPECT_FALSE(sounds.IsPlaying(second));
}

}  // namespace
}  // namespace vexa::platform
