#pragma once

#include "data/api/IRemoteService.h"

#include <optional>

namespace vexa::game
{
class TeamConfigEntity;
}

namespace vexa::game::home::shell
{
struct TeamCreationVo;
}

namespace vexa::game::home::team
{

// The request keys a team's creation and its edit share, in the order the server reads them: the name and
// the description cleaned and kept within the configured lengths, the region, the type, the minimum
// trophies as a number and the packed logo.
class TeamCreationParameters
{
public:
    // None when the trophy requirement is not a whole number: such a team is not sent at all. Without a
    // configuration the texts are only cleaned.
    static std::optional<CallParameters> Build(const shell::TeamCreationVo& vo,
                                               const TeamConfigEntity* config);
};

}  // namespace vexa::game::home::team
