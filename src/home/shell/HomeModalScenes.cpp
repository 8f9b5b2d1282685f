/*
 * Builds the object trees of Home's dialogs, popups and tutorial overlays in code, and gives the
 * scene manager one builder function per scene id. A dialog builder takes a frame of a given size,
 * fills its content with texts, fields and buttons, and then adds the dialog's own component to
 * the root, with references to the parts it works with. Most tutorial overlays share one template
 * that differs only in the component type, while the overlay for changing the name sets up its own
 * canvas. The progression widget is the exception to the scene scheme: it is added under a parent
 * that the caller passes in.
 */
#include "home/shell/HomeModalScenes.h"

#include "app/modals/ModalScenes.h"
#include "framework/Scenes.h"
#include "framework/views/TutorialOverlayScene.h"
#include "framework/views/UiBuilder.h"
#include "framework/widgets/SelectableImage.h"
#include "home/shell/account/ChangeDisplayNameDialog.h"
#include "home/shell/account/ChooseLanguageDialog.h"
#include "home/shell/account/LanguageItem.h"
#include "home/shell/info/CurrencyInfoPopup.h"
#include "home/shell/info/ExperienceInfoPopup.h"
#include "home/shell/info/RaceRewardLimitationsInfoDialog.h"
#include "home/shell/info/StartUpNewsDialog.h"
#include "home/shell/info/TutorialProgressionWidget.h"
#include "home/shell/settings/SettingsDialog.h"
#include "home/shell/tutorial/HomeTutorialOverlays.h"
#include "home/shell/tutorial/TutorialChangeDisplayNameOverlay.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace vexa::game::home::shell
{
namespace
{
using vexa::platform::Color;
using vexa::platform::GameObject;
using vexa::platform::Vector2;

// Shared by AddButton and the rows of the settings dialog, which call AddLabelledButton directly;
// a change here recolours both.
const Color ButtonColor{0.95f, 0.6f, 0.1f, 1.0f};
const Color FieldColor{0.12f, 0.14f, 0.2f, 1.0f};
// With an alpha of 0.95 the full-screen backdrop lets 5 percent of the picture behind it through.
const Color Backdrop{0.05f, 0.07f, 0.12f, 0.95f};
// Above the home view, below the loading overlay and the shared dialogs.
constexpr int OverlayOrder = 500;

// Fixes the colour and leaves the label at the default text size. The settings dialog needs
// smaller labels and so does not go through this helper.
LabelledButton AddButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    return AddLabelledButton(parent, name, position, size, ButtonColor);
}

// References to components that belong to the field's objects, so the struct is only good while
// those objects live. The placeholder is returned beside the field because the parts of the rename
// dialog take it as an entry of their own.
struct NameField
{
    vexa::platform::InputField& Field;
    vexa::platform::Text& Placeholder;
};

// The background image and the input field sit on one object; the typed text and the placeholder
// are two children with the same position and size as the field. Both children are made before the
// input field is told about them, as it takes their addresses.
NameField AddNameField(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    object.AddComponent<vexa::platform::Image>().SetColor(FieldColor);
    auto& label = AddText(object, "Text", {0.0f, 0.0f}, size, 40.0f);
    // Rich text is off for what the player types, so a name such as "<b>Max" shows its tag as
    // plain characters instead of turning bold.
    label.SetRichText(false);
    auto& placeholder = AddText(object, "Placeholder", {0.0f, 0.0f}, size, 40.0f);
    auto& field = object.AddComponent<vexa::platform::InputField>();
    field.SetTextComponent(&label);
    field.SetPlaceholder(&placeholder);
    return {field, placeholder};
}

// One layout for both the antimatter and the credits popup. TPopup must be a component that can be
// constructed from CurrencyInfoPopupParts; the two scenes differ in nothing else here.
template <typename TPopup>
void BuildCurrencyInfoPopup(vexa::platform::Scene& scene)
{
    const modals::ModalScenes::DialogFrame frame =
        modals::ModalScenes::BuildDialogFrame(scene, {800.0f, 500.0f});
    vexa::platform::Text& info = AddText(frame.Content, "TxtInfo", {0.0f, 80.0f}, {700.0f, 240.0f});
    const LabelledButton shop = AddButton(frame.Content, "BtnShop", {0.0f, -160.0f}, {460.0f, 110.0f});
    frame.Root.AddComponent<TPopup>(
        CurrencyInfoPopupParts{.TxtInfo = info, .BtnShop = shop.Button, .TxtShop = shop.Label});
}

// The overlay's name comes from the build index of the scene it is given, so a single template
// serves all the ids in the list at the end of Register. What an overlay shows beyond that is up
// to TOverlay and the shared scene builder.
template <typename TOverlay>
void BuildTutorialOverlay(vexa::platform::Scene& scene)
{
    TutorialOverlayScene::Build<TOverlay>(scene, std::string(Scenes::NameOf(scene.BuildIndex())),
                                          OverlayOrder);
}
}  // namespace

