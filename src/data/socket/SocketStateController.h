#pragma once

#include "data/socket/ISocketService.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/SignalBase.h"

namespace vexa::game
{

// Answers the server's socket-state message for the whole run: a running race is confirmed with the
// client-ready message, any other state ends the race on the client (disconnect, back to Home, the
// connection-lost text). A socket error restarts the app.
class SocketStateController final : public vexa::platform::Injectable
{
public:
    vexa::platform::Inject<ISocketService> SocketService{this};
    vexa::platform::Inject<vexa::game::RestartAppSignal> RestartAppSignal{this};
    vexa::platform::Inject<vexa::game::SwitchContextSignal> SwitchContextSignal{this};
    vexa::platform::Inject<vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};

    // Subscribes to the socket's open, close, error and update events, in this order.
    void PostConstruct() override;

    SocketState CurrentState() const { return _currentState; }

private:
    void OnSocketOpen();
    void OnSocketClosed();
    void OnSocketError();
    void OnSocketUpdate(const SocketFrame& frame);

    SocketState _currentState = SocketState::None;
    vexa::platform::SignalConnection _openConnection;
    vexa::platform::SignalConnection _closedConnection;
    vexa::platform::SignalConnection _errorConnection;
    vexa::platform::SignalConnection _updateConnection;
};

}  // namespace vexa::game
