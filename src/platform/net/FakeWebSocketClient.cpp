/*
 * Each method passes its arguments straight to the matching event, on the caller's own stack, and
 * does nothing when that event is unset, because calling an empty std::function throws
 * std::bad_function_call.
 */
#include "platform/net/FakeWebSocketClient.h"

namespace vexa::platform
{

void FakeWebSocketClient::RaiseOpen()
{
    if (OnOpen) OnOpen();
}

void FakeWebSocketClient::RaiseClosed(std::uint16_t code, const std::string& reason)
{
    if (OnClosed) OnClosed(code, reason);
}

void FakeWebSocketClient::RaiseError(const std::string& description)
{
    if (OnError) OnError(description);
}

void FakeWebSocketClient::RaiseErrorDescription(const WebSocketErrorDescription& error)
{
    if (OnErrorDescription) OnErrorDescription(error);
}

void FakeWebSocketClient::RaiseMessage(const Bytes& bytes)
{
    if (OnMessage) OnMessage(bytes);
}

}  // namespace vexa::platform