// Shows the order the dialog builders here follow: frame first, then the children under its
// content, and the dialog component on the root last. The component has to come last because its
// parts struct refers to the objects made before it. No wording is set here; the text objects are
// handed to the dialog.
void HomeModalScenes::BuildChangeDisplayNameDialog(vexa::platform::Scene& scene)
{
    const modals::ModalScenes::DialogFrame frame =
        modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 700.0f});
    vexa::platform::Text& info = AddText(frame.Content, "TxtRenameInfo", {0.0f, 160.0f}, {900.0f, 160.0f});
    const NameField field = AddNameField(frame.Content, "InputDisplayName", {0.0f, 0.0f}, {800.0f, 110.0f});
    const LabelledButton next = AddButton(frame.Content, "BtnContinue", {0.0f, -220.0f}, {500.0f, 120.0f});
    frame.Root.AddComponent<ChangeDisplayNameDialog>(
        ChangeDisplayNameDialogParts{.InputDisplayName = field.Field,
                                     .BtnContinue = next.Button,
                                     .TxtContinue = next.Label,
                                     .TxtRenameInfo = info,
                                     .TxtInputPlaceholder = field.Placeholder});
}

// Builds a vertical scroll list holding a single template row. The dialog receives the list's
// content rectangle and the template, while the two buttons sit below the list in the frame and so
// do not scroll with it.
void HomeModalScenes::BuildChooseRegionOrLanguageDialog(vexa::platform::Scene& scene)
{
    const modals::ModalScenes::DialogFrame frame =
        modals::ModalScenes::BuildDialogFrame(scene, {900.0f, 1300.0f});
    GameObject& scroll = Child(frame.Content, "ScrollRect");
    Rect(scroll, {0.0f, 80.0f}, {800.0f, 1000.0f});
    GameObject& content = Child(scroll, "Content");
    vexa::platform::RectTransform& contentRect = Rect(content, {0.0f, 0.0f}, {800.0f, 1000.0f});
    // Anchors and pivot are all on the top edge, so a content that gets taller grows downwards and
    // its first row stays at the top. With a centred pivot it would grow in both directions.
    contentRect.SetAnchorMin({0.0f, 1.0f});
    contentRect.SetAnchorMax({1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    // The anchored position is measured from the anchors and pivot set above; zero means that the
    // top edge of the content meets the top edge of the scroll area.
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& scrollRect = scroll.AddComponent<vexa::platform::ScrollRect>();
    scrollRect.SetContent(&contentRect);
    scrollRect.SetHorizontal(false);
    // The row template, a sibling of the rows.
    GameObject& row = Child(content, "LanguageItem");
    vexa::platform::RectTransform& rowRect = Rect(row, {0.0f, 0.0f}, {760.0f, 90.0f});
    // A row hangs from the top centre of the content, so its vertical offset is the distance from
    // the top, counted negative. As a row is 90 high, an offset of -90 would place one directly
    // under a row at 0.
    rowRect.SetAnchorMin({0.5f, 1.0f});
    rowRect.SetAnchorMax({0.5f, 1.0f});
    rowRect.SetPivot({0.5f, 1.0f});
    vexa::platform::Image& main = AddImage(row, "ImgMain", {0.0f, 0.0f}, {760.0f, 90.0f}, true);
    vexa::platform::Image& selection = AddImage(row, "ImgSelection", {0.0f, 0.0f}, {760.0f, 90.0f});
    auto& selectable = row.AddComponent<SelectableImage>();
    // The order of the arguments matters: the normal image first, the selection image second. Both
    // have the same type, so swapping them would still compile.
    selectable.SetImages(&main, &selection);
    vexa::platform::Text& label = AddText(row, "TxtLanguage", {0.0f, 0.0f}, {700.0f, 80.0f});
    // The component is kept by reference because the dialog takes the LanguageItem itself as its
    // template, not the bare object.
    auto& item =
        row.AddComponent<LanguageItem>(LanguageItemParts{.Language = selectable, .TxtLanguage = label});
    const LabelledButton choose = AddButton(frame.Content, "BtnChoose", {200.0f, -560.0f}, {360.0f, 110.0f});
    const LabelledButton cancel = AddButton(frame.Content, "BtnCancel", {-200.0f, -560.0f}, {360.0f, 110.0f});
    frame.Root.AddComponent<ChooseLanguageDialog>(ChooseLanguageDialogParts{.BtnChoose = choose.Button,
                                                                            .TxtChoose = choose.Label,
                                                                            .BtnCancel = cancel.Button,
                                                                            .TxtCancel = cancel.Label,
                                                                            .Content = contentRect,
                                                                            .LanguageItemTemplate = item});
}

// Unlike the overlays built by BuildTutorialOverlay, this one has an input field and two buttons,
// and sets up its root, canvas, group and backdrop by itself. It uses the same OverlayOrder, so it
// sorts on the level of the other tutorial overlays.
void HomeModalScenes::BuildTutorialChangeDisplayNameOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    // The root stays inactive until the last line, so nothing in the tree is active while parts
    // are still being added. Code that adds more parts belongs before the activation.
    root.SetActive(false);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(OverlayOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    root.AddComponent<vexa::platform::Image>().SetColor(Backdrop);
    vexa::platform::Text& message = AddText(root, "TxtMessage", {0.0f, 300.0f}, {900.0f, 300.0f});
    const NameField field = AddNameField(root, "InputDisplayName", {0.0f, 0.0f}, {800.0f, 110.0f});
    // The two buttons mirror each other around the middle: their positions are 500 apart and each
    // is 400 wide, which leaves a gap of 100.
    const LabelledButton cancel = AddButton(root, "BtnCancel", {-250.0f, -250.0f}, {400.0f, 120.0f});
    const LabelledButton submit = AddButton(root, "BtnSubmit", {250.0f, -250.0f}, {400.0f, 120.0f});
    root.AddComponent<TutorialChangeDisplayNameOverlay>(
        TutorialChangeDisplayNameOverlayParts{.TxtMessage = message,
                                              .InputDisplayName = field.Field,
                                              .BtnCancel = cancel.Button,
                                              .TxtCancel = cancel.Label,
                                              .BtnSubmit = submit.Button,
                                              .TxtSubmit = submit.Label});
    root.SetActive(true);
}

// Same frame and info text as the currency popups, but with two number texts in place of the shop
// button. They are 300 apart and 250 wide, so 50 stays free between them.
void HomeModalScenes::BuildExperienceInfoPopup(vexa::platform::Scene& scene)
{
    const modals::ModalScenes::DialogFrame frame =
        modals::ModalScenes::BuildDialogFrame(scene, {800.0f, 500.0f});
    vexa::platform::Text& info = AddText(frame.Content, "TxtInfo", {0.0f, 80.0f}, {700.0f, 240.0f});
    vexa::platform::Text& current = AddText(frame.Content, "TxtCurrent", {-150.0f, -150.0f}, {250.0f, 80.0f});
    vexa::platform::Text& max = AddText(frame.Content, "TxtMax", {150.0f, -150.0f}, {250.0f, 80.0f});
    frame.Root.AddComponent<ExperienceInfoPopup>(
        ExperienceInfoPopupParts{.TxtInfo = info, .TxtCurrent = current, .TxtMax = max});
}

void HomeModalScenes::BuildRaceRewardLimitationsInfoDialog(vexa::platform::Scene& scene)
{
    const modals::ModalScenes::DialogFrame frame =
        modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 800.0f});
    vexa::platform::Text& info = AddText(frame.Content, "TxtInfo", {0.0f, 120.0f}, {900.0f, 300.0f});
    // The image and the toggle share one object, while the caption is a separate text under the
    // frame's content. Moving or hiding the toggle therefore does not take its caption along.
    GameObject& toggleObject = Child(frame.Content, "TglDontShowAgain");
    Rect(toggleObject, {-300.0f, -120.0f}, {80.0f, 80.0f});
    toggleObject.AddComponent<vexa::platform::Image>();
    auto& toggle = toggleObject.AddComponent<vexa::platform::Toggle>();
    vexa::platform::Text& toggleLabel =
        AddText(frame.Content, "TxtDontShowAgain", {80.0f, -120.0f}, {600.0f, 80.0f});
    const LabelledButton race = AddButton(frame.Content, "BtnStartBattle", {0.0f, -290.0f}, {500.0f, 120.0f});
    frame.Root.AddComponent<RaceRewardLimitationsInfoDialog>(
        RaceRewardLimitationsInfoDialogParts{.TxtInfo = info,
                                             .TglDontShowAgain = toggle,
                                             .TxtDontShowAgain = toggleLabel,
                                             .BtnStartBattle = race.Button,
                                             .TxtStartBattle = race.Label});
}

