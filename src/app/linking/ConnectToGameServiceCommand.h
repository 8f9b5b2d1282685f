#pragma once

#include "data/api/GameCommand.h"
#include "data/MainSignals.h"
#include "platform/device/IGameServiceSignIn.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::linking
{

// Signs in to the game service when needed and sends the link of the signed-in player.
class ConnectToGameServiceCommand final : public GameCommand
{
public:
    vexa::platform::Inject<vexa::platform::IGameServiceSignIn> GameServiceSignIn{this};
    vexa::platform::Inject<vexa::game::SetGameServicePlayerIdSignal> SetGameServicePlayerIdSignal{this};

    void Execute() override;
    void Release() override;

private:
    void OnStatus(const vexa::platform::GameServiceStatusEvent& statusEvent);
    void SendLink(const vexa::platform::GameServicePlayer& player);

    vexa::platform::IGameServiceSignIn::ListenerId _listener = 0;
    bool _listening = false;
};

}  // namespace vexa::game::linking
