#pragma once

#include "data/api/ApiResponse.h"
#include "data/api/IRemoteService.h"
#include "data/ITickController.h"
#include "data/MainSignals.h"
#include "data/api/RemoteServiceSettings.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/net/IHttpClient.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace vexa::game
{

// The one client of the game API, a Main singleton. It posts one JSON envelope per call, keeps the reply
// handler of every request still awaited, hands status-200 replies to that handler and deals with every
// other outcome in one place: the failure callback first, then a restart, maintenance or outdated-client
// signal, or a blocking dialog that restarts the app.
class GameRemoteService : public vexa::platform::Injectable, public IRemoteService
{
public:
    static constexpr std::string_view HttpProtocolKey = "https://";
    static constexpr std::string_view UriFormat = "{0}{1}{2}/";
    static constexpr std::string_view ContentTypeKey = "Content-Type";
    static constexpr std::string_view ApplicationJsonKey = "application/json";
    static constexpr std::string_view OSKey = "OS";
    static constexpr std::string_view VersionKey = "version";
    static constexpr std::string_view BodyKey = "body";
    static constexpr std::string_view MetaKey = "meta";
    static constexpr std::string_view ParamsKey = "params";
    static constexpr std::string_view ClientVersionKey = "clientVersion";

    // The Main context: its injector supplies a new reply handler per call, its view hosts the dialogs.
    vexa::platform::Inject<vexa::platform::Context> Context{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<vexa::game::RestartAppSignal> RestartAppSignal{this};
    vexa::platform::Inject<vexa::game::TriggerMaintenanceSignal> TriggerMaintenanceSignal{this};
    vexa::platform::Inject<vexa::game::OutdatedClientSignal> OutdatedClientSignal{this};
    vexa::platform::Inject<ITickController> TickController{this};
    vexa::platform::Inject<vexa::platform::IHttpClient> HttpClient{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> DeviceInfo{this};

    // Reads the settings (a bound RemoteServiceSettings, else the defaults) and the app version once.
    void PostConstruct() override;

    const std::string& Host() const override { return _host; }
    bool SetHost(std::string_view host) override;
    std::int32_t Call(std::string_view command, CallCompleted onCallComplete, CallFailed onCallFailed,
                      const CallParameters& data) override;
    void AbortAll() override;

    // Requests whose reply is still awaited.
    std::size_t PendingCount() const { return _registeredCallbacks.size(); }
    // The texts a blocking dialog shows as plain text: every rich-text tag of the text kit is broken up.
    static std::string EscapeRichText(std::string_view text);
    // Starts the process-wide request ids at 0 again.
    static void ResetRequestCounterForTests() { RequestCounter = 0; }

private:
    struct Registration
    {
        std::shared_ptr<ApiResponse> Response;
        std::string Command;
    };

    const std::string& UriFor(std::string_view command);
    void OnRequestFinished(std::int32_t requestId, const vexa::platform::HttpResponse& response);
    void ShowConfirmationDialog(std::string title, std::string message, std::string buttonLabel);
    void ShowConnectionLost();
    void OnRestart(const ModalResult& returnValue);

    static inline std::int32_t RequestCounter = 0;

    RemoteServiceSettings _settings;
    std::string _host;
    std::string _clientVersion;
    // Keyed by host and path, so that a new host takes effect for every path.
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> _cachedCommandUris;
    nlohmann::ordered_json _dictCallData;
    std::map<std::int32_t, Registration> _registeredCallbacks;
};

}  // namespace vexa::game
