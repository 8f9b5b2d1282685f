#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

#include <functional>

namespace vexa::platform
{

enum class ParticleSystemStopBehavior
{
    StopEmitting,          // live particles fade out over their lifetime
    StopEmittingAndClear,  // live particles vanish at once
};

// An emitter, simulated as a clock: a run lasts `Duration` seconds (repeating when looping), particles
// live `StartLifetime` seconds after they are emitted. The system advances in its Update with the scaled
// frame time, so it stands still on an inactive object.
//
// OnStopped is called once per run, in the Update after the run has ended (a non-looping run reaching
// its duration, or Stop) and its last particle has died. PlayOnAwake is off unless set.
class ParticleSystem : public Component
{
public:
    ParticleSystem();
    // The copy has the settings, not the running state nor the OnStopped listener.
    ParticleSystem(const ParticleSystem& other);

    std::function<void(ParticleSystem&)> OnStopped;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the live particles; a running system keeps emitting.
    void Clear(bool withChildren = true);

    // From Play until the run ends: Stop ends it at once, a non-looping run once its last particle died.
    bool IsPlaying() const;
    bool IsEmitting() const;
    bool IsStopped() const { return _state == State::Stopped; }
    // Still playing or with live particles, here or (withChildren) in a child system.
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle.
    float Time() const { return static_cast<float>(_cycleTime); }
    // Plays since creation; a Play of a running system does not count.
    int PlayCount() const { return _playCount; }

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    const Color& StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }
    bool UseUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Emission module: a system without emission plays but makes no particles.
    bool EmissionEnabled() const { return _emissionEnabled; }
    void SetEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }
    float EmissionRate() const { return _emissionRate; }
    void SetEmissionRate(float particlesPerSecond) { _emissionRate = particlesPerSecond; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    enum class State
    {
        Stopped,
        Playing,
        Draining,  // the run has ended; live particles are fading
    };

    template <typename Action>
    void ForEachSystem(bool withChildren, Action action);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void ClearOne();
    bool Emits() const;
    void EndRun(double at, bool clear);
    void Advance(double delta);

    State _state = State::Stopped;
    double _clock = 0.0;      // simulated seconds since creation
    double _cycleTime = 0.0;  // seconds into the current cycle
    double _particlesDieAt = 0.0;
    bool _emitted = false;  // some particle of this run may still be alive
    bool _stoppedByCall = false;
    long long _playFrame = -1;  // the frame of the last Play, which the run does not advance in
    int _playCount = 0;

    float _duration = 5.0f;
    float _startLifetime = 5.0f;
    float _simulationSpeed = 1.0f;
    float _emissionRate = 10.0f;
    Color _startColor = Color::White();
    bool _loop = true;
    bool _playOnAwake = false;
    bool _useUnscaledTime = false;
    bool _emissionEnabled = true;
};

}  // namespace vexa::platform
