#pragma once

#include "data/api/RemoteServiceSettings.h"
#include "data/services/SocialNetworkSettings.h"

#include <functional>
#include <memory>
#include <string>

namespace vexa::platform
{
class IAnalytics;
class IGameServiceSignIn;
class IHttpClient;
class Injector;
class ILocalNotifications;
class INativeAlert;
class IPreferences;
class IProtectedStorage;
class IRewardedVideoAds;
class IShareSheet;
class ISocialNetwork;
class ISoundManager;
class IStoreBilling;
class IUrlOpener;
class IWebSocketClientFactory;
class DeviceInfo;
struct ApplicationPaths;
}  // namespace vexa::platform

namespace vexa::game::main
{

// What the host provides for one run: the platform services and the settings of the remote service. The
// host creates them before scene 0 loads and hands them to the Main bootstrap; the Main context binds every
// one that is set as a value shared with all contexts. The host keeps ownership as long as it needs, the
// contexts share it.
struct ClientServices
{
    std::shared_ptr<vexa::platform::IHttpClient> HttpClient;
    // Makes the game socket's client, one per connection.
    std::shared_ptr<vexa::platform::IWebSocketClientFactory> WebSocketClientFactory;
    std::shared_ptr<vexa::platform::IPreferences> Preferences;
    std::shared_ptr<vexa::platform::IProtectedStorage> ProtectedStorage;
    std::shared_ptr<vexa::platform::DeviceInfo> Device;
    std::shared_ptr<vexa::platform::ApplicationPaths> Paths;
    std::shared_ptr<vexa::platform::ISoundManager> SoundManager;
    std::shared_ptr<vexa::platform::IGameServiceSignIn> GameServiceSignIn;
    std::shared_ptr<vexa::platform::ILocalNotifications> LocalNotifications;
    std::shared_ptr<vexa::platform::IAnalytics> Analytics;
    std::shared_ptr<vexa::platform::IRewardedVideoAds> RewardedVideoAds;
    std::shared_ptr<vexa::platform::ISocialNetwork> SocialNetwork;
    std::shared_ptr<vexa::platform::IStoreBilling> StoreBilling;
    std::shared_ptr<vexa::platform::INativeAlert> NativeAlert;
    std::shared_ptr<vexa::platform::IShareSheet> ShareSheet;
    std::shared_ptr<vexa::platform::IUrlOpener> UrlOpener;
    std::shared_ptr<RemoteServiceSettings> RemoteSettings;
    std::shared_ptr<vexa::game::SocialNetworkSettings> SocialNetworkOptions;

    // Called when the start-up cannot go on (an asset bundle that does not open), with the reason; the run
    // is over then. Without it the engine is asked to quit.
    std::function<void(const std::string& reason)> OnStartupFailed;
    // Main-context bindings of the areas above this one that every context shares (the race setup); run
    // after the services are bound.
    std::function<void(vexa::platform::Injector&)> BindSharedAreas;
};

}  // namespace vexa::game::main
