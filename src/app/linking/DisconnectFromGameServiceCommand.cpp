#include "app/linking/DisconnectFromGameServiceCommand.h"

#include "data/MainValueObjects.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"

#include <memory>

namespace vexa::game::linking
{

void DisconnectFromGameServiceCommand::Execute()
{
    if (!GameServiceSignIn || !GameServiceSignIn->IsAvailable()) return;
    if (GameServiceSignIn->IsSignedIn()) GameServiceSignIn->SignOut();
    if (SetGameServicePlayerIdSignal)
        SetGameServicePlayerIdSignal->Dispatch(std::make_shared<SetGameServicePlayerIdVo>());
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Linking")
{
    declare.Fires<DisconnectFromGameServiceSignal, DisconnectFromGameServiceCommand>(
        vexa::platform::CommandOptions::CrossContext);
}

}  // namespace vexa::game::linking
