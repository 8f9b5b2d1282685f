#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/TrailRenderer.h"
#include "race/view/ProjectileView.h"

#include <string_view>

namespace vexa::game::race::view
{

struct MissileViewParts
{
    ViewPart<vexa::platform::AudioSource> LaunchAudioSource;
    ViewPart<vexa::platform::TrailRenderer> Trail;
};

// A homing missile: a launch sound, its flying loop once the particles start, and a trail that shows only
// once the missile has left the car, so no ribbon joins it to where the object was parked.
class MissileView : public ViewWithParts<ProjectileView, MissileViewParts>
{
public:
    static constexpr float DefaultTrailDelay = 0.3f;

    MissileView(ProjectileViewParts projectile, MissileViewParts parts)
        : ViewWithParts(std::move(parts), std::move(projectile))
    {
    }

    float TrailDelay = DefaultTrailDelay;

protected:
    void Awake() override;
    void OnDestroy() override;
    void DoCustomLaunch() override;
    void DoCustomReset() override;

    virtual std::string_view LaunchClip() const { return "sfx_powerups_homing_missile_launch"; }
    virtual std::string_view LoopClip() const { return "sfx_powerups_homing_missile_loop"; }

private:
    void ShowTrail(bool shown);
};

}  // namespace vexa::game::race::view
