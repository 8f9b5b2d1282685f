#pragma once

#include "framework/views/CachedBehaviour.h"
#include "platform/render/ParticleSystem.h"
#include "race/view/car/TemplatePart.h"

#include <vector>

namespace vexa::game::race::view
{

// Base of the components that animate one power-up effect on a car: the shield bubble, the ice block, the
// orbital drop. It owns the protocol: Play makes it active, Stop and Explode make it inactive again, Hit
// reaches only an active one, and a repeated call in the same state does nothing. Its particle systems
// play and stop with it.
class PowerUpBehaviour : public CachedBehaviour
{
public:
    PowerUpBehaviour() = default;
    // A copy finds its own particle systems.
    PowerUpBehaviour(const PowerUpBehaviour& other);

    void Play();
    void Stop();
    void Explode();
    void Hit();
    bool IsActive() const { return _isActive; }

    // Set by the template: the systems below the behaviour's object that play while it is active.
    void SetParticles(std::vector<TemplatePart<vexa::platform::ParticleSystem>> particles)
    {
        _particles = std::move(particles);
    }

protected:
    virtual void DoPlay() {}
    virtual void DoStop() {}
    virtual void DoExplode() {}
    virtual void DoHit() {}

    void Awake() override;
    // Cancels the tweens of its object and stops and clears its particle systems. Subclasses that
    // override it call this step last.
    void OnDestroy() override;

private:
    void StopParticles();

    std::vector<TemplatePart<vexa::platform::ParticleSystem>> _particles;
    bool _isActive = false;
};

}  // namespace vexa::game::race::view
