/*
 * Runs the settings dialog: on registering it gathers rows, settings and preferences into one
 * record, fills the view and then listens to its controls. Each control's handler writes to the
 * place that owns the value, opens a link or shows a further dialog. Signals about the account,
 * the server status and the user configuration come back through the On...Changed handlers, which
 * refresh the view if it still exists. The settings object is changed in memory as the player
 * toggles, and one save signal follows when the dialog closes or is removed.
 */
#include "home/shell/settings/SettingsDialogMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ServerLinkOpener.h"
#include "framework/views/StoreRows.h"
#include "framework/views/ValueConstants.h"
#include "home/shell/account/ChooseLanguageMediator.h"
#include "platform/core/EngineTime.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{
namespace
{
// The stored form of a boolean preference. Reading compares with True exactly, so any other text,
// \"true\" in lower case included, counts as off.
constexpr std::string_view True = "True";
constexpr std::string_view False = "False";
}  // namespace

// The rows are looked up once for the first fill; a missing one gives the fallback beside it, so
// the dialog also opens with incomplete data. Without a view it returns before wiring, since there
// are no controls to listen to.
void SettingsDialogMediator::OnRegister()
{
    DialogMediator::OnRegister();
    SettingsDialog* view = View.Get();
    if (view == nullptr) return;
    const auto accounting = RowOf<AccountingEntity>(AccountModel);
    const auto urls = RowOf<UrlConfigEntity>(GameDataModel);
    const auto userConfig = RowOf<UserConfigEntity>(AccountModel);
    const auto user = RowOf<UserEntity>(AccountModel);
    SettingsDialogData data;
    data.Language = user ? user->language : std::string();
    data.Region = user ? user->location : std::string();
    data.PlayMusic = Settings ? Settings->PlayMusic : true;
    data.PlaySfx = Settings ? Settings->PlaySfx : true;
    data.GraphicsHd = Preferences && Preferences->GetString(GraphicsHdKey) == True;
    data.BatterySafeMode = Preferences && Preferences->GetString(BatterySafeModeKey) == True;
    // An account that is linked while Facebook is inactive shows as not connected.
    // OnAccountingChanged and OnServerStatusChanged apply the same condition, so change all three
    // together.
    data.ConnectedFacebook = FacebookActive() && accounting && accounting->v_facebook;
    data.ConnectedGameService = accounting && accounting->v_google_play;
    // Without a user configuration the inner condition is false and renaming stays on offer; a row
    // with name_changed set turns it off.
    data.CanChangeName = !(userConfig && userConfig->name_changed);
    data.ReceiveNotifications = Settings ? Settings->ReceiveNotifications : true;
    data.ReceiveInviteMessages = userConfig && userConfig->receive_invite_messages;
    // For example, version 1.2.0 and build number 345 give \"1.2.0 (b345)\"; without a device the
    // part before the space is empty.
    data.Version = Translator::Format("{0} (b{1})", Device ? Device->AppVersion : std::string(),
                                      VersionNumber::GetBuildNumber());
    view->SetData(data);
    view->CheckLinksAvailability(urls.get());
    // Comes last, so the values set above cannot trigger the handlers and be written back as the
    // player's choices.
    WireControls(*view);
}

void SettingsDialogMediator::WireControls(SettingsDialog& view)
{
    const SettingsDialogParts& controls = view.Controls();
    Listen(controls.TglMusic->OnValueChanged, [this](bool on) {
        // Written before the sound manager is looked at, so the choice is kept and saved even
        // where there is none.
        if (Settings) Settings->PlayMusic = on;
        if (!SoundManager) return;
        SoundManager->SetMusicEnabled(on);
        // Switching on asks for the home track by name, since switching off stopped the music and
        // left nothing to resume.
        if (on)
            SoundManager->PlayMusic(HomeMusic);
        else
            SoundManager->StopMusic();
    });
    Listen(controls.TglSound->OnValueChanged, [this](bool on) {
        if (Settings) Settings->PlaySfx = on;
        if (SoundManager) SoundManager->SetEffectsEnabled(on);
    });
    Listen(controls.TglGraphicsHD->OnValueChanged, [this](bool on) { SetPreference(GraphicsHdKey, on); });
    // Takes effect at once as well as being stored: on sets a target of 30 frames per second, off
    // 60. The rate changes even when there are no preferences to store the choice in.
    Listen(controls.TglBatteryMode->OnValueChanged, [this](bool on) {
        SetPreference(BatterySafeModeKey, on);
        vexa::platform::EngineTime::SetTargetFrameRate(on ? BatterySavingFrameRate : FullFrameRate);
    });
    Listen(controls.TglNotifications->OnValueChanged, [this](bool on) {
        if (Settings) Settings->ReceiveNotifications = on;
    });
    // Not kept in the settings object: the choice goes out as a signal, and OnUserConfigChanged
    // sets the toggle from the row that a notification brings.
    Listen(controls.TglInviteMessages->OnValueChanged, [this](bool on) {
        if (SetReceiveInviteMessagesSignal) SetReceiveInviteMessagesSignal->Dispatch(on);
    });
    Listen(controls.BtnLanguage->OnClick, [this] { ChooseFrom(ChooseLanguageMediator::LanguagePurpose); });
    Listen(controls.BtnRegion->OnClick, [this] { ChooseFrom(ChooseLanguageMediator::RegionPurpose); });
    Listen(controls.BtnRename->OnClick, [this] {
        if (DialogManager) DialogManager->Show({.SceneId = Scenes::ChangeDisplayNameDialog});
    });
    Listen(controls.BtnFacebook->OnClick, [this] { OnFacebook(); });
    Listen(controls.BtnGameService->OnClick, [this] { OnGameService(); });
    // The link handlers name a field, not an address. The text is read from the row at the click,
    // so a row replaced while the dialog is open is used.
    Listen(controls.BtnHelp->OnClick, [this] { OpenLink(&UrlConfigEntity::help); });
    Listen(controls.BtnImprint->OnClick, [this] { OpenLink(&UrlConfigEntity::imprint); });
    Listen(controls.BtnPrivacy->OnClick, [this] { OpenLink(&UrlConfigEntity::privacy); });
    Listen(controls.BtnSupport->OnClick, [this] { OpenLink(&UrlConfigEntity::support); });
    Listen(controls.BtnTerms->OnClick, [this] { OpenLink(&UrlConfigEntity::terms_of_service); });
    Listen(controls.BtnVisitFacebook->OnClick, [this] { OpenLink(&UrlConfigEntity::facebook); });
    Listen(controls.BtnDiscord->OnClick, [this] { OpenLink(&UrlConfigEntity::discord); });
}

