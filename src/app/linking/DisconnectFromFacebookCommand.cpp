#include "app/linking/DisconnectFromFacebookCommand.h"

#include "data/MainValueObjects.h"
#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"

#include <memory>

namespace vexa::game::linking
{

void DisconnectFromFacebookCommand::Execute()
{
    if (!FacebookService)
    {
        NLog::LogError("The social network cannot be disconnected: no social-network service is bound.");
        return;
    }
    Retain();
    _onDisconnected =
        FacebookService->OnDisconnected().AddListener(WhileAlive(this, [this] { OnDisconnected(); }));
    // Shown before the logout: a logout that is over at once answers inside Disconnect, and must find
    // the indicator to hide.
    if (ShowActivityIndicatorSignal) ShowActivityIndicatorSignal->Dispatch(true);
    _indicatorShown = true;
    FacebookService->Disconnect();
}

void DisconnectFromFacebookCommand::OnDisconnected()
{
    if (!IsRetained()) return;
    if (ShowActivityIndicatorSignal) ShowActivityIndicatorSignal->Dispatch(false);
    _indicatorShown = false;
    if (SetFacebookIdSignal) SetFacebookIdSignal->Dispatch(std::make_shared<SetGameServicePlayerIdVo>());
    Release();
}

void DisconnectFromFacebookCommand::Release()
{
    _onDisconnected.Disconnect();
    // Ended by a restart while waiting: the indicator goes with it.
    if (_indicatorShown && ShowActivityIndicatorSignal) ShowActivityIndicatorSignal->Dispatch(false);
    _indicatorShown = false;
    GameCommand::Release();
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Linking")
{
    declare.Fires<DisconnectFromFacebookSignal, DisconnectFromFacebookCommand>(
        vexa::platform::CommandOptions::CrossContext);
}

}  // namespace vexa::game::linking
