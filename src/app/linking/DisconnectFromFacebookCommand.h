#pragma once

#include "data/GameCommand.h"
#include "data/IFacebookService.h"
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
