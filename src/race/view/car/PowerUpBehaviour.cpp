/*
 * Runs a power-up effect behind an active flag: Play, Stop and Explode flip it, drive the particle
 * systems and then call the derived class's hook. Calls that would not change the flag do nothing,
 * so whichever of Stop and Explode comes first ends the effect.
 */
#include "race/view/car/PowerUpBehaviour.h"

#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{
using vexa::platform::ParticleSystem;

PowerUpBehaviour::PowerUpBehaviour(const PowerUpBehaviour& other)
    : CachedBehaviour(other)
    , _particles(other._particles)
{
    // The copied entries were resolved against the source's object; Awake resolves them again on
    // the copy's own.
    for (auto& particles : _particles) particles.Unresolve(other.GetGameObject());
}

void PowerUpBehaviour::Awake()
{
    for (auto& particles : _particles) particles.Resolve(GetGameObject());
}

void PowerUpBehaviour::Play()
{
    if (_isActive) return;
    _isActive = true;
    for (const auto& particles : _particles)
        if (ParticleSystem* system = particles.Get()) system->Play();
    DoPlay();
}

void PowerUpBehaviour::Stop()
{
    if (!_isActive) return;
    // Cleared before the hook, so a nested Stop or Explode returns at once.
    _isActive = false;
    StopParticles();
    DoStop();
}

void PowerUpBehaviour::Explode()
{
    if (!_isActive) return;
    _isActive = false;
    StopParticles();
    DoExplode();
}

void PowerUpBehaviour::Hit()
{
    if (_isActive) DoHit();
}

void PowerUpBehaviour::StopParticles()
{
    for (const auto& particles : _particles)
        if (ParticleSystem* system = particles.Get())
            system->Stop(true, vexa::platform::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void PowerUpBehaviour::OnDestroy()
{
    vexa::platform::Tweens::Cancel(GetGameObject());
    StopParticles();
}

}  // namespace vexa::game::race::view
