#pragma once

#include <memory>

#include "platform/net/IWebSocketClient.h"

namespace vexa::platform
{

// Makes one WebSocket client per connection, so that a connection that is replaced can finish closing on
// its own while the next one opens.
class IWebSocketClientFactory
{
public:
    virtual ~IWebSocketClientFactory() = default;

    // A new client, not yet connected.
    virtual std::shared_ptr<IWebSocketClient> Create() = 0;
};

}  // namespace vexa::platform
