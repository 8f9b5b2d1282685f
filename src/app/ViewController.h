#pragma once

#include "framework/GameView.h"

namespace vexa::game
{

// The Home main view: the placeholder under which the Home screens are shown.
class ViewController : public GameView
{
};

}  // namespace vexa::game
