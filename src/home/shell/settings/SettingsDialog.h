/*
 * Holds the settings dialog's view: its labels and its controls are two part structs stacked
 * through ViewWithParts, and a plain data record fills them. The mediator hands that record to
 * SetData, then checks the links and attaches its listeners through Controls(). Later changes
 * arrive through the narrower update and set methods, so a new connection state or a chosen
 * language needs no whole record. The player's input leaves through the controls' own events.
 */
#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexa::game::home::shell
{

// The settings dialog's labels, which the language re-texts.
struct SettingsDialogLabels
{
    ViewPart<vexa::platform::Text> TxtMusicLabel;
    ViewPart<vexa::platform::Text> TxtSoundLabel;
    ViewPart<vexa::platform::Text> TxtGraphicsLabel;
    ViewPart<vexa::platform::Text> TxtLabelBatteryMode;
    ViewPart<vexa::platform::Text> TxtFacebookLabel;
    ViewPart<vexa::platform::Text> TxtLanguageLabel;
    ViewPart<vexa::platform::Text> TxtRegionLabel;
    ViewPart<vexa::platform::Text> TxtGameServiceLabel;
    ViewPart<vexa::platform::Text> TxtChangeNameLabel;
    ViewPart<vexa::platform::Text> TxtNotificationsLabel;
    ViewPart<vexa::platform::Text> TxtInviteMessagesLabel;
    ViewPart<vexa::platform::Text> TxtVisitUs;
    ViewPart<vexa::platform::Text> TxtVersion;
    ViewPart<vexa::platform::Text> TxtSupportLink;
    ViewPart<vexa::platform::Text> TxtLanguageButton;
    ViewPart<vexa::platform::Text> TxtRegionButton;
    ViewPart<vexa::platform::Text> TxtFacebookButton;
    ViewPart<vexa::platform::Text> TxtGameServiceButton;
    ViewPart<vexa::platform::Text> TxtRenameButton;
    ViewPart<vexa::platform::Text> TxtHelpButton;
    ViewPart<vexa::platform::Text> TxtImprintButton;
    ViewPart<vexa::platform::Text> TxtPrivacyButton;
    ViewPart<vexa::platform::Text> TxtSupportButton;
    ViewPart<vexa::platform::Text> TxtTermsButton;
};

// Its controls.
struct SettingsDialogParts
{
    ViewPart<vexa::platform::Toggle> TglMusic;
    ViewPart<vexa::platform::Toggle> TglSound;
    ViewPart<vexa::platform::Toggle> TglGraphicsHD;
    ViewPart<vexa::platform::Toggle> TglBatteryMode;
    ViewPart<vexa::platform::Toggle> TglNotifications;
    ViewPart<vexa::platform::Toggle> TglInviteMessages;
    ViewPart<vexa::platform::Button> BtnLanguage;
    ViewPart<vexa::platform::Button> BtnRegion;
    ViewPart<vexa::platform::Button> BtnFacebook;
    ViewPart<vexa::platform::Button> BtnGameService;
    ViewPart<vexa::platform::Image> ImgGameService;
    ViewPart<vexa::platform::Button> BtnRename;
    ViewPart<vexa::platform::Button> BtnHelp;
    ViewPart<vexa::platform::Button> BtnSupport;
    ViewPart<vexa::platform::Button> BtnTerms;
    ViewPart<vexa::platform::Button> BtnPrivacy;
    ViewPart<vexa::platform::Button> BtnImprint;
    ViewPart<vexa::platform::Button> BtnVisitFacebook;
    ViewPart<vexa::platform::Button> BtnDiscord;
};

// A snapshot, not a live link: a setting that changes later has to be passed in by an update call.
// The initial values match what the mediator falls back to when a row or the settings are absent,
// so keep the two in step.
struct SettingsDialogData
{
    std::string Language;
    std::string Region;
    bool PlayMusic = true;
    bool PlaySfx = true;
    bool GraphicsHd = false;
    bool BatterySafeMode = false;
    // Already combined by the mediator: true needs Facebook active in the status row and linked in
    // the accounting row.
    bool ConnectedFacebook = false;
    bool ConnectedGameService = false;
    bool CanChangeName = true;
    bool ReceiveNotifications = true;
    bool ReceiveInviteMessages = false;
    std::string Version;
};

// Every setting the player can change (scene 41); re-texted whenever the language changes.
class SettingsDialog
    : public ViewWithParts<ViewWithParts<modals::DialogView, SettingsDialogLabels>, SettingsDialogParts>
{
public:
    // Goes as a format argument into the translated question asked before disconnecting.
    static constexpr std::string_view GameServiceName = "Google Play";

    SettingsDialog() = default;
    SettingsDialog(SettingsDialogParts parts, SettingsDialogLabels labels)
        : ViewWithParts(std::move(parts), std::move(labels))
    {
    }
    // Copies the base alone. Language, region, connection flags and translator token keep their
    // initial values, so a copy does not hold the token of its source.
    SettingsDialog(const SettingsDialog& other)
        : ViewWithParts(other)
    {
    }

    // Called by the mediator before it listens to the controls, so filling them cannot reach its
    // handlers as if the player had made a choice.
    void SetData(const SettingsDialogData& data);
    void UpdateLocalization();
    void UpdateFacebookConnection(bool isConnected);
    void UpdateGameServiceConnection(bool isConnected);
    // The pointer is null when the game data holds no address row.
    void CheckLinksAvailability(const UrlConfigEntity* urlConfig);
    void UpdateInviteMessageToggle(bool isOn);

    // Language or region chosen while the dialog is open: the label shows it at once.
    void SetLanguage(std::string language);
    void SetRegion(std::string region);

    // The text between the colon and the question mark of a support address (the mail address of a mail
    // link), when there is more than one character of it; none otherwise.
    static std::optional<std::string> SupportLinkLabel(std::string_view address);

    const SettingsDialogParts& Controls() const { return Parts(); }
    const SettingsDialogLabels& Labels() const
    {
        // The base is named because both layers have a Parts(): the unqualified call in Controls()
        // finds the outer layer's, which gives the controls and hides this one.
        return ViewWithParts<modals::DialogView, SettingsDialogLabels>::Parts();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _language;
    std::string _region;
    bool _isConnectedToFacebook = false;
    bool _isConnectedToGameService = false;
    Translator::UpdateToken _languageToken = 0;
};

}  // namespace vexa::game::home::shell
