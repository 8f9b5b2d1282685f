/*
 * Retain connects to the restart signal at most once at a time; Restore, or Release of a command
 * that is not clean, disconnects it, and a restart cancels before it releases.
 */
#include "data/api/GameCommand.h"

namespace vexa::game
{

void GameCommand::Retain()
{
    Command::Retain();
    if (RestartAppSignal && !_onRestart)
        _onRestart = RestartAppSignal->AddListener(this, &GameCommand::OnAbort);
}

void GameCommand::Release()
{
    if (!IsClean()) StopListening();
    Command::Release();
}

void GameCommand::Restore()
{
    StopListening();
    Command::Restore();
}

void GameCommand::OnAbort()
{
    Cancel();
    Release();
}

void GameCommand::StopListening() { _onRestart.Disconnect(); }

}  // namespace vexa::game
