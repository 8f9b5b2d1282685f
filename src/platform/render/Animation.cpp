/*
 * Keeps a list of named clip states and moves their clocks forward. Play, Stop and Rewind only
 * change a state's Enabled and Time; Update then advances the enabled ones each frame and ends
 * those that play once. Sample is separate: it turns the current Time into a pose time and stores
 * it in SampledTime, which Update never touches.
 */
#include "platform/render/Animation.h"

#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

#include <algorithm>

namespace vexa::platform
{

float AnimationState::PoseTime(WrapMode resolved) const
{
    // An empty clip has only the point 0, and the wrapping below never has to work with a zero
    // length.
    if (Length <= 0.0f) return 0.0f;
    switch (resolved)
    {
        case WrapMode::Loop: return Mathf::Repeat(Time, Length);
        case WrapMode::PingPong: return Mathf::PingPong(Time, Length);
        // Holds the ends: with Length 2, a Time of 2.5 shows 2.
        default: return Mathf::Clamp(Time, 0.0f, Length);
    }
}

Animation::Animation() = default;

Animation::Animation(const Animation& other)
    : Component(other)
    , _defaultClip(other._defaultClip)
    , _defaultWrap(other._defaultWrap)
    , _playAutomatically(other._playAutomatically)
{
    for (const auto& state : other._states)
    {
        // The copy owns states of its own, so pointers taken from the original do not reach them.
        // Each keeps its name, length, speed and wrap mode but starts stopped, rewound and
        // unsampled.
        auto copy = std::make_unique<AnimationState>(*state);
        copy->Time = 0.0f;
        copy->Enabled = false;
        copy->SampledTime = -1.0f;
        _states.push_back(std::move(copy));
    }
}

Animation::~Animation() = default;

void Animation::AddClip(std::string name, float length, WrapMode wrap)
{
    if (AnimationState* known = GetState(name))
    {
        // Changed in place, so pointers to the state stay valid and a playing clip goes on from
        // its Time.
        known->Length = std::max(0.0f, length);
        known->Wrap = wrap;
        return;
    }
    auto state = std::make_unique<AnimationState>();
    state->Name = std::move(name);
    state->Length = std::max(0.0f, length);
    state->Wrap = wrap;
    _states.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name)
{
    // Frees the state, so pointers to it dangle afterwards; the other states stay where they are
    // on the heap.
    std::erase_if(_states, [name](const auto& state) { return state->Name == name; });
}

std::vector<AnimationState*> Animation::States() const
{
    std::vector<AnimationState*> states;
    for (const auto& state : _states) states.push_back(state.get());
    return states;
}

AnimationState* Animation::GetState(std::string_view name) const
{
    for (const auto& state : _states)
        if (state->Name == name) return state.get();
    return nullptr;
}

float Animation::ClipLength(std::string_view name) const
{
    if (const AnimationState* state = GetState(name)) return state->Length;
    Log::Warning("animation on \"{}\": no clip \"{}\"", GetGameObject().Name(), name);
    return 0.0f;
}

const std::string& Animation::DefaultClip() const
{
    // A name that was set is returned even if no such clip exists; Play then logs it. The result
    // is empty only with no name set and no clip to fall back on, or a first clip with an empty
    // name.
    if (!_defaultClip.empty() || _states.empty()) return _defaultClip;
    return _states.front()->Name;
}

bool Animation::Play() { return Play(DefaultClip()); }

bool Animation::Play(std::string_view name)
{
    // Looked up before anything changes, so an unknown name leaves the playing clips running.
    AnimationState* target = GetState(name);
    if (target == nullptr)
    {
        Log::Warning("animation on \"{}\": cannot play unknown clip \"{}\"", GetGameObject().Name(), name);
        return false;
    }
    for (const auto& state : _states)
        if (state.get() != target && state->Enabled)
        {
            state->Enabled = false;
            state->Time = 0.0f;
        }
    // Time is left alone, so a clip starts from wherever it was set.
    target->Enabled = true;
    return true;
}

void Animation::Stop()
{
    for (const auto& state : _states)
    {
        state->Enabled = false;
        state->Time = 0.0f;
    }
}

void Animation::Stop(std::string_view name)
{
    if (AnimationState* state = GetState(name))
    {
        state->Enabled = false;
        state->Time = 0.0f;
    }
}

void Animation::Rewind()
{
    for (const auto& state : _states) state->Time = 0.0f;
}

void Animation::Rewind(std::string_view name)
{
    if (AnimationState* state = GetState(name)) state->Time = 0.0f;
}

void Animation::Sample()
{
    ++_sampleCount;
    // Stopped clips keep the SampledTime of their last sample.
    for (const auto& state : _states)
        if (state->Enabled) state->SampledTime = state->PoseTime(Resolve(state->Wrap));
}

bool Animation::IsPlaying() const
{
    return std::any_of(_states.begin(), _states.end(), [](const auto& state) { return state->Enabled; });
}

bool Animation::IsPlaying(std::string_view name) const
{
    const AnimationState* state = GetState(name);
    return state != nullptr && state->Enabled;
}

void Animation::OnEnable()
{
    // The empty check keeps a component without clips from logging a warning at each enable.
    if (_playAutomatically && !DefaultClip().empty()) Play();
}

void Animation::Update()
{
    const float delta = EngineTime::DeltaTime();
    for (const auto& state : _states)
    {
        if (!state->Enabled) continue;
        state->Time += delta * state->Speed;
        const WrapMode wrap = Resolve(state->Wrap);
        // Resolve still yields Default when the component's own default is Default; that counts as
        // Once. At Length 1, a step from 0.8 to 1.3 stops the clip and sets Time to 0, dropping
        // the extra 0.3. Other modes stay enabled and let Time grow.
        if ((wrap == WrapMode::Once || wrap == WrapMode::Default) && state->Time >= state->Length)
        {
            state->Enabled = false;
            state->Time = 0.0f;
        }
    }
}

}  // namespace vexa::platform
