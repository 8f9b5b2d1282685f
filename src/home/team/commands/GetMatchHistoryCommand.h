#pragma once

#include "data/api/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstddef>
#include <cstdint>

namespace vexa::game::home::team
{

// Fetches a player's last races (at most MaxRaces) and hands them on.
class GetMatchHistoryCommand : public RemoteCommand
{
public:
    static constexpr std::size_t MaxRaces = 50;

    vexa::platform::Payload<std::uint32_t> UserId{this};
    vexa::platform::Inject<shell::DeliverMatchHistorySignal> DeliverMatchHistorySignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::team
