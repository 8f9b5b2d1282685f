/*
 * Posts game API calls and settles how each of them ends. Call fills the shared envelope,
 * registers a reply handler under a new id and posts; the completion returns through
 * OnRequestFinished, which removes the registration and either lets the handler read the body or
 * fails it and chooses a signal or dialog by status. PostConstruct has to run before the first
 * Call, because it sets the host, the version and the fixed part of the envelope. Completions and
 * dialogs hold the service weakly, so they do nothing once it is gone.
 */
#include "data/api/GameRemoteService.h"

#include "data/ApplicationState.h"
#include "data/MainValueObjects.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/net/HostName.h"
#include "platform/ui/Canvas.h"

#include <any>
#include <exception>
#include <limits>

namespace vexa::game
{
namespace
{
using vexa::platform::HttpError;
using vexa::platform::HttpHeaders;
using vexa::platform::HttpResponse;

// A refused host is server text: the log line shows at most its start, and only printable ASCII of it.
std::string Printable(std::string_view text)
{
    // Counts bytes, not characters. A UTF-8 sequence cut at byte 80 does no harm, since the loop
    // turns each non-ASCII byte into '?' anyway; a line break becomes '?' too, so the text cannot
    // start a new log line.
    constexpr std::size_t MaxShown = 80;
    std::string shown(text.substr(0, MaxShown));
    for (char& c : shown)
        if (c < ' ' || c > '~') c = '?';
    return shown;
}
}  // namespace

void GameRemoteService::PostConstruct()
{
    if (Context)
        if (auto settings = Context->GetInjector().TryGet<RemoteServiceSettings>()) _settings = *settings;
    _host = _settings.DefaultGameUrl;
    _clientVersion = DeviceInfo ? DeviceInfo->AppVersion : std::string();
    // The body slot is created before the meta slot because ordered_json writes keys in insertion
    // order. Later calls replace only the body; the meta part is set here once.
    _dictCallData[std::string(BodyKey)] = nullptr;
    _dictCallData[std::string(MetaKey)][std::string(ClientVersionKey)] = _clientVersion;
}

bool GameRemoteService::SetHost(std::string_view host)
{
    // The host goes into the address of every later call and of the game socket.
    if (!vexa::platform::HostName::IsPlain(host))
    {
        NLog::LogErrorFormat(
            "Refused API host \"{0}\": only a host name or address with an optional port is allowed; "
            "keeping \"{1}\".",
            Printable(host), _host);
        return false;
    }
    // The address cache needs no clearing: UriFor looks up host and command together, so entries
    // of the former host are just not found while another one is set.
    _host = host;
    return true;
}

std::string GameRemoteService::EscapeRichText(std::string_view text)
{
    // The text kit has no escape. A zero-width space after every '<' turns each tag into plain text
    // without changing what the reader sees.
    constexpr std::string_view ZeroWidthSpace = "\xE2\x80\x8B";
    std::string escaped;
    // Only a starting size: each '<' adds three bytes, so "<b>x</b>" grows from 8 to 14.
    escaped.reserve(text.size());
    for (const char c : text)
    {
        escaped.push_back(c);
        if (c == '<') escaped.append(ZeroWidthSpace);
    }
    return escaped;
}

// Joins protocol, host and command without a separator of its own and adds the closing slash. The
// returned reference stays valid while further addresses are cached, because std::map does not
// move its nodes.
const std::string& GameRemoteService::UriFor(std::string_view command)
{
    auto key = std::make_pair(_host, std::string(command));
    auto found = _cachedCommandUris.find(key);
    if (found == _cachedCommandUris.end())
    {
        std::string uri = Translator::Format(UriFormat, HttpProtocolKey, _host, command);
        found = _cachedCommandUris.emplace(std::move(key), std::move(uri)).first;
    }
    return found->second;
}

// Returns the request id, or -1 after the failure callback has already run inside this call. The
// parameters may be null or an object; an array or a plain value is refused. With {"amount": 5}
// the envelope starts with {"body":{"params":{"amount":5}}, and with null parameters it starts
// with {"body":null.
std::int32_t GameRemoteService::Call(std::string_view command, CallCompleted onCallComplete,
                                     CallFailed onCallFailed, const CallParameters& data)
{
    const auto failAtOnce = [&](std::string_view why) {
        NLog::LogErrorFormat("The request to {0} could not be sent: {1}", std::string(command),
                             std::string(why));
        if (onCallFailed) onCallFailed(nullptr);
        return -1;
    };
    if (!data.is_null() && !data.is_object()) return failAtOnce("its parameters are not an object");
    if (!HttpClient || !Context) return failAtOnce("the service is not set up");

    const std::string& uri = UriFor(command);

    // The envelope is shared by every call, so it is serialised before Call returns.
    std::string body;
    try
    {
        // Both branches write the body, since the envelope still holds the parameters of the
        // previous call.
        if (data.is_null())
            _dictCallData[std::string(BodyKey)] = nullptr;
        else
        {
            CallParameters callBody = CallParameters::object();
            callBody[std::string(ParamsKey)] = data;
            _dictCallData[std::string(BodyKey)] = std::move(callBody);
        }
        // dump throws when a string is not valid UTF-8; the catch turns that into a failed call.
        // The bad body left in the envelope is overwritten by the next call.
        body = _dictCallData.dump();
    }
    catch (const nlohmann::json::exception& failure)
    {
        return failAtOnce(failure.what());
    }

    HttpHeaders headers{{std::string(ContentTypeKey), std::string(ApplicationJsonKey)},
                        {std::string(OSKey), _settings.OperatingSystem},
                        {std::string(VersionKey), _clientVersion}};

    std::shared_ptr<ApiResponse> response = Context->GetInjector().Get<ApiResponse>();
    if (response == nullptr) return failAtOnce("no reply handler is bound");
    // The failure callback is copied, not moved, because failAtOnce refers to the parameter and
    // still needs it if Post throws below.
    response->SetCallbacks(std::move(onCallComplete), onCallFailed).SetCommand(command);

    const std::int32_t requestId = RequestCounter;
    // Ids are never negative: -1 means "not sent".
    RequestCounter = RequestCounter == std::numeric_limits<std::int32_t>::max() ? 0 : RequestCounter + 1;
    // Registered before the post, so that a completion arriving while Post is still running finds
    // its entry.
    _registeredCallbacks[requestId] = Registration{response, std::string(command)};

    // The completion may outlive the service, so it must neither keep it alive nor hold a bare
    // pointer to it.
    std::weak_ptr<GameRemoteService> weakSelf = SharedFromThis<GameRemoteService>();
    try
    {
        HttpClient->Post(uri, std::move(body), std::move(headers),
                         [weakSelf, requestId](const HttpResponse& reply) {
                             if (auto self = weakSelf.lock()) self->OnRequestFinished(requestId, reply);
                         });
    }
    catch (const std::exception& failure)
    {
        // Unregistered, so that a later AbortAll cannot fail the call a second time.
        _registeredCallbacks.erase(requestId);
        return failAtOnce(failure.what());
    }
    return requestId;
}

// Ends every awaited request with an empty failure and without a dialog or signal. The HTTP
// requests themselves are not cancelled here; their completions find no entry in OnRequestFinished
// and return.
void GameRemoteService::AbortAll()
{
    // Taken out first: a failure callback may post a new call, which must survive this abort.
    std::map<std::int32_t, Registration> aborted;
    aborted.swap(_registeredCallbacks);
    for (auto& [requestId, registration] : aborted) registration.Response->Fail(nullptr);
}

void GameRemoteService::OnRequestFinished(std::int32_t requestId, const HttpResponse& response)
{
    const auto found = _registeredCallbacks.find(requestId);
    // Aborted before it finished.
    if (found == _registeredCallbacks.end()) return;
    // Out of the registry before any callback or signal, so that nothing can end the call twice.
    const Registration registration = std::move(found->second);
    _registeredCallbacks.erase(found);
    // The local registration now owns the handler and keeps it alive while its callbacks run.
    ApiResponse& handler = *registration.Response;

    if (response.Error != HttpError::None)
    {
        NLog::LogWarningFormat("The request to {0} failed: {1}", registration.Command,
                               std::string(vexa::platform::ToString(response.Error)));
        handler.Fail(nullptr);
        ShowConnectionLost();
        return;
    }
    if (response.Status == 200)
    {
        // The capacity tells the handler how much room lies behind the text. Malformed is the one
        // outcome that leaves work to this method.
        if (handler.Receive(response.Body, response.Body.capacity()) == ReplyOutcome::Malformed)
            ShowConnectionLost();
        return;
    }

    NLog::LogWarningFormat("The request to {0} was answered with status {1}.", registration.Command,
                           static_cast<std::int64_t>(response.Status));
    // The requester hears of the failure before any global handling starts.
    handler.Fail(nullptr);
    switch (response.Status)
    {
        // Restarts without asking, whereas the statuses that open a dialog wait for the player to
        // press its button.
        case 401:
            if (RestartAppSignal) RestartAppSignal->Dispatch();
            break;
        case 406:
            // The body is server text and is escaped; the translated texts of the other dialogs
            // are passed as they are.
            ShowConfirmationDialog("You are banned!", EscapeRichText(response.Body),
                                   Translator::GetTranslation("label_retry"));
            break;
        case 407:
            ShowConfirmationDialog("Admin Login", EscapeRichText(response.Body),
                                   Translator::GetTranslation("label_retry"));
            break;
        case 409:
            if (OutdatedClientSignal) OutdatedClientSignal->Dispatch();
            break;
        case 410:
            ShowConfirmationDialog(Translator::GetTranslation("label_already_logged_in"),
                                   Translator::GetTranslation("text_already_logged_in"),
                                   Translator::GetTranslation("label_got_it"));
            break;
        case 503:
            if (TriggerMaintenanceSignal) TriggerMaintenanceSignal->Dispatch();
            break;
        // Any status without a case, such as 404 or 500, is shown as a lost connection.
        default: ShowConnectionLost(); break;
    }
}

void GameRemoteService::ShowConnectionLost()
{
    ShowConfirmationDialog(Translator::GetTranslation("label_connection_lost"),
                           Translator::GetTranslation("text_connection_lost"),
                           Translator::GetTranslation("label_retry"));
}

void GameRemoteService::ShowConfirmationDialog(std::string title, std::string message,
                                               std::string buttonLabel)
{
    // Nothing else may happen before the restart: the heartbeat stops and every other modal goes.
    if (TickController) TickController->StopTicking();
    if (PopupManager) PopupManager->Close(ModalResult{});
    if (OverlayManager) OverlayManager->CloseAll();
    if (!DialogManager)
    {
        NLog::LogError("A blocking dialog was due, but no dialog manager is bound.");
        return;
    }
    // Also closes a blocking dialog that is already up, so when two requests fail in a row the
    // later dialog replaces the earlier one.
    DialogManager->CloseAll();

    ConfirmationDialogVo dialog;
    dialog.Title = std::move(title);
    dialog.Message = std::move(message);
    dialog.PositiveButtonLabel = Translator::ToUpper(buttonLabel);
    std::weak_ptr<GameRemoteService> weakSelf = SharedFromThis<GameRemoteService>();
    DialogManager->Show({.SceneId = Scenes::ConfirmationDialog,
                         .ContextView = Context ? Context->ContextViewObject() : nullptr,
                         .Data = std::move(dialog),
                         .OnClosed =
                             [weakSelf](const ModalResult& returnValue) {
                                 if (auto self = weakSelf.lock()) self->OnRestart(returnValue);
                             },
                         .RenderMode = vexa::platform::RenderMode::ScreenSpaceOverlay});
}

void GameRemoteService::OnRestart(const ModalResult& returnValue)
{
    // Only the button gives a result; closing the dialog otherwise does nothing.
    if (!returnValue.has_value() || !RestartAppSignal) return;
    // Set before the dispatch, so that listeners can already read it while they handle the
    // restart.
    ApplicationState::RestartAskedByPlayer = true;
    RestartAppSignal->Dispatch();
}

}  // namespace vexa::game
