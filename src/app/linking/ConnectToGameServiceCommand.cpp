/*
 * Links the account to the game-service player. A player who is signed in already is sent at once;
 * otherwise the command retains itself, listens for status events and starts the sign-in. OnStatus
 * passes over plain progress reports, sends the link on success and releases the command on every
 * other event, and Release takes the listener off again.
 */
#include "app/linking/ConnectToGameServiceCommand.h"

#include "data/MainValueObjects.h"
#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"

#include <memory>

namespace vexa::game::linking
{

void ConnectToGameServiceCommand::Execute()
{
    if (!GameServiceSignIn || !GameServiceSignIn->IsAvailable()) return;
    if (GameServiceSignIn->IsSignedIn())
    {
        if (const auto player = GameServiceSignIn->LocalPlayer()) SendLink(*player);
        return;
    }
    Retain();
    // Added before SignIn, so that a status reported during that call is not missed.
    _listener = GameServiceSignIn->AddStatusListener(
        WhileAlive(this, [this](const vexa::platform::GameServiceStatusEvent& event) { OnStatus(event); }));
    _listening = true;
    GameServiceSignIn->SignIn();
}

void ConnectToGameServiceCommand::OnStatus(const vexa::platform::GameServiceStatusEvent& statusEvent)
{
    using vexa::platform::GameServiceStatus;
    if (!IsRetained()) return;
    // The platform reports that it is working on the sign-in before the answer itself.
    if (statusEvent.Status == GameServiceStatus::Authenticating && statusEvent.Error.empty()) return;
    // The error is tested before the status: an Authenticating event with an error text is logged
    // and ends the command, and a status other than Authenticated ends it without a link.
    if (!statusEvent.Error.empty())
        NLog::LogError("Connect to game service failed >> " + statusEvent.Error);
    else if (statusEvent.Status == GameServiceStatus::Authenticated && statusEvent.Player)
        SendLink(*statusEvent.Player);
    Release();
}

void ConnectToGameServiceCommand::SendLink(const vexa::platform::GameServicePlayer& player)
{
    if (!SetGameServicePlayerIdSignal) return;
    auto link = std::make_shared<SetGameServicePlayerIdVo>();
    link->PlayerId = player.Id;
    link->DisplayName = player.Alias;
    SetGameServicePlayerIdSignal->Dispatch(link);
}

void ConnectToGameServiceCommand::Release()
{
    // The flag keeps a release without a listener, or a repeated one, from removing a listener
    // that is not there.
    if (_listening && GameServiceSignIn) GameServiceSignIn->RemoveStatusListener(_listener);
    _listening = false;
    GameCommand::Release();
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Linking")
{
    declare.Fires<ConnectToGameServiceSignal, ConnectToGameServiceCommand>(
        vexa::platform::CommandOptions::CrossContext);
}

}  // namespace vexa::game::linking
