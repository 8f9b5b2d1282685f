#pragma once

#include "home/shell/MainScreen.h"
#include "data/MainSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace vexa::game::home::shell
{

// Hides the loading overlay, up since start-up or the last context switch, once the main screen is there.
class MainScreenMediator : public vexa::platform::Mediator<MainScreen>
{
public:
    vexa::platform::Inject<::vexa::game::ShowLoadingOverlaySignal> ShowLoadingOverlaySignal{this};

    void OnRegister() override;
};

}  // namespace vexa::game::home::shell
