#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::testserver
{

class WebSocketSession;

// The open sockets, for frames and closes the tests push. Used on the server thread only.
class SocketRegistry
{
public:
    void Add(const std::shared_ptr<WebSocketSession>& session);
    void SendToAll(const std::shared_ptr<const std::vector<std::uint8_t>>& bytes);
    void CloseAll();

private:
    std::vector<std::shared_ptr<WebSocketSession>> Live();

    std::vector<std::weak_ptr<WebSocketSession>> _sessions;
};

}  // namespace vexa::testserver
