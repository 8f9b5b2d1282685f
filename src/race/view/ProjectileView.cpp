#include "race/view/ProjectileView.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{

void ProjectileView::SetData(std::int32_t actorId, std::int32_t carId, std::uint32_t powerUpId)
{
    _actorId = actorId;
    _carId = carId;
    _powerUpId = powerUpId;
}

void ProjectileView::PlayParticles()
{
    if (auto* particles = GetGameObject().GetComponent<vexa::platform::ParticleSystem>()) particles->Play();
}

void ProjectileView::Launch()
{
    if (ParticleDelay > 0.0f)
    {
        vexa::platform::Tweens::DelayedCall(&GetGameObject(), ParticleDelay,
                                            WhileAlive(this, [this] { PlayParticles(); }));
    }
    else
        PlayParticles();
    DoCustomLaunch();
    if (OnLaunch) OnLaunch();
}

void ProjectileView::Reset()
{
    vexa::platform::Tweens::Cancel(GetGameObject());
    for (auto* particles : GetGameObject().GetComponentsInChildren<vexa::platform::ParticleSystem>(true))
        particles->Stop(false);
    if (SoundManager && AudioSource) SoundManager->FadeOut(AudioSource, AudioFadeSeconds);
    DoCustomReset();
}

}  // namespace vexa::game::race::view
