#pragma once

#include "framework/GameView.h"

namespace vexa::game::home::shell
{

// The Home main screen, the first screen the player sees after the login.
class MainScreen : public GameView
{
};

}  // namespace vexa::game::home::shell
