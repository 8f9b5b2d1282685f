#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::race::logic
{

// Asks the opponent of a friendly race for a rematch; the answer comes later as a notification row.
class RequestRematchCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::race::logic
