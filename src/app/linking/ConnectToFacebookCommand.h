#pragma once

#include "data/api/GameCommand.h"
#include "data/stores/IEntityModel.h"
#include "data/services/IFacebookService.h"
#include "data/MainSignals.h"
#include "platform/ioc/Inject.h"

#include <string>

namespace vexa::game::linking
{

// Logs in to the social network and sends the link when the account is not linked yet; a failed login of
// a linked account removes the link.
class ConnectToFacebookCommand final : public GameCommand
{
public:
    vexa::platform::Inject<IFacebookService> FacebookService{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<vexa::game::SetFacebookIdSignal> SetFacebookIdSignal{this};

    void Execute() override;
    void Release() override;

private:
    void OnConnected(bool success, const std::string& userId);

    vexa::platform::SignalConnection _onConnected;
};

}  // namespace vexa::game::linking
