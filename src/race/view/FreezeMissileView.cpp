/*
 * Adds a launch sound source to the shared projectile behaviour: it is set up after the base
 * wakes, stopped before the base is destroyed, and played together with the delayed loop.
 */
#include "race/view/FreezeMissileView.h"

namespace vexa::game::race::view
{

void FreezeMissileView::Awake()
{
    ProjectileView::Awake();
    if (auto* launch = Parts().LaunchAudioSource.Get()) MakePositional(*launch);
}

void FreezeMissileView::OnDestroy()
{
    StopSource(Parts().LaunchAudioSource.Get());
    ProjectileView::OnDestroy();
}

void FreezeMissileView::DoCustomLaunch()
{
    PlayOn(Parts().LaunchAudioSource.Get(), "sfx_powerups_freeze_missile_launch");
    PlayOn(MainAudio(), "sfx_powerups_homing_missile_loop", {.Loop = true, .Delay = ParticleDelay});
}

}  // namespace vexa::game::race::view
