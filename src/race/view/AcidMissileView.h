#pragma once

#include "race/view/FreezeMissileView.h"

namespace vexa::game::race::view
{

// An acid missile sounds as a freeze missile does; its look is its template's.
class AcidMissileView : public FreezeMissileView
{
public:
    using FreezeMissileView::FreezeMissileView;
};

}  // namespace vexa::game::race::view
