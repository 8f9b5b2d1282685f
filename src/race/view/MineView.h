#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/render/Animation.h"
#include "race/view/ProjectileView.h"

namespace vexa::game::race::view
{

struct MineViewParts
{
    ViewPart<vexa::platform::Animation> LandingAnimation;
};

// A mine: it lands with its animation shortly after being laid and hums while it lies on the track.
class MineView : public ViewWithParts<ProjectileView, MineViewParts>
{
public:
    static constexpr float ActiveLoopDelay = 1.0f;
    static constexpr float DefaultLandingAnimationDelay = 0.2f;

    MineView(ProjectileViewParts projectile, MineViewParts parts)
        : ViewWithParts(std::move(parts), std::move(projectile))
    {
    }

    float LandingAnimationDelay = DefaultLandingAnimationDelay;

protected:
    void DoCustomLaunch() override;
    void DoCustomReset() override;
};

}  // namespace vexa::game::race::view
