#pragma once

#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundEvent.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vexa::platform
{

class AudioSource;

// What a playing effect sounds like right now.
struct EffectState
{
    std::string Name;
    bool Loop = false;
    bool Waiting = false;  // its start delay has not passed yet
    bool Paused = false;
    // Its volume times its source's volume times its fade.
    float Volume = 1.0f;
    float Pitch = 1.0f;
    // Seconds into the clip.
    double Position = 0.0;
    SpatialSettings Spatial;
    bool Attached = false;
};

struct MusicTrackState
{
    std::string Name;
    float Fade = 1.0f;    // 0 to 1, the cross-fade's share
    float Volume = 1.0f;  // Fade times the music volume, 0 while muted
    bool FadingOut = false;
};

// The headless sound manager: it plays nothing, keeps the state of every sound and records what was
// heard (Events). It advances in the engine's LateUpdate hooks with the unscaled frame time, so sounds
// go on through slow motion and a zero time scale, as audio does; a call made during a frame is not
// advanced by that frame's time. Must be destroyed before its engine.
class SoundManager : public ISoundManager
{
public:
    explicit SoundManager(Engine& engine);
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The sound manager made last for `engine` that is still alive, or null: how scene widgets that have
    // no context to inject them (the standard button's tap) reach the sound of their engine.
    static SoundManager* Find(const Engine& engine);

    // The clips that can be played, by name with their length in seconds; a known name is updated.
    void RegisterClip(std::string name, float lengthSeconds);
    bool HasClip(std::string_view name) const;

    const std::vector<SoundEvent>& Events() const { return _events; }
    void ClearEvents() { _events.clear(); }
    std::optional<EffectState> GetEffectState(SoundHandle sound) const;
    std::size_t PlayingEffectCount() const;
    std::vector<MusicTrackState> MusicTracks() const;
    // Unscaled seconds this manager has advanced.
    double Clock() const { return _clock; }

    SoundHandle PlayEffect(std::string_view name, const EffectOptions& options = {}) override;
    bool IsPlaying(SoundHandle sound) const override;
    void Stop(SoundHandle sound) override;
    void StopAllEffects() override;
    void FadeOut(SoundHandle sound, float seconds) override;
    void FadeIn(SoundHandle sound, float seconds) override;
    void SetSpatial(SoundHandle sound, const SpatialSettings& spatial) override;
    void AttachTo(SoundHandle sound, GameObject& anchor) override;
    void PauseAllEffects() override;
    void ResumeAllEffects() override;

    bool EffectsEnabled() const override { return _effectsEnabled; }
    void SetEffectsEnabled(bool enabled) override;
    bool MusicEnabled() const override { return _musicEnabled; }
    void SetMusicEnabled(bool enabled) override;

    void PlayMusic(std::string_view name, float crossFadeSeconds = DefaultCrossFadeSeconds) override;
    void StopMusic(float fadeSeconds = 0.0f) override;
    std::string CurrentMusic() const override;
    void SetSceneMusic(std::string sceneName, std::string musicName) override;
    bool PlayMusicForScene(std::string_view sceneName,
                           float crossFadeSeconds = DefaultCrossFadeSeconds) override;
    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float volume) override;
    bool MusicMuted() const override { return _musicMuted; }
    void SetMusicMuted(bool muted) override { _musicMuted = muted; }

    float ClipLength(std::string_view name) const override;

    bool IgnoresSceneLoads() const override { return _ignoreSceneLoads; }
    void SetIgnoreSceneLoads(bool ignore) override { _ignoreSceneLoads = ignore; }
    void SetDebugOutput(bool enabled) override { _debugOutput = enabled; }

private:
    // A volume ramp; `frame` is the engine frame it started in, which does not advance it.
    struct Fade
    {
        float level = 1.0f;
        float from = 1.0f;
        float to = 1.0f;
        double duration = 0.0;
        double elapsed = 0.0;
        long long frame = -1;
        bool active = false;

        void Start(float target, double seconds, long long startFrame);
        // True when the ramp has just reached its end.
        bool Advance(double delta, long long currentFrame);
    };

    struct Voice
    {
        std::uint32_t generation = 1;
        bool inUse = false;
        std::string name;
        double clipLength = 0.0;
        double position = 0.0;
        double delayLeft = 0.0;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
        bool stopAtFadeEnd = false;
        Fade fade;
        Handle<AudioSource> source;
        bool hasSource = false;
        Handle<GameObject> anchor;
        bool hasAnchor = false;
        SpatialSettings spatial;
        long long createdFrame = -1;
    };

    struct Track
    {
        std::string name;
        Fade fade;
        bool fadingOut = false;
    };

    void Step(double delta);
    Voice* Find(SoundHandle sound);
    const Voice* Find(SoundHandle sound) const;
    bool Lost(const Voice& voice) const;
    float EffectiveVolume(const Voice& voice) const;
    void EndVoice(std::uint32_t slot, SoundEventKind kind);
    void RemoveTrack(std::size_t index);
    void Record(SoundEventKind kind, std::string name, SoundHandle handle = {});
    long long Frame() const { return _engine.GetTimeState().frameCount; }

    Engine& _engine;
    Engine::HookId _hook = 0;
    std::map<std::string, double, std::less<>> _clips;
    std::map<std::string, std::string, std::less<>> _sceneMusic;
    std::vector<Voice> _voices;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Track> _tracks;
    std::vector<SoundEvent> _events;
    double _clock = 0.0;
    float _musicVolume = 1.0f;
    bool _effectsEnabled = true;
    bool _musicEnabled = true;
    bool _musicMuted = false;
    bool _ignoreSceneLoads = false;
    bool _debugOutput = false;
};

}  // namespace vexa::platform
