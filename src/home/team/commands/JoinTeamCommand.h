#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/device/IAnalytics.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <string_view>

namespace vexa::game::home::team
{

// Joins an open team; the joined team arrives as the player's changed user row.
class JoinTeamCommand : public RemoteCommand
{
public:
    static constexpr std::string_view JoinTeamEvent = "join_team";

    vexa::platform::Payload<std::uint32_t> TeamId{this};
    vexa::platform::Inject<vexa::platform::IAnalytics> Analytics{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::team
