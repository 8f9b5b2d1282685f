/*
 * Follows the socket's events and keeps the last state the server reported. PostConstruct hooks
 * the four handlers up; from then on a socket-state frame is either answered or ends the
 * connection, while a close or an error puts the state back to None.
 */
#include "data/socket/SocketStateController.h"

#include "data/socket/SocketFrame.h"
#include "data/socket/SocketMessageWriter.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"

#include <string>

namespace vexa::game
{
namespace
{
std::string StateName(SocketState state)
{
    switch (state)
    {
        case SocketState::None: return "None";
        case SocketState::Matchmaking: return "Matchmaking";
        case SocketState::Race: return "Race";
    }
    // Reached for a number without an enumerator, since the state is cast from the wire unchecked;
    // 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(state));
}
}  // namespace

void SocketStateController::PostConstruct()
{
    // Without a service nothing is subscribed, so the handlers, which use the service without a
    // check, are not called by it.
    if (!SocketService)
    {
        NLog::LogError("SocketStateController: no socket service is bound");
        return;
    }
    _openConnection = SocketService->OnOpen().AddListener(this, &SocketStateController::OnSocketOpen);
    _closedConnection = SocketService->OnClosed().AddListener(this, &SocketStateController::OnSocketClosed);
    _errorConnection = SocketService->OnError().AddListener(this, &SocketStateController::OnSocketError);
    _updateConnection = SocketService->OnUpdate().AddListener(this, &SocketStateController::OnSocketUpdate);
}

void SocketStateController::OnSocketOpen()
{
    // Only reports a state left over from an earlier connection; it is not reset here.
    if (_currentState != SocketState::None)
        NLog::LogError("Socket open. current state: " + StateName(_currentState));
}

void SocketStateController::OnSocketClosed() { _currentState = SocketState::None; }

void SocketStateController::OnSocketError()
{
    // Reset before the restart signal, so its listeners already see None.
    _currentState = SocketState::None;
    if (RestartAppSignal) RestartAppSignal->Dispatch();
}

void SocketStateController::OnSocketUpdate(const SocketFrame& frame)
{
    // The update event carries frames of every known type; the others are left to other listeners.
    if (frame.Type() != SocketMessageType::SocketState) return;
    // A socket-state frame that does not fit its message leaves through the socket's own logging.
    const auto message = frame.Decode<SocketStateVo>();
    const auto state = static_cast<SocketState>(message.state);
    if (state == SocketState::Race)
    {
        SocketService->Send(
            SocketMessageWriter::Write(static_cast<std::int32_t>(SocketMessageType::SocketClientReady)));
    }
    else
    {
        // Taken for every state but Race, including None and numbers without an enumerator.
        SocketService->Disconnect();
        if (SwitchContextSignal) SwitchContextSignal->Dispatch(Scenes::Home);
        if (ShowFloatingInfoSignal)
            ShowFloatingInfoSignal->Dispatch(Translator::GetTranslation("text_connection_lost"));
    }
    // Set last: a frame that fails to decode leaves the old state in place, and a close event
    // raised inside Disconnect is followed by the state received.
    _currentState = state;
}

}  // namespace vexa::game
