#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Easing.h"
#include "race/view/ProjectileView.h"

#include <span>

namespace vexa::game::race::view
{

struct GrapplingHookViewParts
{
    ViewPart<vexa::platform::ParticleSystem> OnHit;
    ViewPart<vexa::platform::ParticleSystem> Crack;
    ViewPart<vexa::platform::LineRenderer> LineRenderer;
};

// The grappling hook: power-up 9 is the hook flying out, 1009 the hook fixed on its target, whose line to
// the owner car its mediator draws along the track.
class GrapplingHookView : public ViewWithParts<ProjectileView, GrapplingHookViewParts>
{
public:
    static constexpr std::uint32_t FlyingHookId = 9;

    GrapplingHookView(ProjectileViewParts projectile, GrapplingHookViewParts parts)
        : ViewWithParts(std::move(parts), std::move(projectile))
    {
    }

    float MinWidthMultiplier = 1.5f;
    float MaxWidthMultiplier = 8.0f;
    float ActivateDuration = 0.12f;
    vexa::platform::Ease ActivateEase = vexa::platform::Ease::InSine;

    // The line snaps from wide to thin as the hook takes hold.
    void SnapLine();
    void ShowCrack();
    // Sets the line's point count and every point.
    void DrawLine(std::span<const vexa::platform::Vector3> points);
    const vexa::platform::LineRenderer* Line() const { return Parts().LineRenderer.Get(); }

protected:
    void DoCustomLaunch() override;
    void DoCustomReset() override;
};

}  // namespace vexa::game::race::view
