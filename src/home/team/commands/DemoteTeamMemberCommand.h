#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Lowers a team member by one role; a Member demoted leaves the team.
class DemoteTeamMemberCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> UserId{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
