/*
 * Simulates effects and music without output, as voices in reusable slots and a list of music
 * tracks. PlayEffect fills a voice and returns a handle of slot and generation; the calls that
 * take a handle look it up through Find, which rejects handles whose sound has ended. Step, run by
 * the engine hook, moves delays, positions and fades forward and ends what has finished or lost
 * its source or anchor. Voices end through EndVoice and tracks through RemoveTrack, so the event
 * record and the free slots stay in step with the state.
 */
#include "platform/audio/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vexa::platform
{
namespace
{
// The live sound managers in the order they were made; main thread only, as the engine is.
std::vector<SoundManager*>& LiveManagers()
{
    static std::vector<SoundManager*> managers;
    return managers;
}

// Slow enough to hear, never standing still: a one-shot always ends.
constexpr double MinimumPlaybackSpeed = 0.01;

double PlaybackSpeed(float pitch)
{
    // The sign of the pitch is dropped, so -2 advances the position as fast as 2, and 0 becomes
    // 0.01.
    return std::max(MinimumPlaybackSpeed, std::abs(static_cast<double>(pitch)));
}
}  // namespace

void SoundManager::Fade::Start(float target, double seconds, long long startFrame)
{
    // Starts from the present level, so a ramp that replaces a running one causes no jump. A
    // duration of zero sets the target at once and leaves the ramp inactive; Advance then never
    // reports an end, so callers that want a stop at zero seconds do it themselves.
    from = level;
    to = target;
    duration = seconds;
    elapsed = 0.0;
    frame = startFrame;
    active = seconds > 0.0;
    if (!active) level = target;
}

bool SoundManager::Fade::Advance(double delta, long long currentFrame)
{
    // The starting frame is skipped because its delta covers time before the call.
    if (!active || frame == currentFrame) return false;
    elapsed += delta;
    if (elapsed >= duration)
    {
        level = to;
        active = false;
        return true;
    }
    // Linear: from 1 to 0 over 2 s, 0.5 s in gives 1 - 0.25 = 0.75.
    level = from + (to - from) * static_cast<float>(elapsed / duration);
    return false;
}

SoundManager::SoundManager(Engine& engine)
    : _engine(engine)
{
    // The hook captures this, so the object must stay at its address and the hook must go when it
    // does.
    _hook = _engine.AddFrameHook(FramePhase::LateUpdate,
                                 [this] { Step(_engine.GetTimeState().unscaledDeltaTime); });
    LiveManagers().push_back(this);
}

SoundManager::~SoundManager()
{
    std::erase(LiveManagers(), this);
    // Only the address is compared, so an engine that is no longer the current one is not accessed
    // here.
    if (Engine::TryCurrent() == &_engine) _engine.RemoveFrameHook(_hook);
}

SoundManager* SoundManager::Find(const Engine& engine)
{
    const std::vector<SoundManager*>& managers = LiveManagers();
    // Searched from the back, because the newest manager of an engine wins.
    for (auto it = managers.rbegin(); it != managers.rend(); ++it)
        if (&(*it)->_engine == &engine) return *it;
    return nullptr;
}

void SoundManager::RegisterClip(std::string name, float lengthSeconds)
{
    // A negative or non-finite length becomes 0, which keeps the clamp of the start time and the
    // end test in Step well defined.
    const double length = std::isfinite(lengthSeconds) ? std::max(0.0f, lengthSeconds) : 0.0;
    _clips.insert_or_assign(std::move(name), length);
}

bool SoundManager::HasClip(std::string_view name) const { return _clips.contains(name); }

float SoundManager::ClipLength(std::string_view name) const
{
    if (auto found = _clips.find(name); found != _clips.end()) return static_cast<float>(found->second);
    Log::Warning("sound clip \"{}\" is not registered", name);
    return 0.0f;
}

SoundHandle SoundManager::PlayEffect(std::string_view name, const EffectOptions& options)
{
    if (!_effectsEnabled)
    {
        Record(SoundEventKind::EffectBlocked, std::string(name));
        return {};
    }
    // These checks come before anything changes: a refused call takes no slot and leaves the
    // source's present sound playing.
    const auto clip = _clips.find(name);
    if (clip == _clips.end())
    {
        Log::Warning("sound clip \"{}\" is not registered", name);
        return {};
    }
    AudioSource* source = options.Source;
    if (source != nullptr && !source->IsActiveAndEnabled())
    {
        Log::Warning("sound \"{}\": its audio source is inactive", name);
        return {};
    }
    // Must run before a slot is chosen and before _current is overwritten. The old sound's slot is
    // then free for this one: slot 3 with generation 1 comes back as slot 3 with generation 2.
    if (source != nullptr) Stop(source->_current);

    std::uint32_t slot = 0;
    if (!_freeSlots.empty())
    {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    else
    {
        slot = static_cast<std::uint32_t>(_voices.size());
        _voices.emplace_back();
    }
    Voice& voice = _voices[slot];
    // The generation outlives the reset of the voice; EndVoice has already raised it for a reused
    // slot, so older handles do not match.
    const std::uint32_t generation = voice.generation;
    voice = Voice{};
    voice.generation = generation;
    voice.inUse = true;
    voice.name = clip->first;
    voice.clipLength = clip->second;
    // A start time past the end is cut to the clip length, so such a one-shot ends on the first
    // step that plays it.
    voice.position = std::clamp(static_cast<double>(options.StartTime), 0.0, clip->second);
    voice.delayLeft = std::max(0.0f, options.Delay);
    voice.volume = std::clamp(options.Volume, 0.0f, 1.0f);
    voice.pitch = options.Pitch;
    voice.loop = options.Loop;
    voice.createdFrame = Frame();
    if (source != nullptr)
    {
        voice.source = Handle<AudioSource>(source);
        voice.hasSource = true;
        voice.spatial = source->Spatial();
    }

    const SoundHandle handle{slot, generation};
    if (source != nullptr) source->_current = handle;
    if (_debugOutput)
        Log::Debug("sound \"{}\" requested (delay {} s, loop {})", name, voice.delayLeft, voice.loop);
    // A delayed sound is recorded as started by Step, once its delay has run out.
    if (voice.delayLeft <= 0.0) Record(SoundEventKind::EffectStarted, voice.name, handle);
    return handle;
}

SoundManager::Voice* SoundManager::Find(SoundHandle sound)
{
    return const_cast<Voice*>(static_cast<const SoundManager&>(*this).Find(sound));
}

const SoundManager::Voice* SoundManager::Find(SoundHandle sound) const
{
    if (sound.IsNone() || sound.Slot >= _voices.size()) return nullptr;
    const Voice& voice = _voices[sound.Slot];
    // The generation alone is not enough: a free slot already carries the number of its next
    // sound.
    return voice.inUse && voice.generation == sound.Generation ? &voice : nullptr;
}

bool SoundManager::Lost(const Voice& voice) const
{
    // The flag tells a source that has since been destroyed from one never given; the handle
    // yields null for both.
    if (voice.hasSource)
    {
        const AudioSource* source = voice.source.Get();
        if (source == nullptr || !source->IsActiveAndEnabled()) return true;
    }
    if (voice.hasAnchor)
    {
        const GameObject* anchor = voice.anchor.Get();
        if (anchor == nullptr || !anchor->ActiveInHierarchy()) return true;
    }
    return false;
}

bool SoundManager::IsPlaying(SoundHandle sound) const
{
    const Voice* voice = Find(sound);
    // A lost sound counts as ended at once, though its voice is only released by the next Step.
    return voice != nullptr && !Lost(*voice);
}

void SoundManager::Stop(SoundHandle sound)
{
    if (Find(sound) != nullptr) EndVoice(sound.Slot, SoundEventKind::EffectStopped);
}

void SoundManager::StopAllEffects()
{
    // EndVoice resets a voice in place and never resizes _voices, so the loop can go on by index.
    for (std::uint32_t slot = 0; slot < _voices.size(); ++slot)
        if (_voices[slot].inUse) EndVoice(slot, SoundEventKind::EffectStopped);
}

void SoundManager::FadeOut(SoundHandle sound, float seconds)
{
    Voice* voice = Find(sound);
    if (voice == nullptr) return;
    // A sound not yet heard has nothing to fade.
    if (seconds <= 0.0f || voice->delayLeft > 0.0)
    {
        EndVoice(sound.Slot, SoundEventKind::EffectStopped);
        return;
    }
    voice->fade.Start(0.0f, seconds, Frame());
    voice->stopAtFadeEnd = true;
}

void SoundManager::FadeIn(SoundHandle sound, float seconds)
{
    Voice* voice = Find(sound);
    if (voice == nullptr) return;
    // A running fade-out is turned round where it stands: at level 0.4 the new ramp goes from 0.4
    // to 1. Otherwise the sound drops to silence first. Clearing stopAtFadeEnd keeps the end of
    // the new ramp from stopping the sound.
    if (!voice->stopAtFadeEnd) voice->fade.level = 0.0f;
    voice->stopAtFadeEnd = false;
    voice->fade.Start(1.0f, std::max(0.0f, seconds), Frame());
}

void SoundManager::SetSpatial(SoundHandle sound, const SpatialSettings& spatial)
{
    if (Voice* voice = Find(sound)) voice->spatial = spatial;
}

void SoundManager::AttachTo(SoundHandle sound, GameObject& anchor)
{
    if (Voice* voice = Find(sound))
    {
        voice->anchor = Handle<GameObject>(anchor);
        voice->hasAnchor = true;
    }
}

void SoundManager::PauseAllEffects()
{
    for (Voice& voice : _voices)
        if (voice.inUse) voice.paused = true;
}

void SoundManager::ResumeAllEffects()
{
    for (Voice& voice : _voices) voice.paused = false;
}

void SoundManager::SetEffectsEnabled(bool enabled)
{
    _effectsEnabled = enabled;
    if (enabled) return;
    for (std::uint32_t slot = 0; slot < _voices.size(); ++slot)
    {
        const Voice& voice = _voices[slot];
        if (voice.inUse && (voice.loop || voice.delayLeft > 0.0))
            EndVoice(slot, SoundEventKind::EffectStopped);
    }
}

void SoundManager::SetMusicEnabled(bool enabled)
{
    _musicEnabled = enabled;
    if (!enabled)
        while (!_tracks.empty()) RemoveTrack(_tracks.size() - 1);
}

void SoundManager::PlayMusic(std::string_view name, float crossFadeSeconds)
{
    if (!_musicEnabled)
    {
        if (_debugOutput) Log::Debug("music \"{}\" ignored: music is off", name);
        return;
    }
    if (!HasClip(name))
    {
        Log::Warning("music clip \"{}\" is not registered", name);
        return;
    }
    // A track that is fading out is not current, so asking for it again starts a new entry beside
    // the old one.
    if (CurrentMusic() == name) return;
    const double seconds = std::isfinite(crossFadeSeconds) ? std::max(0.0f, crossFadeSeconds) : 0.0;
    if (seconds <= 0.0)
    {
        while (!_tracks.empty()) RemoveTrack(_tracks.size() - 1);
    }
    else
    {
        for (Track& track : _tracks)
        {
            // Tracks already fading keep their ramp; restarting it would stretch their fade with
            // every change of music.
            if (track.fadingOut) continue;
            track.fadingOut = true;
            track.fade.Start(0.0f, seconds, Frame());
        }
    }
    Track track;
    track.name = std::string(name);
    // Set before Start, which takes the present level as the ramp's beginning.
    track.fade.level = seconds > 0.0 ? 0.0f : 1.0f;
    track.fade.Start(1.0f, seconds, Frame());
    _tracks.push_back(std::move(track));
    if (_debugOutput) Log::Debug("music \"{}\" started, cross-fade {} s", name, seconds);
    Record(SoundEventKind::MusicStarted, std::string(name));
}

void SoundManager::StopMusic(float fadeSeconds)
{
    if (fadeSeconds <= 0.0f || !std::isfinite(fadeSeconds))
    {
        while (!_tracks.empty()) RemoveTrack(_tracks.size() - 1);
        return;
    }
    for (Track& track : _tracks)
    {
        if (track.fadingOut) continue;
        track.fadingOut = true;
        track.fade.Start(0.0f, fadeSeconds, Frame());
    }
}

std::string SoundManager::CurrentMusic() const
{
    // PlayMusic marks all earlier tracks as fading out, so at most one track matches.
    for (auto track = _tracks.rbegin(); track != _tracks.rend(); ++track)
        if (!track->fadingOut) return track->name;
    return {};
}

void SoundManager::SetSceneMusic(std::string sceneName, std::string musicName)
{
    _sceneMusic.insert_or_assign(std::move(sceneName), std::move(musicName));
}

bool SoundManager::PlayMusicForScene(std::string_view sceneName, float crossFadeSeconds)
{
    const auto found = _sceneMusic.find(sceneName);
    if (found == _sceneMusic.end()) return false;
    // The result tells only that a connection exists; PlayMusic may still ignore the request, for
    // example while music is off.
    PlayMusic(found->second, crossFadeSeconds);
    return true;
}

void SoundManager::SetMusicVolume(float volume) { _musicVolume = std::clamp(volume, 0.0f, 1.0f); }

std::optional<EffectState> SoundManager::GetEffectState(SoundHandle sound) const
{
    const Voice* voice = Find(sound);
    if (voice == nullptr || Lost(*voice)) return std::nullopt;
    EffectState state;
    state.Name = voice->name;
    state.Loop = voice->loop;
    state.Waiting = voice->delayLeft > 0.0;
    state.Paused = voice->paused;
    state.Volume = EffectiveVolume(*voice);
    state.Pitch = voice->pitch;
    state.Position = voice->position;
    state.Spatial = voice->spatial;
    state.Attached = voice->hasAnchor;
    return state;
}

std::size_t SoundManager::PlayingEffectCount() const
{
    return static_cast<std::size_t>(std::count_if(_voices.begin(), _voices.end(),
                                                  [this](const Voice& v) { return v.inUse && !Lost(v); }));
}

std::vector<MusicTrackState> SoundManager::MusicTracks() const
{
    std::vector<MusicTrackState> tracks;
    for (const Track& track : _tracks)
        tracks.push_back({track.name, track.fade.level, _musicMuted ? 0.0f : track.fade.level * _musicVolume,
                          track.fadingOut});
    return tracks;
}

float SoundManager::EffectiveVolume(const Voice& voice) const
{
    // The source's volume is read on each call, so changing it affects a sound already playing,
    // unlike the spatial settings copied at the start.
    const AudioSource* source = voice.source.Get();
    return voice.volume * (source != nullptr ? source->Volume() : 1.0f) * voice.fade.level;
}

void SoundManager::EndVoice(std::uint32_t slot, SoundEventKind kind)
{
    Voice& voice = _voices[slot];
    // Handle and name are saved first, since the reset below wipes the voice and the event needs
    // both.
    const SoundHandle handle{slot, voice.generation};
    if (_debugOutput)
        Log::Debug("sound \"{}\" {}", voice.name, kind == SoundEventKind::EffectEnded ? "ended" : "stopped");
    std::string name = std::move(voice.name);
    // The source is cleared only if it still names this sound, so a newer one is not forgotten.
    if (AudioSource* source = voice.source.Get(); source != nullptr && source->_current == handle)
        source->_current = {};
    voice = Voice{};
    // Generation 0 is the none handle; a slot never goes back to it.
    voice.generation =
        handle.Generation == std::numeric_limits<std::uint32_t>::max() ? 1 : handle.Generation + 1;
    _freeSlots.push_back(slot);
    Record(kind, std::move(name), handle);
}

void SoundManager::RemoveTrack(std::size_t index)
{
    std::string name = std::move(_tracks[index].name);
    _tracks.erase(_tracks.begin() + static_cast<std::ptrdiff_t>(index));
    Record(SoundEventKind::MusicStopped, std::move(name));
}

void SoundManager::Record(SoundEventKind kind, std::string name, SoundHandle handle)
{
    _events.push_back({kind, std::move(name), handle, _clock});
}

void SoundManager::Step(double delta)
{
    const long long frame = Frame();
    _clock += delta;
    for (std::uint32_t slot = 0; slot < _voices.size(); ++slot)
    {
        Voice& voice = _voices[slot];
        if (!voice.inUse) continue;
        // Tested before the pause, so a paused sound still ends with its source or anchor.
        if (Lost(voice))
        {
            EndVoice(slot, SoundEventKind::EffectStopped);
            continue;
        }
        if (voice.paused || voice.createdFrame == frame) continue;
        double playing = delta;
        if (voice.delayLeft > 0.0)
        {
            voice.delayLeft -= delta;
            if (voice.delayLeft > 0.0) continue;
            // The part of the frame after the delay counts as playback: 0.1 s left and a delta of
            // 0.25 s give 0.15 s.
            playing = -voice.delayLeft;
            voice.delayLeft = 0.0;
            Record(SoundEventKind::EffectStarted, voice.name, {slot, voice.generation});
        }
        voice.position += playing * PlaybackSpeed(voice.pitch);
        // Keeps the remainder: position 2.3 in a 2 s clip becomes 0.3. A loop of zero length is
        // left out, as fmod by zero gives NaN.
        if (voice.loop && voice.clipLength > 0.0)
            voice.position = std::fmod(voice.position, voice.clipLength);
        if (!voice.loop && voice.position >= voice.clipLength)
        {
            EndVoice(slot, SoundEventKind::EffectEnded);
            continue;
        }
        // Fades use playing time without pitch, and a fade-in requested during the delay waits for
        // the sound to start. Advance stands first so that it runs for every voice that gets here.
        if (voice.fade.Advance(playing, frame) && voice.stopAtFadeEnd)
            EndVoice(slot, SoundEventKind::EffectStopped);
    }
    for (std::size_t index = 0; index < _tracks.size();)
    {
        Track& track = _tracks[index];
        // After a removal the next track sits at the same index, so the index moves on only when
        // the track stays. A finished fade-in also returns true, but its track is kept.
        if (track.fade.Advance(delta, frame) && track.fadingOut)
            RemoveTrack(index);
        else
            ++index;
    }
}

}  // namespace vexa::platform
