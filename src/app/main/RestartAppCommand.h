#pragma once

#include "data/api/IRemoteService.h"
#include "data/ITickController.h"
#include "data/MainSignals.h"
#include "framework/views/ModalManagers.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"

#include <memory>

namespace vexa::game::main
{

// Starts the login over through the Login context; the process keeps running. Ignored while a login is
// under way, and recorded as ignored, so that the server commands waiting then fail their calls rather than
// drop them. A login that failed before the client got past it is not repeated on its own: the player is
// asked first (the connection-lost dialog), and the dialog's button restarts.
class RestartAppCommand : public vexa::platform::Command
{
public:
    vexa::platform::Inject<IRemoteService> RemoteService{this};
    vexa::platform::Inject<ITickController> TickController{this};
    vexa::platform::Inject<vexa::game::SwitchContextSignal> SwitchContextSignal{this};
    vexa::platform::Inject<vexa::game::RestartAppSignal> RestartAppSignal{this};
    // The socket service and the dialog manager are looked up when needed: a run without a socket has none
    // to close, one without dialogs restarts at once.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

    void Execute() override;

    // The connection-lost dialog whose retry button restarts the login, as asked for by the player.
    static void ShowRetryDialog(IDialogManager& dialogs, std::weak_ptr<vexa::game::RestartAppSignal> restart);

private:
    // False when no dialog can be shown.
    bool AskBeforeLoggingInAgain();
};

}  // namespace vexa::game::main
