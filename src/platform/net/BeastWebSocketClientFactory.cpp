/*
 * Each Create call builds a separate client from the one stored dispatcher, which the clients
 * share, and a copy of the stored settings, which each client gets.
 */
#include "platform/net/BeastWebSocketClientFactory.h"

#include <utility>

#include "platform/net/BeastWebSocketClient.h"

namespace vexa::platform
{

BeastWebSocketClientFactory::BeastWebSocketClientFactory(IMainThreadDispatcher& dispatcher,
                                                         NetSettings settings)
    : _dispatcher(dispatcher)
    , _settings(std::move(settings))
{
}

std::shared_ptr<IWebSocketClient> BeastWebSocketClientFactory::Create()
{
    return std::make_shared<BeastWebSocketClient>(_dispatcher, _settings);
}

}  // namespace vexa::platform
