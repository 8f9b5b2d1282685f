/*
 * Gives the grappling hook its sounds, particles and line. Launch branches on the power-up id: the
 * flying hook only plays a sound, any other id swaps the flight particles for the hit effect. The
 * line keeps its points until the next DrawLine, so a reset has to pass an empty list to clear it.
 */
#include "race/view/GrapplingHookView.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{

void GrapplingHookView::DoCustomLaunch()
{
    if (PowerUpId() == FlyingHookId)
    {
        PlayOn(MainAudio(), "sfx_powerups_grappling_hook_launch");
        return;
    }
    // Particles already in the air are cleared too, not just the emission stopped, so no flight
    // trail lingers on a fixed hook.
    if (auto* particles = Particles())
        particles->Stop(true, vexa::platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (auto* hit = Parts().OnHit.Get()) hit->Play();
}

void GrapplingHookView::DoCustomReset()
{
    DrawLine({});
    if (auto* hit = Parts().OnHit.Get()) hit->Stop();
}

void GrapplingHookView::SnapLine()
{
    // By default the width multiplier eases from 8 to 1.5 in 0.12 seconds; a step that finds no
    // line renderer does nothing.
    vexa::platform::Tweens::Value(&GetGameObject(), MaxWidthMultiplier, MinWidthMultiplier, ActivateDuration,
                                  WhileAlive(this,
                                             [this](float width) {
                                                 if (auto* line = Parts().LineRenderer.Get())
                                                     line->SetWidthMultiplier(width);
                                             }))
        .SetEase(ActivateEase);
}

void GrapplingHookView::ShowCrack()
{
    if (auto* crack = Parts().Crack.Get()) crack->Play();
}

void GrapplingHookView::DrawLine(std::span<const vexa::platform::Vector3> points)
{
    auto* line = Parts().LineRenderer.Get();
    if (line == nullptr) return;
    // Point by point, so the line's own storage is reused from frame to frame.
    line->SetPositionCount(points.size());
    for (std::size_t index = 0; index < points.size(); ++index) line->SetPosition(index, points[index]);
}

}  // namespace vexa::game::race::view