void HomeModalScenes::BuildStartUpNewsDialog(vexa::platform::Scene& scene)
{
    const modals::ModalScenes::DialogFrame frame =
        modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 1400.0f});
    // The only dialog here whose component gets no parts: the builder supplies just the frame.
    frame.Root.AddComponent<StartUpNewsDialog>();
}

// Lays the rows out from top to bottom with a running height instead of fixed positions. Each
// setting has its caption on the left and its toggle or button on the right, both at the height
// stored in row. The order of the blocks is thus the order on screen, and inserting a block moves
// everything after it down by one step.
void HomeModalScenes::BuildSettingsDialog(vexa::platform::Scene& scene)
{
    const modals::ModalScenes::DialogFrame frame =
        modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 1700.0f});
    GameObject& content = frame.Content;
    float y = 760.0f;
    // Moves the shared height down and returns it, so it must be called once per row and its
    // result kept. Starting from 760, the first call gives 650 and the second 540. Captions are 90
    // high, which leaves 20 between neighbouring rows.
    const auto nextRow = [&y] {
        y -= 110.0f;
        return y;
    };
    const auto caption = [&content](std::string_view name, float rowY) -> vexa::platform::Text& {
        return AddText(content, name, {-250.0f, rowY}, {450.0f, 90.0f}, 34.0f);
    };
    const auto toggle = [&content](std::string_view name, float rowY) -> vexa::platform::Toggle& {
        GameObject& object = Child(content, name);
        Rect(object, {300.0f, rowY}, {120.0f, 80.0f});
        object.AddComponent<vexa::platform::Image>();
        return object.AddComponent<vexa::platform::Toggle>();
    };
    // Returns the button together with its label, since the two end up in different structs at the
    // end of this method.
    const auto button = [&content](std::string_view name, float rowY) {
        return AddLabelledButton(content, name, {300.0f, rowY}, {340.0f, 90.0f}, ButtonColor, 30.0f);
    };
    float row = nextRow();
    vexa::platform::Text& musicLabel = caption("TxtMusicLabel", row);
    vexa::platform::Toggle& music = toggle("TglMusic", row);
    row = nextRow();
    vexa::platform::Text& soundLabel = caption("TxtSoundLabel", row);
    vexa::platform::Toggle& sound = toggle("TglSound", row);
    row = nextRow();
    vexa::platform::Text& graphicsLabel = caption("TxtGraphicsLabel", row);
    vexa::platform::Toggle& graphics = toggle("TglGraphicsHD", row);
    row = nextRow();
    vexa::platform::Text& batteryLabel = caption("TxtLabelBatteryMode", row);
    vexa::platform::Toggle& battery = toggle("TglBatteryMode", row);
    row = nextRow();
    vexa::platform::Text& notificationsLabel = caption("TxtNotificationsLabel", row);
    vexa::platform::Toggle& notifications = toggle("TglNotifications", row);
    row = nextRow();
    vexa::platform::Text& inviteLabel = caption("TxtInviteMessagesLabel", row);
    vexa::platform::Toggle& invite = toggle("TglInviteMessages", row);
    row = nextRow();
    vexa::platform::Text& languageLabel = caption("TxtLanguageLabel", row);
    const LabelledButton language = button("BtnLanguage", row);
    row = nextRow();
    vexa::platform::Text& regionLabel = caption("TxtRegionLabel", row);
    const LabelledButton region = button("BtnRegion", row);
    row = nextRow();
    vexa::platform::Text& renameLabel = caption("TxtChangeNameLabel", row);
    const LabelledButton rename = button("BtnRename", row);
    row = nextRow();
    vexa::platform::Text& facebookLabel = caption("TxtFacebookLabel", row);
    const LabelledButton facebook = button("BtnFacebook", row);
    row = nextRow();
    vexa::platform::Text& gameServiceLabel = caption("TxtGameServiceLabel", row);
    const LabelledButton gameService = button("BtnGameService", row);
    // Placed before the next nextRow call, so the image shares the height of the game service
    // caption and button.
    vexa::platform::Image& gameServiceImage =
        AddImage(content, "ImgGameService", {-470.0f, row}, {70.0f, 70.0f});
    row = nextRow();
    vexa::platform::Text& visitUs = caption("TxtVisitUs", row);
    const LabelledButton visitFacebook = button("BtnVisitFacebook", row);
    // The visit caption covers two buttons: the first is in its own row, this one in a row without
    // a caption. The new height is used directly and not stored, so row still holds the previous
    // one until the next line assigns it.
    const LabelledButton discord =
        AddLabelledButton(content, "BtnDiscord", {300.0f, nextRow()}, {340.0f, 90.0f}, ButtonColor, 30.0f);
    row = nextRow();
    // Takes the horizontal position as well, because several links share a row. They are 330 apart
    // and 300 wide, leaving 30 between them. No colour is passed, unlike for the other buttons.
    const auto link = [&content](std::string_view name, float x, float rowY) {
        return AddLabelledButton(content, name, {x, rowY}, {300.0f, 70.0f}, std::nullopt, 28.0f);
    };
    const LabelledButton help = link("BtnHelp", -330.0f, row);
    const LabelledButton support = link("BtnSupport", 0.0f, row);
    const LabelledButton terms = link("BtnTerms", 330.0f, row);
    row = nextRow();
    const LabelledButton privacy = link("BtnPrivacy", -330.0f, row);
    const LabelledButton imprint = link("BtnImprint", 330.0f, row);
    // Fills the middle of the second link row, between privacy on the left and imprint on the
    // right, where the row above has the support button.
    vexa::platform::Text& supportLink =
        AddText(content, "TxtSupportLink", {0.0f, row}, {300.0f, 60.0f}, 26.0f);
    // Takes the last row of the running height, so it stays at the bottom when rows are added
    // above it.
    vexa::platform::Text& version = AddText(content, "TxtVersion", {0.0f, nextRow()}, {900.0f, 60.0f}, 26.0f);
    // The controls go into one struct and all texts into another, including the labels that sit on
    // buttons. C++ requires designated initializers to follow the order in which the members are
    // declared, so the entries keep to the structs and not to the rows above. A new setting needs
    // its row, its control entry and its label entries.
    frame.Root.AddComponent<SettingsDialog>(SettingsDialogParts{.TglMusic = music,
                                                                .TglSound = sound,
                                                                .TglGraphicsHD = graphics,
                                                                .TglBatteryMode = battery,
                                                                .TglNotifications = notifications,
                                                                .TglInviteMessages = invite,
                                                                .BtnLanguage = language.Button,
                                                                .BtnRegion = region.Button,
                                                                .BtnFacebook = facebook.Button,
                                                                .BtnGameService = gameService.Button,
                                                                .ImgGameService = gameServiceImage,
                                                                .BtnRename = rename.Button,
                                                                .BtnHelp = help.Button,
                                                                .BtnSupport = support.Button,
                                                                .BtnTerms = terms.Button,
                                                                .BtnPrivacy = privacy.Button,
                                                                .BtnImprint = imprint.Button,
                                                                .BtnVisitFacebook = visitFacebook.Button,
                                                                .BtnDiscord = discord.Button},
                                            SettingsDialogLabels{.TxtMusicLabel = musicLabel,
                                                                 .TxtSoundLabel = soundLabel,
                                                                 .TxtGraphicsLabel = graphicsLabel,
                                                                 .TxtLabelBatteryMode = batteryLabel,
                                                                 .TxtFacebookLabel = facebookLabel,
                                                                 .TxtLanguageLabel = languageLabel,
                                                                 .TxtRegionLabel = regionLabel,
                                                                 .TxtGameServiceLabel = gameServiceLabel,
                                                                 .TxtChangeNameLabel = renameLabel,
                                                                 .TxtNotificationsLabel = notificationsLabel,
                                                                 .TxtInviteMessagesLabel = inviteLabel,
                                                                 .TxtVisitUs = visitUs,
                                                                 .TxtVersion = version,
                                                                 .TxtSupportLink = supportLink,
                                                                 .TxtLanguageButton = language.Label,
                                                                 .TxtRegionButton = region.Label,
                                                                 .TxtFacebookButton = facebook.Label,
                                                                 .TxtGameServiceButton = gameService.Label,
                                                                 .TxtRenameButton = rename.Label,
                                                                 .TxtHelpButton = help.Label,
                                                                 .TxtImprintButton = imprint.Label,
                                                                 .TxtPrivacyButton = privacy.Label,
                                                                 .TxtSupportButton = support.Label,
                                                                 .TxtTermsButton = terms.Label});
}

