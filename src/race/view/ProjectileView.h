#pragma once

#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"

#include <cstdint>
#include <functional>

namespace vexa::game::race::view
{

// A pooled projectile (missile, mine, strip ...): which timeline and car it belongs to, and its launch and
// reset looks. Kinds add their own steps in DoCustomLaunch and DoCustomReset.
class ProjectileView : public vexa::platform::Component
{
public:
    static constexpr float AudioFadeSeconds = 0.2f;

    void SetData(std::int32_t actorId, std::int32_t carId, std::uint32_t powerUpId);
    void Launch();
    void Reset();

    std::int32_t ActorId() const { return _actorId; }
    std::int32_t CarId() const { return _carId; }
    std::uint32_t PowerUpId() const { return _powerUpId; }

    // Raised at the end of every launch.
    std::function<void()> OnLaunch;
    // Seconds between the launch and the particles; 0 plays them at once.
    float ParticleDelay = 0.0f;
    vexa::platform::ISoundManager* SoundManager = nullptr;
    vexa::platform::SoundHandle AudioSource{};

protected:
    virtual void DoCustomLaunch() {}
    virtual void DoCustomReset() {}

private:
    void PlayParticles();

    std::int32_t _actorId = 0;
    std::int32_t _carId = 0;
    std::uint32_t _powerUpId = 0;
};

}  // namespace vexa::game::race::view