// Saves on each change, so these two choices do not wait for the dialog to close as those in the
// settings object do.
void SettingsDialogMediator::SetPreference(std::string_view key, bool on)
{
    if (!Preferences) return;
    Preferences->SetString(key, on ? True : False);
    Preferences->Save();
}

// The member pointer tells which address is wanted. Comparing it with the support field checks the
// field's identity, not its text, so two fields with equal addresses are still told apart.
void SettingsDialogMediator::OpenLink(std::string UrlConfigEntity::*address)
{
    const auto urls = RowOf<UrlConfigEntity>(GameDataModel);
    if (urls == nullptr || !UrlOpener) return;
    // Only the support address may also be a mail link.
    if (address == &UrlConfigEntity::support)
        ServerLinkOpener::OpenSupport(*UrlOpener, (*urls).*address);
    else
        ServerLinkOpener::Open(*UrlOpener, (*urls).*address);
}

// One dialog serves both choices: the purpose tells it what to list and decides here which label
// takes the result.
void SettingsDialogMediator::ChooseFrom(std::string_view purpose)
{
    if (!DialogManager) return;
    // Worked out now so that the callback captures a bool and not the string_view, whose text
    // might be gone when the dialog closes. The data passed on is a std::string copy for the same
    // reason.
    const bool language = purpose == ChooseLanguageMediator::LanguagePurpose;
    DialogManager->Show({.SceneId = Scenes::ChooseRegionOrLanguageDialog,
                         .Data = std::string(purpose),
                         .OnClosed = WhileAlive(this, [this, language](const ModalResult& result) {
                             // The pointer form of any_cast gives null instead of throwing when
                             // the result is empty or of another type, so closing without a choice
                             // changes nothing.
                             const auto* chosen = std::any_cast<std::string>(&result);
                             // Fetched again because the settings view may have gone while the
                             // chooser was open. The callback changes the shown label and writes
                             // no setting itself.
                             SettingsDialog* view = View.Get();
                             if (chosen == nullptr || view == nullptr) return;
                             if (language)
                                 view->SetLanguage(*chosen);
                             else
                                 view->SetRegion(*chosen);
                         })});
}

// A missing status row counts as inactive.
bool SettingsDialogMediator::FacebookActive() const
{
    const auto status = RowOf<ZentravoxEntity>(AccountModel);
    return status && status->facebook_active;
}

// Three outcomes, tested in this order: Facebook inactive shows a notice, an unlinked account
// starts connecting, and a linked one is asked before it is disconnected. The activity test comes
// first, so a linked account also gets just the notice while Facebook is inactive.
void SettingsDialogMediator::OnFacebook()
{
    if (!DialogManager) return;
    const LanguageAsset& texts = Translator::GetTranslation();
    if (!FacebookActive())
    {
        // No OnClosed is given: the notice asks nothing, so its result is not needed.
        DialogManager->Show(
            {.SceneId = Scenes::ConfirmationDialog,
             .Data = ConfirmationDialogVo{texts.label_facebook_disabled, texts.text_facebook_disabled,
                                          Translator::ToUpper(texts.label_got_it), ""}});
        return;
    }
    const auto accounting = RowOf<AccountingEntity>(AccountModel);
    if (!(accounting && accounting->v_facebook))
    {
        if (ConnectToFacebookSignal) ConnectToFacebookSignal->Dispatch();
        return;
    }
    DialogManager->Show({.SceneId = Scenes::ConfirmationDialog,
                         .Data = ConfirmationDialogVo{texts.label_disconnect,
                                                      texts.text_disconnect_from_facebook_confirmation,
                                                      Translator::ToUpper(texts.label_got_it),
                                                      Translator::ToUpper(texts.label_cancel)},
                         .OnClosed = WhileAlive(this, [this](const ModalResult& result) {
                             // Disconnecting needs a bool result that is true. An empty result,
                             // another type or false leaves the account linked.
                             const auto* yes = std::any_cast<bool>(&result);
                             if (yes != nullptr && *yes && DisconnectFromFacebookSignal)
                                 DisconnectFromFacebookSignal->Dispatch();
                         })});
}

