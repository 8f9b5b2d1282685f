#pragma once

#include "framework/localisation/DateTime.h"

namespace vexa::game
{

// The server clock: the device's UTC time plus the offset learnt from the last reply.
class IServerModel
{
public:
    virtual ~IServerModel() = default;
    virtual TimeSpan ServerSyncOffset() const = 0;
    virtual void SetServerSyncOffset(TimeSpan offset) = 0;
    virtual void Update(DateTime serverTime) = 0;
    virtual DateTime GetTime() const = 0;
};

class ServerModel final : public IServerModel
{
public:
    TimeSpan ServerSyncOffset() const override { return _offset; }
    void SetServerSyncOffset(TimeSpan offset) override { _offset = offset; }
    // The difference of the two clock values as they are: the server is expected to send UTC.
    void Update(DateTime serverTime) override { _offset = serverTime - SystemClock::UtcNow(); }
    DateTime GetTime() const override { return SystemClock::UtcNow() + _offset; }

private:
    TimeSpan _offset;
};

}  // namespace vexa::game
