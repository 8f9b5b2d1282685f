#pragma once

#include "home/shell/HomeSignals.h"
#include "home/team/commands/LatestRequestCommand.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstddef>
#include <cstdint>

namespace vexa::game::home::team
{

// Fetches a team's profile: the team, its box, its week's donations and its members (at most MaxMembers).
class GetTeamInfoCommand : public LatestRequestCommand<std::uint32_t>
{
public:
    static constexpr std::size_t MaxMembers = 200;

    vexa::platform::Payload<std::uint32_t> TeamId{this};
    vexa::platform::Inject<shell::DeliverTeamInfoSignal> DeliverTeamInfoSignal{this};

protected:
    std::uint32_t PayloadKey() const override { return *TeamId; }
    void CallFor(std::uint32_t teamId) override;
    void Deliver(const EntityList& entities, std::uint32_t teamId) override;
    SendingSlot& Sending() const override { return SendingTeam; }

private:
    static inline SendingSlot SendingTeam;
};

}  // namespace vexa::game::home::team
