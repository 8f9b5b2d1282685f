#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/audio/AudioSource.h"
#include "race/view/ProjectileView.h"

namespace vexa::game::race::view
{

struct FreezeMissileViewParts
{
    ViewPart<vexa::platform::AudioSource> LaunchAudioSource;
};

// A freeze missile: a launch sound, and the homing missile's loop once its particles start; no trail.
class FreezeMissileView : public ViewWithParts<ProjectileView, FreezeMissileViewParts>
{
public:
    FreezeMissileView(ProjectileViewParts projectile, FreezeMissileViewParts parts)
        : ViewWithParts(std::move(parts), std::move(projectile))
    {
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void DoCustomLaunch() override;
};

}  // namespace vexa::game::race::view
