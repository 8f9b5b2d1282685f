#pragma once

#include "data/api/RemoteCommand.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vexa::game::home::team
{

// Fetches a player's profile, hands it on and then asks for the player's race history. One profile is
// asked for at a time: a profile asked for while another waits is asked for once that one has answered
// (only the latest of several), and the superseded profile's history is not asked for.
class GetUserInfoCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> UserId{this};
    vexa::platform::Inject<shell::DeliverUserInfoSignal> DeliverUserInfoSignal{this};
    vexa::platform::Inject<shell::GetMatchHistorySignal> GetMatchHistorySignal{this};

    void Execute() override;

    // The profile the payload describes, as the profiles read it.
    static std::shared_ptr<shell::UserInfoVo> InfoOf(const EntityList& entities);

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    void Send(std::uint32_t userId);
    void SendNext();

    static inline std::weak_ptr<GetUserInfoCommand> Sending;
    std::uint32_t _userId = 0;
    std::optional<std::uint32_t> _next;
};

}  // namespace vexa::game::home::team
