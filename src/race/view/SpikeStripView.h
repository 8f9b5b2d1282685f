#pragma once

#include "race/view/ProjectileView.h"

namespace vexa::game::race::view
{

// A spike strip: its particles and sound are the projectile's own.
class SpikeStripView : public ProjectileView
{
public:
    using ProjectileView::ProjectileView;
};

}  // namespace vexa::game::race::view
