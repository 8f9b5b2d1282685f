#pragma once

#include "data/rows/EntityList.h"
#include "data/api/IRemoteService.h"
#include "data/MainSignals.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{

// Base of every command that calls the game API. A call shows the activity indicator (BlockInput) and takes
// its class's exclusive slot (IsExclusive), so a second command of the class is dropped while the first
// waits; a subclass clears either flag in Execute before it calls. The command stays alive until its reply
// has been handled, or until a restart, maintenance or outdated-client signal aborts it. A restart that the
// restart command ignored (a login is under way) aborts nothing: the waiting call fails instead, since no
// one else would move the player on. A subclass that overrides OnCompleted or OnFailed calls the base at its
// end: the base is what ends the call.
//
// Every command gives back only what it holds: a callback that arrives after its command was aborted does
// nothing, so it can neither drive the shared indicator count below zero nor free a slot that a newer command
// of the class now holds.
class RemoteCommand : public vexa::platform::Command
{
public:
    // Class names of the commands that hold their class's exclusive slot; process-wide.
    static inline std::vector<std::string> ConcurrentRequests;
    // Calls that hold the activity indicator; process-wide.
    static inline std::int32_t NumOfCalls = 0;

    bool BlockInput = true;
    bool IsExclusive = true;

    vexa::platform::Inject<vexa::game::OutdatedClientSignal> OutdatedClientSignal{this};
    vexa::platform::Inject<vexa::game::RestartAppSignal> RestartAppSignal{this};
    vexa::platform::Inject<vexa::game::TriggerMaintenanceSignal> TriggerMaintenanceSignal{this};
    vexa::platform::Inject<vexa::game::ShowActivityIndicatorSignal> ShowActivityIndicatorSignal{this};
    vexa::platform::Inject<IRemoteService> RemoteService{this};

    void PostConstruct() override;
    void Release() override;
    void Restore() override;

    static void ResetForTests();
    // Counts the aborts that reset NumOfCalls: a show taken in an earlier count was taken back by its abort.
    static std::uint64_t CurrentAbortEpoch() { return AbortEpoch; }

protected:
    // Posts the request, unless another command of this class holds the exclusive slot: then nothing is
    // posted and no callback comes. Parameters are null for a call without any.
    void Call(std::string_view path, const CallParameters& parameters = nullptr);

    // The payload rows of a successful reply.
    virtual void OnCompleted(const EntityList& entities);
    // The payload rows of a refused call, an empty list for a failed request, or null when the request was
    // never sent.
    virtual void OnFailed(const EntityList* entities);

    // The shared indicator count, as it is: a hide with nothing shown leaves it below zero and hides again,
    // and the next show brings it back. Commands call these only for what they hold.
    void ShowActivity();
    void HideActivity();

private:
    bool StartExclusive();
    void EndExclusive();
    void EndCall();
    // Takes the call out of the live ones; false when it was aborted or has already been answered.
    bool TakeLiveCall(std::uint64_t call);
    // Gives back the indicator shows and the slot this command still holds.
    void GiveBackHolds();
    // A restart aborts like the other signals, unless the restart command ignored it: then the waiting
    // calls fail.
    void OnRestart();
    void OnAbort();
    void ListenToAborts();
    void StopListeningToAborts();

    // Every abort starts a new epoch; what a command took in an earlier one was taken back by that abort.
    static inline std::uint64_t AbortEpoch = 0;

    std::vector<std::uint64_t> _liveCalls;
    std::uint64_t _lastCall = 0;
    std::uint64_t _epoch = 0;
    // Indicator shows not yet hidden, and whether this command holds its class's slot.
    std::int32_t _indicatorHolds = 0;
    bool _holdsSlot = false;
    vexa::platform::SignalConnection _onOutdatedClient;
    vexa::platform::SignalConnection _onRestartApp;
    vexa::platform::SignalConnection _onTriggerMaintenance;
};

}  // namespace vexa::game
