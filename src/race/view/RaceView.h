#pragma once

#include "framework/views/GameView.h"

namespace vexa::game::race::view
{

// The root of the race HUD: everything under it shows and hides with it, around the countdown, the race end
// and the race tutorial.
class RaceView : public GameView
{
};

}  // namespace vexa::game::race::view
