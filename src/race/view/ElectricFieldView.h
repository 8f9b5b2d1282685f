#pragma once

#include "race/view/ProjectileView.h"

namespace vexa::game::race::view
{

// An electric field: its hum fades in once it is laid.
class ElectricFieldView : public ProjectileView
{
public:
    static constexpr float ActiveFadeInSeconds = 1.0f;

    using ProjectileView::ProjectileView;

protected:
    void DoCustomLaunch() override;
};

}  // namespace vexa::game::race::view
