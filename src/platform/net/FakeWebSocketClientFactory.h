#pragma once

#include <memory>
#include <vector>

#include "platform/net/FakeWebSocketClient.h"
#include "platform/net/IWebSocketClientFactory.h"

namespace vexa::platform
{

// Makes FakeWebSocketClients and keeps each one, in the order made, for the test to drive.
class FakeWebSocketClientFactory final : public IWebSocketClientFactory
{
public:
    std::shared_ptr<IWebSocketClient> Create() override
    {
        _clients.push_back(std::make_shared<FakeWebSocketClient>());
        return _clients.back();
    }

    const std::vector<std::shared_ptr<FakeWebSocketClient>>& Clients() const { return _clients; }
    // The latest client made; null before the first.
    FakeWebSocketClient* Last() const { return _clients.empty() ? nullptr : _clients.back().get(); }

private:
    std::vector<std::shared_ptr<FakeWebSocketClient>> _clients;
};

}  // namespace vexa::platform
