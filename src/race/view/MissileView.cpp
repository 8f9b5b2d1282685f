/*
 * Adds a launch sound, a flying loop and a late trail to the projectile's launch, and leaves the
 * trail off and empty at reset.
 */
#include "race/view/MissileView.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{

void MissileView::Awake()
{
    ProjectileView::Awake();
    if (auto* launch = Parts().LaunchAudioSource.Get()) MakePositional(*launch);
}

void MissileView::OnDestroy()
{
    StopSource(Parts().LaunchAudioSource.Get());
    ProjectileView::OnDestroy();
}

void MissileView::ShowTrail(bool shown)
{
    auto* trail = Parts().Trail.Get();
    if (trail == nullptr) return;
    trail->SetEmitting(shown);
    // Stopping emission alone would leave the ribbon drawn so far in place.
    if (!shown) trail->Clear();
}

void MissileView::DoCustomLaunch()
{
    PlayOn(Parts().LaunchAudioSource.Get(), LaunchClip());
    PlayOn(MainAudio(), LoopClip(), {.Loop = true, .Delay = ParticleDelay});
    // A relaunch may find the trail still emitting, so it goes off until TrailDelay, 0.3 s by
    // default, has passed.
    ShowTrail(false);
    vexa::platform::Tweens::DelayedCall(&GetGameObject(), TrailDelay,
                                        WhileAlive(this, [this] { ShowTrail(true); }));
}

void MissileView::DoCustomReset() { ShowTrail(false); }

}  // namespace vexa::game::race::view
