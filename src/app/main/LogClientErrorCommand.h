#pragma once

#include "data/api/LogClientErrorVo.h"
#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <memory>

namespace vexa::game::main
{

// Posts one client error report ("/general/logClientError") without the activity indicator. However it
// ends (answered, failed, aborted, never sent), the report's OnEnded hears it once.
class LogClientErrorCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::shared_ptr<LogClientErrorVo>> Vo{this};

    void Execute() override;
    void Release() override;

protected:
    void OnFailed(const EntityList* entities) override;

private:
    void Finish(bool posted);

    bool _neverSent = false;
    bool _finished = false;
};

}  // namespace vexa::game::main
