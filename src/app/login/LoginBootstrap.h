#pragma once

#include "platform/ioc/ContextView.h"

namespace vexa::game::login
{

// The root component of the Login scene: starts the Login context.
class LoginBootstrap : public vexa::platform::ContextView
{
protected:
    void Start() override;
};

}  // namespace vexa::game::login
