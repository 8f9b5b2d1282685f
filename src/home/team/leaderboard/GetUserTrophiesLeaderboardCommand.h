#pragma once

#include "home/shell/HomeSignals.h"
#include "home/team/leaderboard/TrophiesLeaderboardCommand.h"
#include "platform/ioc/Inject.h"

#include <string_view>

namespace vexa::game::home::team
{

// The players' trophies board, global or local, delivered in the server's order (an empty list when it has no
// rows).
class GetUserTrophiesLeaderboardCommand : public TrophiesLeaderboardCommand
{
public:
    vexa::platform::Inject<shell::DeliverUserTrophiesLeaderboardSignal> DeliverUserTrophiesLeaderboardSignal{
        this};

protected:
    std::string_view Path() const override;
    void Deliver(const EntityList& entities, bool local) override;
    SendingSlot& Sending() const override { return SendingBoard; }

private:
    static inline SendingSlot SendingBoard;
};

}  // namespace vexa::game::home::team
