#pragma once

#include "framework/GameView.h"

namespace vexa::game
{

// The Home main screen, the first screen the player sees after the login.
class MainScreen : public GameView
{
};

}  // namespace vexa::game
