#include "app/main/LogClientErrorCommand.h"

#include "data/api/ApiCalls.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::main
{

void LogClientErrorCommand::Execute()
{
    _neverSent = false;
    _finished = false;
    const std::shared_ptr<LogClientErrorVo> vo = *Vo;
    if (vo == nullptr) return;
    BlockInput = false;
    CallParameters parameters = CallParameters::object();
    parameters["message"] = vo->Message;
    parameters["stack_trace"] = vo->Stacktrace;
    parameters["app_version"] = vo->AppVersion;
    parameters["unity_version"] = vo->EngineVersion;
    parameters["platform"] = vo->Platform;
    parameters["device_language"] = vo->DeviceLanguage;
    parameters["device_model"] = vo->DeviceModel;
    Call(ApiCalls::LogClientError, parameters);
    // Not retained: the call was not taken (another report holds the slot) or has ended already.
    if (!IsRetained() && !_finished) Finish(false);
}

void LogClientErrorCommand::OnFailed(const EntityList* entities)
{
    if (entities == nullptr) _neverSent = true;
    RemoteCommand::OnFailed(entities);
}

void LogClientErrorCommand::Release()
{
    // Every end of a posted call comes through here: the reply, a failure, an abort. The base may drop the
    // last reference to this command.
    const std::shared_ptr<LogClientErrorCommand> keep = SharedFromThis<LogClientErrorCommand>();
    RemoteCommand::Release();
    Finish(!_neverSent);
}

void LogClientErrorCommand::Finish(bool posted)
{
    if (_finished) return;
    _finished = true;
    const std::shared_ptr<LogClientErrorVo> vo = *Vo;
    if (vo == nullptr) return;
    // A copy: the listener may hand the report's callback on while it runs.
    const std::function<void(bool)> onEnded = vo->OnEnded;
    if (onEnded) onEnded(posted);
}

}  // namespace vexa::game::main

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using namespace vexa::game;
    declare.Fires<LogClientErrorSignal, main::LogClientErrorCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
