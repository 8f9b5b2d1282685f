#pragma once

#include "data/api/GameCommand.h"
#include "data/services/IFacebookService.h"
#include "data/MainSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::linking
{

// Logs out of the social network, then removes the link, with the activity indicator shown meanwhile.
class DisconnectFromFacebookCommand final : public GameCommand
{
public:
    vexa::platform::Inject<IFacebookService> FacebookService{this};
    vexa::platform::Inject<vexa::game::ShowActivityIndicatorSignal> ShowActivityIndicatorSignal{this};
    vexa::platform::Inject<vexa::game::SetFacebookIdSignal> SetFacebookIdSignal{this};

    void Execute() override;
    void Release() override;

private:
    void OnDisconnected();

    vexa::platform::SignalConnection _onDisconnected;
    bool _indicatorShown = false;
};

}  // namespace vexa::game::linking
