/*
 * Runs a reusable projectile object through its flights: SetData names the flight, Launch starts
 * the look and then raises OnLaunch, and Reset quiets the object for the next one. The sound
 * manager is held weakly, so each sound step locks it first and does nothing when it is gone.
 * Delayed work is tied to the game object, which lets Reset and OnDestroy cancel it.
 */
#include "race/view/ProjectileView.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{
using vexa::platform::AudioSource;
using vexa::platform::ParticleSystem;
using vexa::platform::SoundHandle;

void ProjectileView::MakePositional(AudioSource& source)
{
    vexa::platform::SpatialSettings spatial;
    spatial.SpatialBlend = 1.0f;
    spatial.Rolloff = vexa::platform::AudioRolloffMode::Custom;
    spatial.MaxDistance = AudioMaxDistance;
    // Keeps the pitch steady however fast the projectile flies.
    spatial.DopplerLevel = 0.0f;
    source.SetSpatial(spatial);
}

void ProjectileView::Awake()
{
    ActorView::Awake();
    if (AudioSource* source = MainAudio()) MakePositional(*source);
}

void ProjectileView::SetData(std::int32_t actorId, std::int32_t carId, std::uint32_t powerUpId)
{
    _actorId = actorId;
    _carId = carId;
    _powerUpId = powerUpId;
}

ParticleSystem* ProjectileView::Particles() const
{
    if (HasParts()) return Parts().Particles.Get();
    return GetGameObject().GetComponent<ParticleSystem>();
}

AudioSource* ProjectileView::MainAudio() const { return HasParts() ? Parts().AudioSource.Get() : nullptr; }

SoundHandle ProjectileView::PlayOn(AudioSource* source, std::string_view name,
                                   vexa::platform::EffectOptions options) const
{
    auto sound = Sound();
    if (source == nullptr || sound == nullptr) return {};
    options.Source = source;
    return sound->PlayEffect(name, options);
}

void ProjectileView::StopSource(AudioSource* source) const
{
    if (auto sound = Sound(); sound && source) sound->Stop(source->CurrentSound());
}

void ProjectileView::Launch()
{
    // Only the particles wait for the delay; the custom step and OnLaunch still run at once.
    if (ParticleDelay > 0.0f)
    {
        vexa::platform::Tweens::DelayedCall(&GetGameObject(), ParticleDelay, WhileAlive(this, [this] {
            if (ParticleSystem* particles = Particles()) particles->Play();
        }));
    }
    else if (ParticleSystem* particles = Particles())
        particles->Play();
    DoCustomLaunch();
    OnLaunch.Invoke();
}

void ProjectileView::Reset()
{
    // Without this, a particle start still pending from a short flight would play on the reset
    // object.
    vexa::platform::Tweens::Cancel(GetGameObject());
    // Live particles fade out; the sound fades rather than cuts.
    if (ParticleSystem* particles = Particles()) particles->Stop(true);
    if (auto sound = Sound())
        if (AudioSource* source = MainAudio()) sound->FadeOut(source->CurrentSound(), AudioFadeSeconds);
    DoCustomReset();
}

void ProjectileView::OnDestroy()
{
    vexa::platform::Tweens::Cancel(GetGameObject());
    // Unlike Reset, this clears live particles and cuts the sound, since the object will not be
    // there for a fade.
    if (ParticleSystem* particles = Particles())
        particles->Stop(true, vexa::platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    StopSource(MainAudio());
    ActorView::OnDestroy();
}

}  // namespace vexa::game::race::view
