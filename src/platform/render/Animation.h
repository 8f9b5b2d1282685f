#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::platform
{

enum class WrapMode
{
    Default,       // the Animation's default wrap mode
    Once,          // stops at the end and rewinds to the start
    Loop,          // starts over at the end
    PingPong,      // runs back and forth
    ClampForever,  // holds the last frame and keeps playing
};

// The playback state of one clip of an Animation. `Time` grows while the clip plays (beyond the length
// for looping clips); PoseTime() is the point of the clip that is shown.
struct AnimationState
{
    std::string Name;
    float Length = 0.0f;
    float Time = 0.0f;
    float Speed = 1.0f;
    WrapMode Wrap = WrapMode::Default;
    bool Enabled = false;  // playing
    // The time last applied by Sample, or negative when never sampled.
    float SampledTime = -1.0f;

    float PoseTime(WrapMode resolved) const;
};

// Plays named clips, registered with their length, in scaled time. Clips keep the order in which they
// were added; the state pointers stay valid until their clip is removed.
class Animation : public Component
{
public:
    Animation();
    Animation(const Animation& other);
    ~Animation() override;

    // Adds a clip or, for a known name, replaces its length and wrap mode.
    void AddClip(std::string name, float length, WrapMode wrap = WrapMode::Default);
    void RemoveClip(std::string_view name);
    std::size_t ClipCount() const { return _states.size(); }
    std::vector<AnimationState*> States() const;
    AnimationState* GetState(std::string_view name) const;
    // Length in seconds, 0 (logged) for an unknown clip.
    float ClipLength(std::string_view name) const;

    // The clip Play() without a name plays: the one set here, else the first added.
    const std::string& DefaultClip() const;
    void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }
    WrapMode DefaultWrapMode() const { return _defaultWrap; }
    void SetDefaultWrapMode(WrapMode wrap) { _defaultWrap = wrap; }
    // Plays the default clip when the component is enabled; off unless set.
    bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool play) { _playAutomatically = play; }

    // Starts the clip from its current time and stops every other clip; a playing clip goes on. False
    // (logged) for an unknown clip.
    bool Play();
    bool Play(std::string_view name);
    // Stopping rewinds: the clip's time goes back to 0.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Applies the playing clips' current times to the object now, without waiting for the frame.
    void Sample();
    int SampleCount() const { return _sampleCount; }

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    WrapMode Resolve(WrapMode wrap) const { return wrap == WrapMode::Default ? _defaultWrap : wrap; }

    std::vector<std::unique_ptr<AnimationState>> _states;
    std::string _defaultClip;
    WrapMode _defaultWrap = WrapMode::Once;
    int _sampleCount = 0;
    bool _playAutomatically = false;
};

}  // namespace vexa::platform
