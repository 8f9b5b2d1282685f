#include "data/api/ApiResponse.h"

#include "data/rows/AccountRows.h"
#include "data/ApplicationState.h"
#include "data/rows/EntityRowReader.h"
#include "data/rows/EntityTypeMapper.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace vexa::game
{
namespace
{
// Between replies the shared parser keeps buffers for a document of this size at most, so one very large
// reply does not hold its memory for the rest of the run. A login reply fits.
constexpr std::size_t MaxKeptDocumentCapacity = 2 * 1024 * 1024;

std::unique_ptr<simdjson::dom::parser>& SharedParser()
{
    thread_local std::unique_ptr<simdjson::dom::parser> parser;
    return parser;
}

bool& SharedParserInUse()
{
    thread_local bool inUse = false;
    return inUse;
}

// One parser serves every reply, so its buffers are allocated once. A reply read while another is being
// read (a listener that completes a request synchronously) gets a parser of its own.
class ParserLease
{
public:
    ParserLease()
    {
        if (SharedParserInUse())
        {
            _own = std::make_unique<simdjson::dom::parser>();
            return;
        }
        SharedParserInUse() = true;
        if (SharedParser() == nullptr) SharedParser() = std::make_unique<simdjson::dom::parser>();
    }
    ~ParserLease()
    {
        if (_own != nullptr) return;
        SharedParserInUse() = false;
        if (SharedParser()->capacity() > MaxKeptDocumentCapacity) SharedParser().reset();
    }
    ParserLease(const ParserLease&) = delete;
    ParserLease& operator=(const ParserLease&) = delete;

    simdjson::dom::parser& Parser() { return _own != nullptr ? *_own : *SharedParser(); }

private:
    std::unique_ptr<simdjson::dom::parser> _own;
};

// A table the client reads must be an object holding a "rows" array; tables it does not read may hold
// anything. A table map that is not an object at all is read as absent.
std::string CheckTables(simdjson::dom::object reply, std::string_view key)
{
    simdjson::dom::object tables;
    if (reply[key].get_object().get(tables) != simdjson::SUCCESS) return {};
    for (auto table : tables)
    {
        if (EntityTypeMapper::GetEntityTypeByName(table.key) == nullptr) continue;
        simdjson::dom::object tableObject;
        if (table.value.get_object().get(tableObject) != simdjson::SUCCESS)
            return "a table of \"" + std::string(key) + "\" is not an object";
        simdjson::dom::array rows;
        if (tableObject["rows"].get_array().get(rows) != simdjson::SUCCESS)
            return "a table of \"" + std::string(key) + "\" has no \"rows\" array";
    }
    return {};
}

bool HasMember(simdjson::dom::object object, std::string_view key)
{
    return object[key].error() == simdjson::SUCCESS;
}

// Codes of the login exception that mean the stored token is no good.
bool InvalidatesLoginToken(std::int32_t code)
{
    return code == static_cast<std::int32_t>(LoginExceptionCodes::InvalidLoginToken) ||
           code == static_cast<std::int32_t>(LoginExceptionCodes::LoginTokenExpired);
}
}  // namespace

// Everything a reply says, read before any of it takes effect: once a signal has been dispatched the parsed
// document may be gone.
struct ApiResponse::Reading
{
    bool Success = false;
    std::optional<DateTime> ServerTime;
    EntityList Result;
    std::shared_ptr<PreconditionExceptionEntity> Precondition;
    std::shared_ptr<LoginExceptionEntity> LoginException;
    bool HasNotifications = false;
    EntityList Notifications;
};

// Notes a restart, maintenance or outdated-client signal while the reply takes effect; any of them ends the
// call without a callback.
class ApiResponse::TakeOverWatch
{
public:
    explicit TakeOverWatch(ApiResponse& owner)
    {
        Watch(owner.RestartAppSignal.Get());
        Watch(owner.TriggerMaintenanceSignal.Get());
        Watch(owner.OutdatedClientSignal.Get());
    }
    TakeOverWatch(const TakeOverWatch&) = delete;
    TakeOverWatch& operator=(const TakeOverWatch&) = delete;

    bool TookOver() const { return *_tookOver; }

private:
    void Watch(vexa::platform::Signal<>* signal)
    {
        if (signal == nullptr) return;
        _connections.push_back(signal->AddListener([flag = _tookOver] { *flag = true; }));
    }

    std::shared_ptr<bool> _tookOver = std::make_shared<bool>(false);
    std::vector<vexa::platform::SignalConnection> _connections;
};

ApiResponse& ApiResponse::SetCallbacks(CallCompleted onCallComplete, CallFailed onCallFailed)
{
    _onCallComplete = std::move(onCallComplete);
    _onCallFailed = std::move(onCallFailed);
    return *this;
}

ApiResponse& ApiResponse::SetCommand(std::string_view command)
{
    _command = command;
    return *this;
}

void ApiResponse::Fail(const EntityList* resultEntities)
{
    if (_ended) return;
    _ended = true;
    CallFailed onCallFailed = std::move(_onCallFailed);
    _onCallComplete = nullptr;
    if (!onCallFailed) return;
    if (resultEntities != nullptr)
    {
        onCallFailed(resultEntities);
        return;
    }
    const EntityList empty;
    onCallFailed(&empty);
}

EntityList ApiResponse::ParsePayloadForEntities(simdjson::dom::object tables)
{
    return EntityRowReader::ReadTables(tables);
}

void ApiResponse::ReleaseParserMemory()
{
    if (!SharedParserInUse()) SharedParser().reset();
}

ReplyOutcome ApiResponse::Receive(std::string_view body, std::size_t bufferCapacity)
{
    if (_ended) return ReplyOutcome::Ignored;

    Reading reading;
    {
        ParserLease lease;
        simdjson::dom::element document;
        // A buffer with room for the parser's padding after the body is read in place; any other is copied.
        // The parser reads the body by its length and refuses a NUL byte wherever it stands.
        const bool padded = bufferCapacity >= body.size() + simdjson::SIMDJSON_PADDING;
        if (const auto error = lease.Parser().parse(body.data(), body.size(), !padded).get(document))
            return FailMalformed(std::string("not JSON (") + simdjson::error_message(error) + ")");
        simdjson::dom::object reply;
        if (document.get_object().get(reply) != simdjson::SUCCESS) return FailMalformed("not a JSON object");

        // The whole shape is checked before anything takes effect.
        if (HasMember(reply, "success") && !reply["success"].is_bool())
            return FailMalformed("\"success\" is not a boolean");
        for (std::string_view key : {std::string_view("payload"), std::string_view("notification")})
            if (std::string problem = CheckTables(reply, key); !problem.empty())
                return FailMalformed(problem);

        bool success = false;
        reading.Success = reply["success"].get_bool().get(success) == simdjson::SUCCESS && success;

        simdjson::dom::object meta;
        if (reply["meta"].get_object().get(meta) == simdjson::SUCCESS && HasMember(meta, "timestamp"))
        {
            const simdjson::dom::element stamp = meta["timestamp"].value_unsafe();
            std::string_view text;
            if (stamp.get_string().get(text) == simdjson::SUCCESS)
            {
                if (!text.empty())
                {
                    reading.ServerTime = DateTime::ParseIso8601(text);
                    if (!reading.ServerTime)
                        NLog::LogError("The server time of a reply is not an ISO-8601 stamp.");
                }
            }
            else if (!stamp.is_null())
                NLog::LogError("The server time of a reply is not a text.");
        }

        const bool hasPayload = HasMember(reply, "payload");
        simdjson::dom::object payload;
        if (reply["payload"].get_object().get(payload) == simdjson::SUCCESS)
            reading.Result = ParsePayloadForEntities(payload);
        if (hasPayload && !reading.Success)
        {
            reading.Precondition = reading.Result.GetElement<PreconditionExceptionEntity>();
            reading.LoginException = reading.Result.GetElement<LoginExceptionEntity>();
        }

        // After a login exception the notification rows are not looked at.
        simdjson::dom::object notification;
        if (reading.LoginException == nullptr &&
            reply["notification"].get_object().get(notification) == simdjson::SUCCESS)
        {
            reading.HasNotifications = true;
            reading.Notifications = ParsePayloadForEntities(notification);
        }
    }
    return Apply(reading);
}

ReplyOutcome ApiResponse::Apply(const Reading& reading)
{
    _ended = true;
    CallCompleted onCallComplete = std::move(_onCallComplete);
    CallFailed onCallFailed = std::move(_onCallFailed);

    if (reading.ServerTime && ServerModel) ServerModel->Update(*reading.ServerTime);

    TakeOverWatch watch(*this);
    if (reading.Precondition != nullptr && ShowFloatingInfoSignal)
        ShowFloatingInfoSignal->Dispatch(reading.Precondition->message);
    if (watch.TookOver()) return ReplyOutcome::TakenOver;

    if (reading.LoginException != nullptr)
    {
        if (InvalidatesLoginToken(reading.LoginException->code) && ProtectedStorage &&
            !ProtectedStorage->Delete(LoginTokenKey))
            NLog::LogError("The stored login token could not be cleared.");
        ApplicationState::CurrentLoginState = LoginState::LoginFailed;
        if (RestartAppSignal) RestartAppSignal->Dispatch();
        return ReplyOutcome::TakenOver;
    }

    if (reading.HasNotifications)
    {
        // Only the first server-status row decides; in maintenance none of the rows is stored.
        const auto status = reading.Notifications.GetElement<ZentravoxEntity>();
        if (status != nullptr && status->IsInMaintenance())
        {
            if (TriggerMaintenanceSignal) TriggerMaintenanceSignal->Dispatch();
            return ReplyOutcome::TakenOver;
        }
        if (HandleNotificationSignal)
        {
            try
            {
                HandleNotificationSignal->Dispatch(reading.Notifications);
            }
            catch (const std::exception& failure)
            {
                // The stores are half updated; only the connection-lost restart brings them back.
                _onCallFailed = std::move(onCallFailed);
                return FailMalformed(std::string("its notification rows could not be applied (") +
                                     failure.what() + ")");
            }
        }
        if (watch.TookOver()) return ReplyOutcome::TakenOver;
    }

    if (!reading.Success)
    {
        if (onCallFailed) onCallFailed(&reading.Result);
        return ReplyOutcome::Failed;
    }
    if (onCallComplete) onCallComplete(reading.Result);
    return ReplyOutcome::Completed;
}

ReplyOutcome ApiResponse::FailMalformed(std::string_view problem)
{
    _ended = true;
    CallFailed onCallFailed = std::move(_onCallFailed);
    _onCallComplete = nullptr;
    if (onCallFailed)
    {
        const EntityList empty;
        onCallFailed(&empty);
    }
    NLog::LogErrorFormat("Malformed reply to {0}: {1}",
                         _command.empty() ? std::string("a request") : _command, std::string(problem));
    return ReplyOutcome::Malformed;
}

}  // namespace vexa::game
