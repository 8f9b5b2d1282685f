#pragma once

#include "data/services/IFacebookService.h"
#include "data/api/RemoteCommand.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::linking
{

// Sends the social network's e-mail address of the player, when the profile gives one. No activity
// indicator: the player did not ask for it.
class SetFacebookEmailCommand final : public RemoteCommand
{
public:
    vexa::platform::Inject<IFacebookService> FacebookService{this};

    void Execute() override;

private:
    void OnProfile(const nlohmann::json& profile);
};

}  // namespace vexa::game::linking
