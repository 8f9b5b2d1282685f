#pragma once

#include "data/api/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstddef>
#include <cstdint>

namespace vexa::game::home::team
{

// Fetches a team's profile: the team, its box, its week's donations and its members (at most MaxMembers).
class GetTeamInfoCommand : public RemoteCommand
{
public:
    static constexpr std::size_t MaxMembers = 200;

    vexa::platform::Payload<std::uint32_t> TeamId{this};
    vexa::platform::Inject<shell::DeliverTeamInfoSignal> DeliverTeamInfoSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::team
