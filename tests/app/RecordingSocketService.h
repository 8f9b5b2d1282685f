#pragma once

// The game socket as the contexts' tests see it: it notes connects and disconnects in the journal, counts
// the disconnects, keeps every frame sent, and a test raises its events.

#include "app/AppTestSupport.h"
#include "data/socket/ISocketService.h"

#include <cstdint>
#include <vector>

namespace vexa::game::testing
{

class RecordingSocketService final : public ISocketService
{
public:
    ConnectionEvent& OnClosed() override { return Closed; }
    ConnectionEvent& OnError() override { return Error; }
    ConnectionEvent& OnOpen() override { return Open; }
    UpdateEvent& OnUpdate() override { return Update; }
    std::int32_t Latency() const override { return LatencyMs; }
    void Connect() override { Journal::Add("socket Connect"); }
    void Disconnect() override
    {
        Journal::Add("socket Disconnect");
        ++Disconnects;
    }
    void Send(Bytes bytes) override { Sent.push_back(std::move(bytes)); }

    ConnectionEvent Closed;
    ConnectionEvent Error;
    ConnectionEvent Open;
    UpdateEvent Update;
    std::int32_t LatencyMs = 0;
    int Disconnects = 0;
    std::vector<Bytes> Sent;
};

}  // namespace vexa::game::testing
