#include "home/team/leaderboard/TrophiesLeaderboardCommand.h"

#include "data/api/EntityParamKeys.h"

#include <string>

namespace vexa::game::home::team
{

void TrophiesLeaderboardCommand::Execute()
{
    // A command that was aborted is no longer retained: what waited for it went with the restart.
    if (const auto sending = Sending().lock();
        sending != nullptr && sending.get() != this && sending->IsRetained())
    {
        sending->_next = *Local;
        return;
    }
    Sending() = SharedFromThis<TrophiesLeaderboardCommand>();
    Send(*Local);
}

void TrophiesLeaderboardCommand::Send(bool local)
{
    _local = local;
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::Local)] = local;
    Call(Path(), parameters);
}

void TrophiesLeaderboardCommand::OnCompleted(const EntityList& entities)
{
    Deliver(entities, _local);
    RemoteCommand::OnCompleted(entities);
    SendNext();
}

void TrophiesLeaderboardCommand::OnFailed(const EntityList* entities)
{
    RemoteCommand::OnFailed(entities);
    SendNext();
}

void TrophiesLeaderboardCommand::SendNext()
{
    if (!_next) return;
    const bool next = *_next;
    _next.reset();
    Send(next);
}

}  // namespace vexa::game::home::team
