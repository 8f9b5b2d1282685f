#pragma once

#include "app/login/InitVo.h"
#include "app/login/LoginSignals.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "data/IUiAnimationController.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IGameServiceSignIn.h"
#include "platform/device/IPreferences.h"
#include "platform/device/IProtectedStorage.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/net/IHttpClient.h"

#include <memory>
#include <string_view>

namespace vexa::game::login
{

// Starts a login from a clean client: forgets cookies, closes every modal, empties the stores, cancels
// every tween, and builds the login data from what the device holds (the stored login token; else the
// device id, platform and device model, and the signed-in game-service player), then hands it on to
// InitSignal.
class LoginCommand : public vexa::platform::Command
{
public:
    // The device id in the preferences, created once per installation.
    static constexpr std::string_view DeviceIdKey = "uid";

    vexa::platform::Inject<::vexa::game::login::InitSignal> InitSignal{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> ShopModel{this, ModelTypes::Shop};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<vexa::platform::IHttpClient> HttpClient{this};
    vexa::platform::Inject<vexa::platform::IPreferences> Preferences{this};
    vexa::platform::Inject<vexa::platform::IProtectedStorage> ProtectedStorage{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> DeviceInfo{this};
    vexa::platform::Inject<vexa::platform::IGameServiceSignIn> GameServiceSignIn{this};

    void Execute() override;

private:
    void ResetClient();
    // The stored device id, or a new one stored now; empty only when no id could be made.
    std::string DeviceIdentifier();

    std::shared_ptr<InitVo> _initVo;
};

}  // namespace vexa::game::login
