#pragma once

#include "app/EnterContextCommand.h"

namespace vexa::game
{

// Entering Home means the login is through.
class EnterHomeContextCommand : public EnterContextCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game
