/*
 * Shows the player's settings and the links the configuration offers. SetData stores the language,
 * region and connection states and then writes the captions from them through UpdateLocalization,
 * which also runs on each translation update. The fields are therefore the source for the texts: a
 * setter changes its field first and rewrites the captions after. CheckLinksAvailability works
 * apart from this and decides which link buttons are visible.
 */
#include "home/shell/settings/SettingsDialog.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"

namespace vexa::game::home::shell
{

void SettingsDialog::Awake()
{
    if (HasParts()) Labels().TxtGameServiceLabel->SetText(std::string(GameServiceName));
    // The token must be kept, since OnDestroy needs it to take this callback off the translator's
    // list.
    _languageToken = Translator::AddOnUpdate(WhileAlive(this, [this] { UpdateLocalization(); }));
    ViewWithParts::Awake();
}

void SettingsDialog::OnDestroy()
{
    Translator::RemoveOnUpdate(_languageToken);
    ViewWithParts::OnDestroy();
}

// Needs the parts, unlike UpdateLocalization, which checks for them. Language and region are
// stored first because the captions written at the end include them.
void SettingsDialog::SetData(const SettingsDialogData& data)
{
    _language = data.Language;
    _region = data.Region;
    const SettingsDialogParts& controls = Controls();
    // Without notifying: filling the toggles changes no setting.
    controls.TglMusic->SetIsOnWithoutNotify(data.PlayMusic);
    controls.TglSound->SetIsOnWithoutNotify(data.PlaySfx);
    controls.TglGraphicsHD->SetIsOnWithoutNotify(data.GraphicsHd);
    controls.TglBatteryMode->SetIsOnWithoutNotify(data.BatterySafeMode);
    controls.TglNotifications->SetIsOnWithoutNotify(data.ReceiveNotifications);
    controls.TglInviteMessages->SetIsOnWithoutNotify(data.ReceiveInviteMessages);
    UpdateFacebookConnection(data.ConnectedFacebook);
    UpdateGameServiceConnection(data.ConnectedGameService);
    controls.BtnRename->SetInteractable(data.CanChangeName);
    Labels().TxtVersion->SetText(data.Version);
    // Comes last, as it reads the fields set above and rewrites both connection captions.
    UpdateLocalization();
}

void SettingsDialog::UpdateLocalization()
{
    // A translation update can arrive for a dialog without parts, and there is nothing to write
    // then.
    if (!HasParts()) return;
    const LanguageAsset& texts = Translator::GetTranslation();
    const SettingsDialogLabels& labels = Labels();
    SetTitle(texts.label_settings);
    labels.TxtMusicLabel->SetText(texts.label_settings_music);
    labels.TxtSoundLabel->SetText(texts.label_settings_sfx);
    labels.TxtGraphicsLabel->SetText(texts.label_settings_gfx);
    labels.TxtLabelBatteryMode->SetText(texts.label_settings_battery_mode);
    labels.TxtFacebookLabel->SetText(texts.label_settings_facebook);
    labels.TxtChangeNameLabel->SetText(texts.label_change_name);
    labels.TxtInviteMessagesLabel->SetText(texts.text_receive_invite_messages);
    labels.TxtNotificationsLabel->SetText(texts.label_notifications_permission_request);
    labels.TxtVisitUs->SetText(texts.label_visit_us);
    // The current choice goes on a second line in brackets, with the stored language text used as
    // it is.
    labels.TxtLanguageLabel->SetText(texts.label_settings_language + "\n(" + _language + ")");
    // The region is stored as a key suffix, not as display text: region "x" looks up
    // "label_team_location_x". A new region therefore needs a matching translation key.
    labels.TxtRegionLabel->SetText(texts.label_team_location + "\n(" +
                                   Translator::GetTranslation("label_team_location_" + _region) + ")");
    labels.TxtFacebookButton->SetText(Translator::ToUpper(
        _isConnectedToFacebook ? texts.label_connected : texts.label_connect_to_facebook));
    // Not linked reads "not connected" here, "connect" after a status change (UpdateGameServiceConnection).
    labels.TxtGameServiceButton->SetText(
        Translator::ToUpper(_isConnectedToGameService ? texts.label_connected : texts.label_not_connected));
    labels.TxtLanguageButton->SetText(Translator::ToUpper(texts.label_select));
    labels.TxtRegionButton->SetText(Translator::ToUpper(texts.label_select));
    labels.TxtRenameButton->SetText(Translator::ToUpper(texts.label_rename));
    labels.TxtHelpButton->SetText("> " + texts.label_help);
    labels.TxtImprintButton->SetText("> " + texts.label_imprint);
    labels.TxtPrivacyButton->SetText("> " + texts.label_privacy);
    labels.TxtSupportButton->SetText("> " + texts.label_support);
    labels.TxtTermsButton->SetText("> " + texts.label_terms_of_service);
}

// The state is stored as well as shown, so that a later UpdateLocalization writes the same caption
// in the new language.
void SettingsDialog::UpdateFacebookConnection(bool isConnected)
{
    _isConnectedToFacebook = isConnected;
    const LanguageAsset& texts = Translator::GetTranslation();
    Labels().TxtFacebookButton->SetText(
        Translator::ToUpper(isConnected ? texts.label_connected : texts.label_connect_to_facebook));
}

void SettingsDialog::UpdateGameServiceConnection(bool isConnected)
{
    _isConnectedToGameService = isConnected;
    const LanguageAsset& texts = Translator::GetTranslation();
    Labels().TxtGameServiceButton->SetText(
        Translator::ToUpper(isConnected ? texts.label_connected : texts.label_connect));
}

// Takes the text between the first colon and the first question mark after it: "a:bc?d" gives
// "bc". An address without either mark has no label.
std::optional<std::string> SettingsDialog::SupportLinkLabel(std::string_view address)
{
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // The search starts after the colon, so a question mark ahead of it is ignored.
    const std::size_t question = address.find('?', colon + 1);
    if (question == std::string_view::npos) return std::nullopt;
    // The match runs from the colon to the question mark, both included.
    if (question - colon + 1 <= 3) return std::nullopt;
    return std::string(address.substr(colon + 1, question - colon - 1));
}

// A null configuration hides every link button handled here, as does an empty address for its own
// button. Calling again with a filled configuration brings them back, since each button is set
// active or inactive explicitly.
void SettingsDialog::CheckLinksAvailability(const UrlConfigEntity* urlConfig)
{
    const SettingsDialogParts& controls = Controls();
    const auto show = [](vexa::platform::Button& button, const std::string* address) {
        button.GetGameObject().SetActive(address != nullptr && !address->empty());
    };
    show(*controls.BtnHelp, urlConfig ? &urlConfig->help : nullptr);
    show(*controls.BtnImprint, urlConfig ? &urlConfig->imprint : nullptr);
    show(*controls.BtnPrivacy, urlConfig ? &urlConfig->privacy : nullptr);
    show(*controls.BtnTerms, urlConfig ? &urlConfig->terms_of_service : nullptr);
    show(*controls.BtnVisitFacebook, urlConfig ? &urlConfig->facebook : nullptr);
    show(*controls.BtnDiscord, urlConfig ? &urlConfig->discord : nullptr);
    vexa::platform::GameObject& supportLabel = Labels().TxtSupportLink->GetGameObject();
    // Support has a text label beside its button, so both are hidden together.
    if (urlConfig == nullptr || urlConfig->support.empty())
    {
        controls.BtnSupport->GetGameObject().SetActive(false);
        supportLabel.SetActive(false);
        return;
    }
    controls.BtnSupport->GetGameObject().SetActive(true);
    const std::optional<std::string> label = SupportLinkLabel(urlConfig->support);
    // The button can be shown without the label: an address that yields no label still counts as a
    // support link.
    supportLabel.SetActive(label.has_value());
    if (label) Labels().TxtSupportLink->SetText(*label);
}

// Sets the toggle from code without raising its change event, so the update is not taken for a
// click by the player.
void SettingsDialog::UpdateInviteMessageToggle(bool isOn)
{
    Controls().TglInviteMessages->SetIsOnWithoutNotify(isOn);
}

// Rewrites all captions, not just the language line; it does not switch the translator's language.
void SettingsDialog::SetLanguage(std::string language)
{
    _language = std::move(language);
    UpdateLocalization();
}

// Expects the key suffix that UpdateLocalization appends, not a translated region name.
void SettingsDialog::SetRegion(std::string region)
{
    _region = std::move(region);
    UpdateLocalization();
}

}  // namespace vexa::game::home::shell
