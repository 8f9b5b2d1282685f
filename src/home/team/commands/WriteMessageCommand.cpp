/*
 * Sends one chat message at a time, even across command instances. The first command sends its own
 * text and becomes the shared sender; a later one that finds it still retained adds its text to
 * that sender's queue and ends without a call. Each answer, good or bad, makes the sender take the
 * next text from its queue, so a failed message doesn't hold up those behind it.
 */
#include "home/team/commands/WriteMessageCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/TeamRows.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "home/team/commands/TeamTextRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void WriteMessageCommand::Execute()
{
    // Without a configuration row the limit is 0, so the message is cleaned but not cut.
    const auto config = RowOf<TeamConfigEntity>(GameDataModel);
    const std::string message =
        TeamTextRules::Clean(*Message, config != nullptr ? config->max_team_stream_message_length : 0);
    // A text of control characters alone ends here, before it could take the sender's place or a
    // place in the queue.
    if (message.empty()) return;
    // A command that was aborted is no longer retained: its waiting messages went with the restart.
    if (const auto sending = Sending.lock();
        sending != nullptr && sending.get() != this && sending->IsRetained())
    {
        sending->_waiting.push_back(message);
        return;
    }
    // Set before the call so that later commands can find this one. The pointer is weak and
    // doesn't keep the command alive.
    Sending = SharedFromThis<WriteMessageCommand>();
    Send(message);
}

void WriteMessageCommand::Send(const std::string& message)
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::Message)] = message;
    Call(ApiCalls::WriteMessage, parameters);
}

void WriteMessageCommand::OnCompleted(const EntityList& entities)
{
    RemoteCommand::OnCompleted(entities);
    SendNextWaiting();
}

void WriteMessageCommand::OnFailed(const EntityList* entities)
{
    RemoteCommand::OnFailed(entities);
    SendNextWaiting();
}

void WriteMessageCommand::SendNextWaiting()
{
    if (_waiting.empty()) return;
    // The reply handler holds this command through the call; calling again retains it anew.
    const std::string next = std::move(_waiting.front());
    _waiting.pop_front();
    Send(next);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::WriteMessageSignal, team::WriteMessageCommand>();
}
