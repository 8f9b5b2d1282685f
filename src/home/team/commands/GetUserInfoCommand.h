#pragma once

#include "home/shell/HomeSignals.h"
#include "home/team/commands/LatestRequestCommand.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::team
{

// Fetches a player's profile, hands it on and then asks for the player's race history, unless a later
// profile waits: the superseded profile's history is not asked for.
class GetUserInfoCommand : public LatestRequestCommand<std::uint32_t>
{
public:
    vexa::platform::Payload<std::uint32_t> UserId{this};
    vexa::platform::Inject<shell::DeliverUserInfoSignal> DeliverUserInfoSignal{this};
    vexa::platform::Inject<shell::GetMatchHistorySignal> GetMatchHistorySignal{this};

    // The profile the payload describes, as the profiles read it.
    static std::shared_ptr<shell::UserInfoVo> InfoOf(const EntityList& entities);

protected:
    std::uint32_t PayloadKey() const override { return *UserId; }
    void CallFor(std::uint32_t userId) override;
    void Deliver(const EntityList& entities, std::uint32_t userId) override;
    SendingSlot& Sending() const override { return SendingProfile; }

private:
    static inline SendingSlot SendingProfile;
};

}  // namespace vexa::game::home::team
