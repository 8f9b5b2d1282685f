/*
 * Simulates particle runs by time alone, without tracking single particles. Play starts a run,
 * Update feeds frame time into Advance, and a run that ends drains until the last particle's time
 * of death, then becomes stopped and notifies the listener. Stop and Clear only change the state
 * or that time of death, so the final step and the callback happen in a later Update. Times of
 * death are measured on a clock that keeps running across runs, while the cycle time restarts with
 * each.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace vexa::platform
{

ParticleSystem::ParticleSystem() = default;

// A setting missing from this list would silently take its header default in copies.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other)
    , _duration(other._duration)
    , _startLifetime(other._startLifetime)
    , _simulationSpeed(other._simulationSpeed)
    , _emissionRate(other._emissionRate)
    , _startColor(other._startColor)
    , _loop(other._loop)
    , _playOnAwake(other._playOnAwake)
    , _useUnscaledTime(other._useUnscaledTime)
    , _emissionEnabled(other._emissionEnabled)
{
}

template <typename Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action)
{
    if (!withChildren)
    {
        action(*this);
        return;
    }
    // Inactive children too: a stop must reach a system whose object is hidden right now.
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        action(*system);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) { system.StopOne(behavior); });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.ClearOne(); });
}

bool ParticleSystem::IsPlaying() const
{
    // A run that ended by itself still counts as playing while its particles fade; one ended by
    // Stop does not.
    return _state == State::Playing || (_state == State::Draining && !_stoppedByCall);
}

bool ParticleSystem::IsEmitting() const { return _state == State::Playing && Emits(); }

bool ParticleSystem::IsAlive(bool withChildren) const
{
    const bool own = _state == State::Playing || (_state == State::Draining && _clock < _particlesDieAt);
    if (own || !withChildren) return own;
    // Passing false keeps each system from searching its own children again.
    for (const ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (system != this && system->IsAlive(false)) return true;
    return false;
}

void ParticleSystem::OnEnable()
{
    // Starts this system only; children have their own flag.
    if (_playOnAwake) PlayOne();
}

void ParticleSystem::Update()
{
    if (_state == State::Stopped) return;
    if (Engine* engine = Engine::TryCurrent();
        engine != nullptr && engine->GetTimeState().frameCount == _playFrame)
        return;
    const double frame = _useUnscaledTime ? EngineTime::UnscaledDeltaTime() : EngineTime::DeltaTime();
    // A negative speed counts as zero, so the clock never runs backwards. Advance still runs with
    // zero and can finish a drained run.
    Advance(std::max(0.0, frame * _simulationSpeed));
}

void ParticleSystem::PlayOne()
{
    if (_state == State::Playing) return;
    // Particles of a fading run stay alive; the new run starts its cycle from the beginning.
    _state = State::Playing;
    _cycleTime = 0.0;
    _stoppedByCall = false;
    // Keeps the flag from a fading run, whose particles may outlive the restart even if emission
    // is now off.
    _emitted = _emitted || Emits();
    ++_playCount;
    if (Engine* engine = Engine::TryCurrent()) _playFrame = engine->GetTimeState().frameCount;
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior)
{
    const bool clear = behavior == ParticleSystemStopBehavior::StopEmittingAndClear;
    if (_state == State::Playing)
    {
        EndRun(_clock, clear);
        _stoppedByCall = true;
    }
    else if (_state == State::Draining)
    {
        // Without clear the fading goes on to its planned end, and only IsPlaying changes.
        if (clear) _particlesDieAt = _clock;
        _stoppedByCall = true;
    }
}

void ParticleSystem::ClearOne()
{
    _emitted = false;
    // A playing system needs no time of death yet; EndRun sets it.
    if (_state == State::Draining) _particlesDieAt = _clock;
}

bool ParticleSystem::Emits() const
{
    // The rate matters only as positive or not, since no particles are counted.
    return _emissionEnabled && _emissionRate > 0.0f && _startLifetime > 0.0f;
}

void ParticleSystem::EndRun(double at, bool clear)
{
    _state = State::Draining;
    // If nothing was emitted the run is over at once, with no lifetime to wait for.
    _particlesDieAt = (_emitted && !clear) ? at + _startLifetime : at;
}

void ParticleSystem::Advance(double delta)
{
    _clock += delta;
    if (_state == State::Playing)
    {
        if (Emits()) _emitted = true;
        _cycleTime += delta;
        if (!_loop && _cycleTime >= _duration)
        {
            // The run ended inside this frame, so the end is dated back. With duration 5, cycle
            // time 5.2 and clock 20.2, it ended at 20.0, and particles living 5 seconds die at
            // 25.0.
            const double overshoot = _cycleTime - std::max(0.0f, _duration);
            _cycleTime = std::max(0.0f, _duration);
            EndRun(_clock - overshoot, false);
            _stoppedByCall = false;
        }
        else if (_loop && _duration > 0.0f)
        {
            // The remainder carries over: 5.2 in a cycle of 5 becomes 0.2. A zero duration is kept
            // out because fmod would give NaN.
            _cycleTime = std::fmod(_cycleTime, static_cast<double>(_duration));
        }
    }
    // Not an else branch: a run that ended just above can also finish draining in this same call.
    if (_state == State::Draining && _clock >= _particlesDieAt)
    {
        _state = State::Stopped;
        _emitted = false;
        // The listener may play this system again or destroy its object: nothing runs after it.
        if (OnStopped)
        {
            // Calling a copy keeps the function alive even if the listener replaces OnStopped or
            // destroys this system.
            auto listener = OnStopped;
            listener(*this);
        }
    }
}

}  // namespace vexa::platform
