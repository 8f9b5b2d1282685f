#pragma once

#include "data/api/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Fetches the weekly performance of every member of a team and hands the rows on in reply order.
class GetTeamMemberPerformanceCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> TeamId{this};
    vexa::platform::Inject<shell::TeamMemberPerformanceSignal> TeamMemberPerformanceSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::team