// Unlike OnFacebook this has no activity test, and it needs the dialog manager just for the
// question before disconnecting, so connecting works without one.
void SettingsDialogMediator::OnGameService()
{
    const auto accounting = RowOf<AccountingEntity>(AccountModel);
    if (!(accounting && accounting->v_google_play))
    {
        if (ConnectToGameServiceSignal) ConnectToGameServiceSignal->Dispatch();
        return;
    }
    if (!DialogManager) return;
    const LanguageAsset& texts = Translator::GetTranslation();
    DialogManager->Show(
        {.SceneId = Scenes::ConfirmationDialog,
         .Data = ConfirmationDialogVo{texts.label_disconnect,
                                      Translator::Format(texts.text_disconnect_from_game_service_confirmation,
                                                         std::string(SettingsDialog::GameServiceName)),
                                      Translator::ToUpper(texts.label_got_it),
                                      Translator::ToUpper(texts.label_cancel)},
         .OnClosed = WhileAlive(this, [this](const ModalResult& result) {
             const auto* yes = std::any_cast<bool>(&result);
             if (yes != nullptr && *yes && DisconnectFromGameServiceSignal)
                 DisconnectFromGameServiceSignal->Dispatch();
         })});
}

// Uses the row the signal brings, not the model's, and joins it with the current Facebook status.
// A null row shows as not connected.
void SettingsDialogMediator::OnAccountingChanged(std::shared_ptr<AccountingEntity> accounting)
{
    if (auto* view = View.Get())
        view->UpdateFacebookConnection(FacebookActive() && accounting && accounting->v_facebook);
}

void SettingsDialogMediator::OnGameServiceStatusChanged(bool connected)
{
    if (auto* view = View.Get()) view->UpdateGameServiceConnection(connected);
}

void SettingsDialogMediator::OnFacebookStatusChanged(bool connected)
{
    if (auto* view = View.Get()) view->UpdateFacebookConnection(connected);
}

// The counterpart of OnAccountingChanged: the status comes from the signal and the accounting row
// from the model. FacebookActive() is not used because it would read the status from the model
// instead of the one just received.
void SettingsDialogMediator::OnServerStatusChanged(std::shared_ptr<ZentravoxEntity> status)
{
    const auto accounting = RowOf<AccountingEntity>(AccountModel);
    if (auto* view = View.Get())
        view->UpdateFacebookConnection(status && status->facebook_active && accounting &&
                                       accounting->v_facebook);
}

// A null row leaves the toggle as it is instead of switching it off.
void SettingsDialogMediator::OnUserConfigChanged(std::shared_ptr<UserConfigEntity> config)
{
    if (auto* view = View.Get(); view != nullptr && config)
        view->UpdateInviteMessageToggle(config->receive_invite_messages);
}

// Both OnClosing and OnRemove call this. When a dialog goes through both, the first call sets the
// flag and dispatches, and the second returns at once, so the settings are saved one time.
void SettingsDialogMediator::Save()
{
    if (_saved) return;
    _saved = true;
    if (SaveSettingsSignal) SaveSettingsSignal->Dispatch();
}

void SettingsDialogMediator::OnClosing() { Save(); }

void SettingsDialogMediator::OnRemove()
{
    // Closed from outside (every dialog closed on leaving Home): the choices are kept all the same.
    Save();
    DialogMediator::OnRemove();
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shell;
    using Mediator = SettingsDialogMediator;
    // Ties the mediator to its view and each notification to its handler. A handler gets its
    // signal through its line here, so a new one needs a line too.
    declare.Mediates<Mediator, SettingsDialog>();
    declare.Listens<&Mediator::OnAccountingChanged, vexa::game::AccountingNotificationSignal>();
    declare.Listens<&Mediator::OnGameServiceStatusChanged, vexa::game::GameServiceStatusChanged>();
    declare.Listens<&Mediator::OnFacebookStatusChanged, vexa::game::FacebookStatusChanged>();
    declare.Listens<&Mediator::OnServerStatusChanged, vexa::game::ServerStatusNotificationSignal>();
    declare.Listens<&Mediator::OnUserConfigChanged, vexa::game::UserConfigNotificationSignal>();
}
