#pragma once

#include "data/api/RemoteCommand.h"
#include "data/services/IFacebookService.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Promise.h"

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::team
{

// Fetches the friends list: with the hashes of the social-network friends when the player is logged in
// there and may read them, else with none ("facebook_ids": null), which the server answers with the
// friends added in the game. Friends that cannot be read are asked for as if logged out.
class GetFriendListCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<shell::DeliverFriendListSignal> DeliverFriendListSignal{this};
    vexa::platform::Inject<IFacebookService> FacebookService{this};

    void Execute() override;
    void Release() override;

protected:
    void OnCompleted(const EntityList& entities) override;

private:
    void CallWith(const std::vector<std::string>* hashes);

    std::shared_ptr<vexa::platform::Promise<std::vector<std::string>>> _promise;
};

}  // namespace vexa::game::home::team
