/*
 * Reports the opened inbox to the server and, on completion, marks the account's messages and
 * signals the change.
 */
#include "home/team/commands/InboxOpenedCommand.h"

#include "data/api/ApiCalls.h"
#include "data/rows/AccountRows.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void InboxOpenedCommand::Execute() { Call(ApiCalls::OpenedInbox); }

void InboxOpenedCommand::OnCompleted(const EntityList& entities)
{
    for (const auto& message : RowsOf<MessageEntity>(AccountModel)) message->opened = true;
    // The flags are set before this dispatch, so that a listener that counts unopened messages
    // finds them already marked.
    if (InboxNotificationSignal) InboxNotificationSignal->Dispatch();
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::InboxOpenedSignal, team::InboxOpenedCommand>();
}
