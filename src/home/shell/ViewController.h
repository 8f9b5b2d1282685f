#pragma once

#include "framework/views/GameView.h"

namespace vexa::game::home::shell
{

// The Home main view: the placeholder under which the Home screens are shown.
class ViewController : public GameView
{
};

}  // namespace vexa::game::home::shell
