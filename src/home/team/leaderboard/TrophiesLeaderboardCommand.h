#pragma once

#include "home/team/commands/LatestRequestCommand.h"
#include "platform/ioc/Payload.h"

#include <string_view>

namespace vexa::game::home::team
{

// Fetches one trophies board, global or local, and hands it on with the region it answers. The players' and
// the teams' boards each keep their own latest request: a quick switch of region ends on the region chosen
// last.
class TrophiesLeaderboardCommand : public LatestRequestCommand<bool>
{
public:
    vexa::platform::Payload<bool> Local{this};

protected:
    virtual std::string_view Path() const = 0;

    bool PayloadKey() const override { return *Local; }
    void CallFor(bool local) override;
};

}  // namespace vexa::game::home::team
