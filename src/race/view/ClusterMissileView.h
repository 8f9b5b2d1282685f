#pragma once

#include "race/view/MissileView.h"

namespace vexa::game::race::view
{

// A cluster missile: a missile with its own launch sound and loop.
class ClusterMissileView : public MissileView
{
public:
    using MissileView::MissileView;

protected:
    std::string_view LaunchClip() const override { return "sfx_powerups_cluster_missile_launch"; }
    std::string_view LoopClip() const override { return "sfx_powerups_cluster_missile_loop"; }
};

}  // namespace vexa::game::race::view
