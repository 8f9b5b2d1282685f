#pragma once

#include "platform/audio/SoundHandle.h"
#include "platform/audio/SoundOptions.h"

#include <string>
#include <string_view>

namespace vexa::platform
{

class GameObject;

// Plays sound effects and music by clip name. Effects return a handle that stays safe to use after the
// sound ended. Music plays one track at a time, cross-fading from the previous one.
class ISoundManager
{
public:
    static constexpr float DefaultCrossFadeSeconds = 1.0f;

    virtual ~ISoundManager() = default;

    // None when effects are switched off or the clip is unknown (logged).
    virtual SoundHandle PlayEffect(std::string_view name, const EffectOptions& options = {}) = 0;
    // True from the call until the sound ends, including its delay and while paused.
    virtual bool IsPlaying(SoundHandle sound) const = 0;
    virtual void Stop(SoundHandle sound) = 0;
    virtual void StopAllEffects() = 0;
    // Lowers the volume to silence over `seconds`, then stops the sound.
    virtual void FadeOut(SoundHandle sound, float seconds) = 0;
    // Raises the volume from silence (or from where a fade-out has got to) over `seconds`.
    virtual void FadeIn(SoundHandle sound, float seconds) = 0;
    virtual void SetSpatial(SoundHandle sound, const SpatialSettings& spatial) = 0;
    // The sound follows `anchor` and ends with it: when it is destroyed or deactivated.
    virtual void AttachTo(SoundHandle sound, GameObject& anchor) = 0;
    // Pauses the effects playing now; effects started later play normally.
    virtual void PauseAllEffects() = 0;
    virtual void ResumeAllEffects() = 0;

    // Switching effects off stops the looping and the not yet started effects and blocks new ones;
    // one-shots already heard play out.
    virtual bool EffectsEnabled() const = 0;
    virtual void SetEffectsEnabled(bool enabled) = 0;
    // Switching music off stops it; music requested while off is ignored.
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;

    // Music loops until replaced or stopped; asking for the track already playing changes nothing.
    virtual void PlayMusic(std::string_view name, float crossFadeSeconds = DefaultCrossFadeSeconds) = 0;
    virtual void StopMusic(float fadeSeconds = 0.0f) = 0;
    // The track playing or fading in, or empty.
    virtual std::string CurrentMusic() const = 0;
    // The music connected to a scene name, played when that scene becomes active.
    virtual void SetSceneMusic(std::string sceneName, std::string musicName) = 0;
    // False when the scene has no music connection.
    virtual bool PlayMusicForScene(std::string_view sceneName,
                                   float crossFadeSeconds = DefaultCrossFadeSeconds) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Muting silences the music without stopping it or changing its volume.
    virtual bool MusicMuted() const = 0;
    virtual void SetMusicMuted(bool muted) = 0;

    // Seconds; 0 (logged) for an unknown clip.
    virtual float ClipLength(std::string_view name) const = 0;

    // Whether playback carries over when scenes load.
    virtual bool IgnoresSceneLoads() const = 0;
    virtual void SetIgnoreSceneLoads(bool ignore) = 0;
    // Writes every play and stop to the debug log.
    virtual void SetDebugOutput(bool enabled) = 0;
};

}  // namespace vexa::platform
