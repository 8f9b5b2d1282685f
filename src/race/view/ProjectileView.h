#pragma once

#include "framework/views/ActorView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/audio/SoundOptions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace vexa::game::race::view
{

struct ProjectileViewParts
{
    ViewPart<vexa::platform::ParticleSystem> Particles;
    // Positional: the projectile is heard where it flies.
    ViewPart<vexa::platform::AudioSource> AudioSource;
};

// A pooled projectile (missile, mine, strip ...): which timeline and car it belongs to, and its launch and
// reset looks. Kinds add their own steps in DoCustomLaunch and DoCustomReset. The same object is launched
// again for a later projectile, so a reset leaves nothing of the previous flight behind.
class ProjectileView : public ViewWithParts<ActorView, ProjectileViewParts>
{
public:
    static constexpr float AudioFadeSeconds = 0.2f;
    static constexpr float AudioMaxDistance = 400.0f;

    using ViewWithParts::ViewWithParts;

    void SetData(std::int32_t actorId, std::int32_t carId, std::uint32_t powerUpId);
    void Launch();
    void Reset();

    std::int32_t ActorId() const { return _actorId; }
    std::int32_t CarId() const { return _carId; }
    std::uint32_t PowerUpId() const { return _powerUpId; }

    // Set by whoever takes the object from its pool; without one the projectile is silent.
    void SetSoundManager(std::weak_ptr<vexa::platform::ISoundManager> sound) { _sound = std::move(sound); }

    // Raised at the end of every launch.
    vexa::platform::UiEvent<> OnLaunch;
    // Seconds between the launch and the particles; 0 plays them at once.
    float ParticleDelay = 0.0f;

    // The positional set-up every projectile source gets.
    static void MakePositional(vexa::platform::AudioSource& source);

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void DoCustomLaunch() {}
    virtual void DoCustomReset() {}

    // Null for a view made without its parts (the main particles are then its object's own).
    vexa::platform::ParticleSystem* Particles() const;
    vexa::platform::AudioSource* MainAudio() const;
    std::shared_ptr<vexa::platform::ISoundManager> Sound() const { return _sound.lock(); }
    // Plays `name` on `source`; none without a source or a sound manager.
    vexa::platform::SoundHandle PlayOn(vexa::platform::AudioSource* source, std::string_view name,
                                       vexa::platform::EffectOptions options = {}) const;
    void StopSource(vexa::platform::AudioSource* source) const;

private:
    std::weak_ptr<vexa::platform::ISoundManager> _sound;
    std::int32_t _actorId = 0;
    std::int32_t _carId = 0;
    std::uint32_t _powerUpId = 0;
};

}  // namespace vexa::game::race::view
