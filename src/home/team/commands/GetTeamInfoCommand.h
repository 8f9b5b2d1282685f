#pragma once

#include "data/api/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace vexa::game::home::team
{

// Fetches a team's profile: the team, its box, its week's donations and its members (at most MaxMembers).
// One team is asked for at a time: a team asked for while another waits is asked for once that one has
// answered (only the latest of several).
class GetTeamInfoCommand : public RemoteCommand
{
public:
    static constexpr std::size_t MaxMembers = 200;

    vexa::platform::Payload<std::uint32_t> TeamId{this};
    vexa::platform::Inject<shell::DeliverTeamInfoSignal> DeliverTeamInfoSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    void Send(std::uint32_t teamId);
    void SendNext();

    static inline std::weak_ptr<GetTeamInfoCommand> Sending;
    std::optional<std::uint32_t> _next;
};

}  // namespace vexa::game::home::team
