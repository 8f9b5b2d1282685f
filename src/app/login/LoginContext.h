#pragma once

#include "platform/ioc/Context.h"

namespace vexa::game::login
{

// The context of the Login scene. It has no screen of its own: the loading overlay of Main stays up while
// the player is logged in.
class LoginContext : public vexa::platform::Context
{
public:
    using Context::Context;

protected:
    void MapBindings() override;
    void Launch() override;
};

}  // namespace vexa::game::login
