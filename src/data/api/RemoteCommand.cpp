#include "data/api/RemoteCommand.h"

#include "data/ApplicationState.h"
#include "framework/NLog.h"

#include <algorithm>
#include <memory>

namespace vexa::game
{

void RemoteCommand::PostConstruct()
{
    BlockInput = true;
    IsExclusive = true;
    ListenToAborts();
}

void RemoteCommand::ResetForTests()
{
    ConcurrentRequests.clear();
    NumOfCalls = 0;
    ++AbortEpoch;
}

void RemoteCommand::Call(std::string_view path, const CallParameters& parameters)
{
    // The command keeps itself alive until its reply (Retain below); the callbacks only find it.
    const std::weak_ptr<RemoteCommand> self = SharedFromThis<RemoteCommand>();
    if (self.expired())
    {
        NLog::LogErrorFormat("{0} called {1} without being owned by its binder.", std::string(ClassName()),
                             std::string(path));
        return;
    }
    if (_epoch != AbortEpoch)
    {
        // Whatever is left from before an abort was taken back by it.
        _liveCalls.clear();
        _indicatorHolds = 0;
        _holdsSlot = false;
        _epoch = AbortEpoch;
    }
    if (IsExclusive && !StartExclusive()) return;
    // A pooled command came off the abort signals when it was restored.
    ListenToAborts();
    if (BlockInput && !IsClean())
    {
        ShowActivity();
        ++_indicatorHolds;
    }
    const std::uint64_t call = ++_lastCall;
    _liveCalls.push_back(call);
    // Alive until the reply, also when not exclusive: a pooled command restored before its reply would no
    // longer hide the indicator.
    Retain();
    if (!RemoteService)
    {
        NLog::LogErrorFormat("{0}: no remote service is bound.", std::string(ClassName()));
        if (TakeLiveCall(call)) OnFailed(nullptr);
        return;
    }
    RemoteService->Call(
        path,
        [self, call](const EntityList& entities) {
            if (auto command = self.lock(); command != nullptr && command->TakeLiveCall(call))
                command->OnCompleted(entities);
        },
        [self, call](const EntityList* entities) {
            if (auto command = self.lock(); command != nullptr && command->TakeLiveCall(call))
                command->OnFailed(entities);
        },
        parameters);
}

void RemoteCommand::OnCompleted(const EntityList&) { EndCall(); }

void RemoteCommand::OnFailed(const EntityList*) { EndCall(); }

void RemoteCommand::EndCall()
{
    if (_epoch == AbortEpoch && _indicatorHolds > 0)
    {
        --_indicatorHolds;
        HideActivity();
    }
    EndExclusive();
}

bool RemoteCommand::StartExclusive()
{
    const std::string name(ClassName());
    if (std::find(ConcurrentRequests.begin(), ConcurrentRequests.end(), name) != ConcurrentRequests.end())
        return false;
    ConcurrentRequests.push_back(name);
    _holdsSlot = true;
    Retain();
    return true;
}

void RemoteCommand::EndExclusive()
{
    if (_holdsSlot && _epoch == AbortEpoch)
    {
        const auto found = std::find(ConcurrentRequests.begin(), ConcurrentRequests.end(), ClassName());
        if (found != ConcurrentRequests.end()) ConcurrentRequests.erase(found);
    }
    _holdsSlot = false;
    if (IsRetained() && _liveCalls.empty()) Release();
}

void RemoteCommand::ShowActivity()
{
    if (IsClean()) return;
    if (NumOfCalls <= 0 && ShowActivityIndicatorSignal) ShowActivityIndicatorSignal->Dispatch(true);
    NumOfCalls += 1;
}

void RemoteCommand::HideActivity()
{
    if (IsClean()) return;
    NumOfCalls -= 1;
    if (NumOfCalls <= 0 && ShowActivityIndicatorSignal) ShowActivityIndicatorSignal->Dispatch(false);
}

bool RemoteCommand::TakeLiveCall(std::uint64_t call)
{
    if (_epoch != AbortEpoch) return false;
    const auto found = std::find(_liveCalls.begin(), _liveCalls.end(), call);
    if (found == _liveCalls.end()) return false;
    _liveCalls.erase(found);
    return true;
}

void RemoteCommand::GiveBackHolds()
{
    if (_epoch == AbortEpoch)
        while (_indicatorHolds > 0)
        {
            --_indicatorHolds;
            HideActivity();
        }
    _indicatorHolds = 0;
    if (_holdsSlot && _epoch == AbortEpoch)
    {
        const auto found = std::find(ConcurrentRequests.begin(), ConcurrentRequests.end(), ClassName());
        if (found != ConcurrentRequests.end()) ConcurrentRequests.erase(found);
    }
    _holdsSlot = false;
}

void RemoteCommand::OnRestart()
{
    if (!ApplicationState::RestartIgnored)
    {
        OnAbort();
        return;
    }
    // The restart command ignored this restart, as it does while a login is under way: nothing takes the
    // client over, so a waiting call fails instead of being dropped, and its requester can move the player
    // on. Every command gives back only its own holds; the shared count and slots are not reset.
    const std::shared_ptr<RemoteCommand> self = SharedFromThis<RemoteCommand>();
    if (self == nullptr) return;
    const std::vector<std::uint64_t> calls = _liveCalls;
    const EntityList noRows;
    for (const std::uint64_t call : calls)
        if (TakeLiveCall(call))
        {
            NLog::LogWarningFormat("{0}: a restart came while the login was under way; the call failed.",
                                   std::string(ClassName()));
            OnFailed(&noRows);
        }
    // Whatever else the command waits for ends as on any restart.
    if (IsRetained() && _liveCalls.empty()) Release();
}

void RemoteCommand::OnAbort()
{
    if (NumOfCalls > 0 && ShowActivityIndicatorSignal) ShowActivityIndicatorSignal->Dispatch(false);
    NumOfCalls = 0;
    ConcurrentRequests.clear();
    // Every call made so far is dead now, this command's and every other's.
    ++AbortEpoch;
    Release();
}

void RemoteCommand::Release()
{
    // A command ended before its reply gives back what it holds; its callbacks then do nothing.
    GiveBackHolds();
    _liveCalls.clear();
    if (!IsClean()) StopListeningToAborts();
    Command::Release();
}

void RemoteCommand::Restore()
{
    StopListeningToAborts();
    Command::Restore();
}

void RemoteCommand::ListenToAborts()
{
    // A command that listens already keeps its place among the listeners.
    if (OutdatedClientSignal && !_onOutdatedClient)
        _onOutdatedClient = OutdatedClientSignal->AddListener(this, &RemoteCommand::OnAbort);
    if (RestartAppSignal && !_onRestartApp)
        _onRestartApp = RestartAppSignal->AddListener(this, &RemoteCommand::OnRestart);
    if (TriggerMaintenanceSignal && !_onTriggerMaintenance)
        _onTriggerMaintenance = TriggerMaintenanceSignal->AddListener(this, &RemoteCommand::OnAbort);
}

void RemoteCommand::StopListeningToAborts()
{
    _onOutdatedClient.Disconnect();
    _onRestartApp.Disconnect();
    _onTriggerMaintenance.Disconnect();
}

}  // namespace vexa::game
