#include "testserver/SocketRegistry.h"

#include "testserver/WebSocketSession.h"

namespace vexa::testserver
{

void SocketRegistry::Add(const std::shared_ptr<WebSocketSession>& session)
{
    Live();
    _sessions.push_back(session);
}

void SocketRegistry::SendToAll(const std::shared_ptr<const std::vector<std::uint8_t>>& bytes)
{
    for (const std::shared_ptr<WebSocketSession>& session : Live())
    {
        session->Send(bytes);
    }
}

void SocketRegistry::CloseAll()
{
    for (const std::shared_ptr<WebSocketSession>& session : Live())
    {
        session->Close();
    }
}

std::vector<std::shared_ptr<WebSocketSession>> SocketRegistry::Live()
{
    std::vector<std::shared_ptr<WebSocketSession>> live;
    std::vector<std::weak_ptr<WebSocketSession>> kept;
    for (const std::weak_ptr<WebSocketSession>& weak : _sessions)
    {
        if (std::shared_ptr<WebSocketSession> session = weak.lock(); session && session->TakesFrames())
        {
            live.push_back(session);
            kept.push_back(weak);
        }
    }
    _sessions = std::move(kept);
    return live;
}

}  // namespace vexa::testserver
