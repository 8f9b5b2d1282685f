#pragma once

#include "app/contexts/EnterContextCommand.h"

namespace vexa::game::home::shell
{

// Entering Home means the login is through.
class EnterHomeContextCommand : public contexts::EnterContextCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::home::shell
