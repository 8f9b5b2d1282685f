/*
 * Runs one login attempt when LoginSignal fires: the client is reset, an InitVo is filled, and
 * InitSignal carries it on. The token read comes first, and its answer decides whether device and
 * player details are added. An unbound device service leaves its fields unset, while an unbound
 * InitSignal ends the attempt with a logged error.
 */
#include "app/login/LoginCommand.h"

#include "app/login/LoginTokenStore.h"
#include "app/login/RandomUuid.h"
#include "framework/NLog.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/tween/Tweens.h"

#include <optional>
#include <string>

namespace vexa::game::login
{

void LoginCommand::Execute()
{
    ResetClient();

    // A new object for each run, so an InitVo still shared from an earlier login is not changed by
    // this one.
    _initVo = std::make_shared<InitVo>();
    _initVo->LoginToken = LoginTokenStore(ProtectedStorage.Get(), Preferences.Get()).Read();
    // With a token the server knows the player already: nothing else identifies the device.
    if (_initVo->LoginToken.empty())
    {
        _initVo->DeviceIdentifier = DeviceIdentifier();
        if (DeviceInfo)
        {
            _initVo->Platform = DeviceInfo->PlatformName;
            _initVo->DeviceModel = DeviceInfo->DeviceModel;
        }
        if (GameServiceSignIn && GameServiceSignIn->IsSignedIn())
            if (const std::optional<vexa::platform::GameServicePlayer> player =
                    GameServiceSignIn->LocalPlayer())
            {
                _initVo->DisplayName = player->Alias;
                _initVo->PlayerIdentifier = player->Id;
            }
    }
    // Which of the two identifies the player, never its value.
    NLog::Log(_initVo->LoginToken.empty() ? "logging in with the device id"
                                          : "logging in with the stored login token");
    if (!InitSignal)
    {
        NLog::LogError("the login cannot go on: InitSignal is not bound");
        return;
    }
    InitSignal->Dispatch(_initVo);
}

void LoginCommand::ResetClient()
{
    if (HttpClient) HttpClient->ClearCookies();
    // An empty result carries no answer: a close handler that casts it to bool gets null and can
    // treat it as no choice.
    if (PopupManager) PopupManager->Close(ModalResult{});
    if (OverlayManager) OverlayManager->Close(ModalResult{});
    if (DialogManager) DialogManager->CloseAll();
    // Nothing of the previous login may survive into this one.
    if (AccountModel) AccountModel->Clear();
    if (GameDataModel) GameDataModel->Clear();
    if (ShopModel) ShopModel->Clear();
    if (TeamModel) TeamModel->Clear();
    if (UiAnimationController) UiAnimationController->Clear();
    vexa::platform::Tweens::CancelAll();
}

std::string LoginCommand::DeviceIdentifier()
{
    if (!Preferences)
    {
        NLog::LogError("no preferences are bound: the login carries no device id");
        return {};
    }
    // An empty stored value counts as no id and is replaced below.
    std::string deviceId = Preferences->GetString(DeviceIdKey);
    if (!deviceId.empty()) return deviceId;
    const std::optional<std::string> created = RandomUuid::NewText();
    if (!created)
    {
        NLog::LogError("no device id could be made: the system's random source failed");
        return {};
    }
    // A failed save does not stop the login: the new id is used now, but if it never reaches the
    // disk a later run creates a different one.
    Preferences->SetString(DeviceIdKey, *created);
    if (!Preferences->Save())
        NLog::LogError("the preferences could not be saved after creating the device id");
    return *created;
}

VEXA_IOC_DECLARE("VEXA.Game.Login.Config") { declare.Fires<LoginSignal, LoginCommand>(); }

}  // namespace vexa::game::login
