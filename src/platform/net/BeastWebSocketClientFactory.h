#pragma once

#include "platform/core/IMainThreadDispatcher.h"
#include "platform/net/IWebSocketClientFactory.h"
#include "platform/net/NetSettings.h"

namespace vexa::platform
{

// Makes BeastWebSocketClients with one set of settings; the dispatcher must outlive every client made.
class BeastWebSocketClientFactory final : public IWebSocketClientFactory
{
public:
    BeastWebSocketClientFactory(IMainThreadDispatcher& dispatcher, NetSettings settings);

    std::shared_ptr<IWebSocketClient> Create() override;

private:
    IMainThreadDispatcher& _dispatcher;
    NetSettings _settings;
};

}  // namespace vexa::platform