// Needs no scene or dialog frame; the position is relative to whatever parent the caller passes,
// and the widget becomes its child.
void HomeModalScenes::AddTutorialProgressionWidget(GameObject& parent)
{
    GameObject& widget = Child(parent, "TutorialProgressionWidget");
    Rect(widget, {0.0f, -620.0f}, {700.0f, 140.0f});
    vexa::platform::Text& label = AddText(widget, "TxtLabel", {0.0f, 40.0f}, {700.0f, 60.0f});
    vexa::platform::Text& races = AddText(widget, "TxtRaces", {0.0f, -30.0f}, {300.0f, 60.0f});
    vexa::platform::Image& fill = AddImage(widget, "ImgProgressFill", {0.0f, -60.0f}, {600.0f, 16.0f});
    // With the pivot on the left edge, that edge stays put when the bar is scaled horizontally: at
    // a scale of 0.5 the 600 wide bar covers 300 to the right of it. A centred pivot would shrink
    // it from both sides.
    fill.GetGameObject().GetComponent<vexa::platform::RectTransform>()->SetPivot({0.0f, 0.5f});
    widget.AddComponent<TutorialProgressionWidget>(
        TutorialProgressionWidgetParts{.TxtLabel = label, .TxtRaces = races, .ImgProgressFill = fill});
}

