/*
 * Declares the mediator between the settings dialog and the stores, signals and device services it
 * depends on, which are injected as fields. OnRegister fills the view and wires its controls, the
 * On...Changed methods bring in later changes, and OnClosing and OnRemove both lead to Save. The
 * private methods are the actions behind the controls, and the _saved flag they share with the
 * closing path keeps the save to a single dispatch.
 */
#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/settings/SettingsDialog.h"
#include "platform/audio/ISoundManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IPreferences.h"
#include "platform/device/IUrlOpener.h"
#include "platform/ioc/Inject.h"

#include <string_view>

namespace vexa::game::home::shell
{

// Fills the settings from the account, the configuration and the device, and writes each change where it
// lives: sound and notifications into the settings (the file when the dialog goes, however it goes),
// graphics and battery saving into the preferences at once, invite messages to the server at once.
class SettingsDialogMediator : public modals::DialogMediator<SettingsDialog>
{
public:
    // These two keys name values stored on the device. With a changed key, choices stored under
    // the old one would no longer be found.
    static constexpr std::string_view GraphicsHdKey = "graphics_hd";
    static constexpr std::string_view BatterySafeModeKey = "battery_safe_mode";
    static constexpr std::string_view HomeMusic = "Home";
    static constexpr int BatterySavingFrameRate = 30;
    static constexpr int FullFrameRate = 60;

    // Holds the accounting, user, user configuration and status rows; GameDataModel supplies the
    // link addresses.
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    // The code tests this and the other optional services before use; keep that test in new
    // handlers.
    vexa::platform::Inject<::vexa::game::SettingsVo> Settings{this};
    // Signal fields share their type's name, so the type is written with its namespace to keep the
    // two apart.
    vexa::platform::Inject<shell::SetReceiveInviteMessagesSignal> SetReceiveInviteMessagesSignal{this};
    vexa::platform::Inject<::vexa::game::ConnectToFacebookSignal> ConnectToFacebookSignal{this};
    vexa::platform::Inject<::vexa::game::ConnectToGameServiceSignal> ConnectToGameServiceSignal{this};
    vexa::platform::Inject<::vexa::game::DisconnectFromFacebookSignal> DisconnectFromFacebookSignal{this};
    vexa::platform::Inject<::vexa::game::DisconnectFromGameServiceSignal> DisconnectFromGameServiceSignal{
        this};
    vexa::platform::Inject<::vexa::game::SaveSettingsSignal> SaveSettingsSignal{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    vexa::platform::Inject<vexa::platform::IPreferences> Preferences{this};
    vexa::platform::Inject<vexa::platform::IUrlOpener> UrlOpener{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> Device{this};

    void OnRegister() override;
    void OnRemove() override;
    void OnClosing() override;

    // The row may be null, here and in the other handlers that take a shared_ptr.
    void OnAccountingChanged(std::shared_ptr<AccountingEntity> accounting);
    void OnGameServiceStatusChanged(bool connected);
    void OnFacebookStatusChanged(bool connected);
    void OnServerStatusChanged(std::shared_ptr<ZentravoxEntity> status);
    void OnUserConfigChanged(std::shared_ptr<UserConfigEntity> config);

private:
    void WireControls(SettingsDialog& view);
    void SetPreference(std::string_view key, bool on);
    void OpenLink(std::string UrlConfigEntity::*address);
    void OnFacebook();
    void OnGameService();
    void ChooseFrom(std::string_view purpose);
    bool FacebookActive() const;
    void Save();

    bool _saved = false;
};

}  // namespace vexa::game::home::shell
