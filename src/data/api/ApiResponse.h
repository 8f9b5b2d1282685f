#pragma once

#include "data/rows/EntityList.h"
#include "data/api/IRemoteService.h"
#include "data/MainSignals.h"
#include "data/stores/ServerModel.h"
#include "platform/device/IProtectedStorage.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <simdjson.h>

#include <string>
#include <string_view>

namespace vexa::game
{

// How a reply ended for its requester.
enum class ReplyOutcome
{
    // The success callback ran.
    Completed,
    // The failure callback ran with the payload rows.
    Failed,
    // A restart, maintenance or outdated-client signal took over; no callback ran.
    TakenOver,
    // The body was not a reply: the failure callback ran with an empty list and an error was logged. The
    // caller owes the connection-lost handling.
    Malformed,
    // The handler had already ended; nothing happened.
    Ignored,
};

// The handler of one API request: reads a status-200 reply and makes it take effect in a fixed order
// (server clock, payload rows, server exceptions, notification rows, then the requester's callback), or
// reports a failed request. It is one-shot: after its first Receive or Fail it does nothing.
class ApiResponse : public vexa::platform::Injectable
{
public:
    // The key of the login token in the protected storage.
    static constexpr std::string_view LoginTokenKey = "ltok";

    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<vexa::game::HandleNotificationSignal> HandleNotificationSignal{this};
    vexa::platform::Inject<vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};
    vexa::platform::Inject<vexa::game::RestartAppSignal> RestartAppSignal{this};
    vexa::platform::Inject<vexa::game::TriggerMaintenanceSignal> TriggerMaintenanceSignal{this};
    // Heard only while the reply takes effect: like the other two, it takes the call over.
    vexa::platform::Inject<vexa::game::OutdatedClientSignal> OutdatedClientSignal{this};
    vexa::platform::Inject<vexa::platform::IProtectedStorage> ProtectedStorage{this};

    ApiResponse& SetCallbacks(CallCompleted onCallComplete, CallFailed onCallFailed);
    // The path of the request, for log lines.
    ApiResponse& SetCommand(std::string_view command);

    // Handles the body of a status-200 reply. `bufferCapacity` is the size of the buffer that holds the body
    // from its first byte, when known: a buffer with room for the parser's padding after the body is read in
    // place, any other body is copied first.
    ReplyOutcome Receive(std::string_view body, std::size_t bufferCapacity = 0);
    // The request failed: the failure callback gets the given rows, or an empty list when none are given.
    void Fail(const EntityList* resultEntities);
    bool HasEnded() const { return _ended; }

    // The rows of a table map (the value of "payload" or "notification") in reply order.
    static EntityList ParsePayloadForEntities(simdjson::dom::object tables);
    // Frees what the shared reply parser keeps between replies; the next reply allocates it again.
    static void ReleaseParserMemory();

private:
    struct Reading;

    class TakeOverWatch;

    ReplyOutcome Apply(const Reading& reading);
    ReplyOutcome FailMalformed(std::string_view problem);

    CallCompleted _onCallComplete;
    CallFailed _onCallFailed;
    std::string _command;
    bool _ended = false;
};

}  // namespace vexa::game