// Passes the builders on as functions and calls none of them itself. A new modal scene of Home
// needs an entry here besides its builder, under an id that Scenes::NameOf can name.
void HomeModalScenes::Register(vexa::platform::SceneManager& scenes)
{
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::ChangeDisplayNameDialog, name(Scenes::ChangeDisplayNameDialog),
                         &HomeModalScenes::BuildChangeDisplayNameDialog);
    scenes.RegisterScene(Scenes::ChooseRegionOrLanguageDialog, name(Scenes::ChooseRegionOrLanguageDialog),
                         &HomeModalScenes::BuildChooseRegionOrLanguageDialog);
    scenes.RegisterScene(Scenes::TutorialChangeDisplayNameOverlay,
                         name(Scenes::TutorialChangeDisplayNameOverlay),
                         &HomeModalScenes::BuildTutorialChangeDisplayNameOverlay);
    // The two currency popups have separate ids and component types but use the same template, so
    // a layout change in it shows in both.
    scenes.RegisterScene(Scenes::AntimatterInfoPopup, name(Scenes::AntimatterInfoPopup),
                         &BuildCurrencyInfoPopup<AntimatterInfoPopup>);
    scenes.RegisterScene(Scenes::CreditsInfoPopup, name(Scenes::CreditsInfoPopup),
                         &BuildCurrencyInfoPopup<CreditsInfoPopup>);
    scenes.RegisterScene(Scenes::ExperienceInfoPopup, name(Scenes::ExperienceInfoPopup),
                         &HomeModalScenes::BuildExperienceInfoPopup);
    scenes.RegisterScene(Scenes::RaceRewardLimitationsInfoDialog,
                         name(Scenes::RaceRewardLimitationsInfoDialog),
                         &HomeModalScenes::BuildRaceRewardLimitationsInfoDialog);
    scenes.RegisterScene(Scenes::SettingsDialog, name(Scenes::SettingsDialog),
                         &HomeModalScenes::BuildSettingsDialog);
    scenes.RegisterScene(Scenes::StartUpNewsDialog, name(Scenes::StartUpNewsDialog),
                         &HomeModalScenes::BuildStartUpNewsDialog);
    // Takes a plain function pointer, which the instances of BuildTutorialOverlay match. A lambda
    // with captures would not convert to it.
    const auto overlay = [&scenes, &name](std::int32_t id, void (*build)(vexa::platform::Scene&)) {
        scenes.RegisterScene(id, name(id), build);
    };
    // The compiler does not check that an id and its overlay type belong together, because all
    // instances have the same signature; a wrong pair would build the wrong overlay. Ids returned
    // by HomeMediator::TutorialOverlayFor have to be registered in this method too.
    overlay(Scenes::TutorialHomeStepTwoOverlay, &BuildTutorialOverlay<TutorialHomeStepTwoOverlay>);
    overlay(Scenes::TutorialHomeStepUpgradesOverlay, &BuildTutorialOverlay<TutorialHomeStepUpgradesOverlay>);
    overlay(Scenes::TutorialHomeStepLoadoutOverlay, &BuildTutorialOverlay<TutorialHomeStepLoadoutOverlay>);
    overlay(Scenes::TutorialCompleteOverlay, &BuildTutorialOverlay<TutorialCompleteOverlay>);
    overlay(Scenes::TutorialSocialOverlay, &BuildTutorialOverlay<TutorialSocialOverlay>);
    overlay(Scenes::TutorialGarageOverlay, &BuildTutorialOverlay<TutorialGarageOverlay>);
    overlay(Scenes::TutorialPerksOverlay, &BuildTutorialOverlay<TutorialPerksOverlay>);
    overlay(Scenes::TutorialSignalHornOverlay, &BuildTutorialOverlay<TutorialSignalHornOverlay>);
    overlay(Scenes::TutorialQuestOnboardingOpensQuestSystem,
            &BuildTutorialOverlay<TutorialQuestOnboardingOpensQuestSystemOverlay>);
    // The ids and the overlay types differ in spelling here, Onboarding against OnBoarding, so
    // search for them without regard to case.
    overlay(Scenes::TutorialQuestOnboardingAfterFirstRaceLose,
            &BuildTutorialOverlay<TutorialQuestOnBoardingAfterFirstRaceLoseOverlay>);
    overlay(Scenes::TutorialQuestOnboardingAfterFirstRaceWon,
            &BuildTutorialOverlay<TutorialQuestOnBoardingAfterFirstRaceWonOverlay>);
    overlay(Scenes::TutorialQuestOnboardingAfterWonRace,
            &BuildTutorialOverlay<TutorialQuestOnBoardingAfterWonRaceOverlay>);
    overlay(Scenes::TutorialQuestOnBoardingTrophiesReached,
            &BuildTutorialOverlay<TutorialQuestOnBoardingTrophiesReachedOverlay>);
    overlay(Scenes::TutorialQuestOnBoardingReachedLeague2,
            &BuildTutorialOverlay<TutorialQuestOnBoardingReachedLeague2Overlay>);
}

}  // namespace vexa::game::home::shell
