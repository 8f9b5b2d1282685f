/*
 * Builds the dialog scenes and the main context's overlay views in code, object by object. The
 * three dialog builders start from BuildDialogFrame, add their own parts to its Content and put
 * the dialog component on its Root last; RegisterDialogScenes hands them to the scene manager by
 * id. Object names are part of the contract: DialogView, LoadingOverlay and FloatingInfo find
 * their parts by them, and a part they miss stays an empty handle, with no error.
 */
#include "app/modals/ModalScenes.h"

#include "app/modals/ActivityIndicatorOverlay.h"
#include "app/modals/AdsaleConfirmationDialog.h"
#include "app/modals/ConfirmationDialog.h"
#include "app/modals/FloatingInfo.h"
#include "app/modals/LoadingOverlay.h"
#include "app/modals/NotificationHeaderView.h"
#include "app/modals/QuestHeaderNotificationItemView.h"
#include "app/modals/SeasonStartInfoDialog.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/Scenes.h"
#include "framework/views/UiBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace vexa::game::modals
{
namespace
{
using vexa::platform::Color;
using vexa::platform::GameObject;
using vexa::platform::RectTransform;
using vexa::platform::Vector2;

// Canvas orders. The shared dialogs draw above the loading overlay, which stays up during the login, so
// that a connection-lost dialog opened then can be answered; the activity indicator and the toast draw
// above everything.
constexpr int NotificationHeaderOrder = 900;
constexpr int LoadingOverlayOrder = 1000;
// Each dialog scene built here gets this same order, so it does not rank stacked dialogs;
// DialogManager deactivates the covered ones instead.
constexpr int SharedDialogOrder = 1050;
constexpr int ActivityIndicatorOrder = 1100;
constexpr int FloatingInfoOrder = 1200;

const Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};
// Fully opaque. The loading overlay is filled with it and so, once faded in, hides whatever draws
// below.
const Color Frame{0.12f, 0.14f, 0.2f, 1.0f};
const Color ButtonColor{0.95f, 0.6f, 0.1f, 1.0f};

// The button and its image share the named object; the label is a child called "Text" of the same
// size.
vexa::platform::Button& AddButton(GameObject& parent, const char* name, Vector2 position, Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    object.AddComponent<vexa::platform::Image>().SetColor(ButtonColor);
    auto& button = object.AddComponent<vexa::platform::Button>();
    AddText(object, "Text", {0.0f, 0.0f}, size, 40.0f);
    return button;
}

// The bundle's manifest names this builder for the template.
const AssetTemplates::Registration QuestHeaderNotificationItemRegistration{
    "NotificationHeader_QuestHeaderNotification", &ModalScenes::BuildQuestHeaderNotificationItem};
}  // namespace

ModalScenes::DialogFrame ModalScenes::BuildDialogFrame(vexa::platform::Scene& scene, Vector2 contentSize)
{
    GameObject& root = CanvasRoot(scene, SharedDialogOrder);

    AddModalBackground(root, Backdrop);

    GameObject& content = Child(root, "Content");
    Rect(content, {0.0f, 0.0f}, contentSize);
    // DialogView looks for this group on Content; without it ShowContent and HideContent do
    // nothing.
    content.AddComponent<vexa::platform::CanvasGroup>();
    content.AddComponent<vexa::platform::Image>().SetColor(Frame);

    // Measured from the centre of Content. At 1000 by 700, top is 290 and side 440, so a corner
    // button spans 400 to 480, 20 short of the edge. The title is then 760 wide, ends at 380 and
    // leaves 20 to each button.
    const float top = contentSize.y / 2.0f - 60.0f;
    const float side = contentSize.x / 2.0f - 60.0f;
    AddText(content, "TxtTitle", {0.0f, top}, {contentSize.x - 240.0f, 80.0f}, 48.0f);
    AddButton(content, "BtnClose", {side, top}, {80.0f, 80.0f});
    AddButton(content, "BtnBack", {-side, top}, {80.0f, 80.0f});
    return DialogFrame{root, content};
}

void ModalScenes::BuildConfirmationDialog(vexa::platform::Scene& scene)
{
    const DialogFrame frame = BuildDialogFrame(scene, {1000.0f, 700.0f});
    AddText(frame.Content, "TxtInfo", {0.0f, 40.0f}, {900.0f, 360.0f}, 36.0f);
    // At 400 wide, the buttons run from 24 to 424 on either side of the centre, which leaves 48
    // between them. Their lower edge at -310 stays inside the frame, which ends at -350.
    AddButton(frame.Content, "BtnCancel", {-224.0f, -250.0f}, {400.0f, 120.0f});
    AddButton(frame.Content, "BtnConfirm", {224.0f, -250.0f}, {400.0f, 120.0f});
    frame.Root.AddComponent<ConfirmationDialog>();
}

void ModalScenes::BuildAdsaleConfirmationDialog(vexa::platform::Scene& scene)
{
    const DialogFrame frame = BuildDialogFrame(scene, {1000.0f, 800.0f});
    GameObject& content = frame.Content;
    AddText(content, "TxtInfo", {0.0f, 100.0f}, {900.0f, 320.0f}, 36.0f);

    GameObject& toggleObject = Child(content, "TglCheckBox");
    Rect(toggleObject, {-380.0f, -120.0f}, {80.0f, 80.0f});
    toggleObject.AddComponent<vexa::platform::Image>();
    auto& toggle = toggleObject.AddComponent<vexa::platform::Toggle>();
    GameObject& checkMark = Child(toggleObject, "Checkmark");
    Rect(checkMark, {0.0f, 0.0f}, {60.0f, 60.0f});
    auto& mark = checkMark.AddComponent<vexa::platform::Image>();
    mark.SetColor(ButtonColor);
    // The mark lies over the box, so a touch must pass through it to the toggle's own image.
    mark.SetRaycastTarget(false);
    toggle.SetGraphic(&mark);
    // Runs from -320 to 440 and so starts 20 to the right of the box, which ends at -340.
    AddText(content, "TxtCheckBox", {60.0f, -120.0f}, {760.0f, 80.0f}, 32.0f);

    AddButton(content, "BtnCancel", {-224.0f, -300.0f}, {400.0f, 120.0f});
    AddButton(content, "BtnConfirm", {224.0f, -300.0f}, {400.0f, 120.0f});
    frame.Root.AddComponent<AdsaleConfirmationDialog>();
}

void ModalScenes::BuildSeasonStartInfoDialog(vexa::platform::Scene& scene)
{
    const DialogFrame frame = BuildDialogFrame(scene, {1100.0f, 900.0f});
    GameObject& content = frame.Content;
    // The rows run downwards without overlap: 330 to 270, 260 to 20, -10 to -70, -80 to -240, and
    // the button -290 to -410. The title above ends at 350. A taller row means moving those below
    // it.
    AddText(content, "TxtRulesLabel", {0.0f, 300.0f}, {1000.0f, 60.0f}, 36.0f);
    AddText(content, "TxtDescr", {0.0f, 140.0f}, {1000.0f, 240.0f}, 32.0f);
    AddText(content, "TxtRewardLabel", {0.0f, -40.0f}, {1000.0f, 60.0f}, 36.0f);
    AddText(content, "TxtReward", {0.0f, -160.0f}, {1000.0f, 160.0f}, 32.0f);
    AddButton(content, "BtnGotIt", {0.0f, -350.0f}, {500.0f, 120.0f});
    frame.Root.AddComponent<SeasonStartInfoDialog>();
}

void ModalScenes::RegisterDialogScenes(vexa::platform::SceneManager& scenes)
{
    // The name comes from the same id as the registration, so the two cannot drift apart.
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::ConfirmationDialog, name(Scenes::ConfirmationDialog),
                         &BuildConfirmationDialog);
    scenes.RegisterScene(Scenes::AdsaleConfirmationDialog, name(Scenes::AdsaleConfirmationDialog),
                         &BuildAdsaleConfirmationDialog);
    scenes.RegisterScene(Scenes::SeasonStartInfoDialog, name(Scenes::SeasonStartInfoDialog),
                         &BuildSeasonStartInfoDialog);
}

// Each view gets its own canvas under the main context, so that its sorting order, not the order
// of these blocks, decides what draws above what.
void ModalScenes::BuildMainViews(GameObject& mainContextView)
{
    {
        // Below the loading overlay: a header item that slides during the loading screen stays hidden.
        GameObject& root = Child(mainContextView, "NotificationHeader");
        Stretch(root);
        root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(NotificationHeaderOrder);
        root.AddComponent<vexa::platform::CanvasGroup>();
        root.AddComponent<NotificationHeaderView>();
    }
    {
        GameObject& root = Child(mainContextView, "LoadingOverlay");
        Stretch(root);
        root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(LoadingOverlayOrder);
        root.AddComponent<vexa::platform::CanvasGroup>();
        root.AddComponent<vexa::platform::Image>().SetColor(Frame);
        GameObject& bar = Child(root, "ImgProgress");
        // With the pivot at the left end, the position is that end: the bar runs from -600 to 600
        // when full, and to -240 at progress 0.3.
        RectTransform& barRect = Rect(bar, {-600.0f, -400.0f}, {1200.0f, 40.0f});
        // Scaled from its left end.
        barRect.SetPivot({0.0f, 0.5f});
        bar.AddComponent<vexa::platform::Image>().SetColor(ButtonColor);
        AddText(root, "ProgressInfo", {0.0f, -340.0f}, {400.0f, 60.0f}, 36.0f);
        AddText(root, "LabelBetaInfo", {0.0f, -480.0f}, {1200.0f, 60.0f}, 28.0f);
        root.AddComponent<LoadingOverlay>();
    }
    {
        GameObject& root = Child(mainContextView, "ActivityIndicatorOverlay");
        Stretch(root);
        root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(ActivityIndicatorOrder);
        root.AddComponent<vexa::platform::CanvasGroup>();
        // Invisible, but it takes every touch while the spinner shows.
        root.AddComponent<vexa::platform::Image>().SetColor(Color::Clear());
        GameObject& spinner = Child(root, "ImgActivity");
        Rect(spinner, {0.0f, 0.0f}, {160.0f, 160.0f});
        // Touches fall through the spinner to the clear image behind it.
        spinner.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
        root.AddComponent<ActivityIndicatorOverlay>();
    }
    {
        // The canvas stays put; FloatingInfo moves and fades only the toast below it.
        GameObject& canvas = Child(mainContextView, "FloatingInfoCanvas");
        Stretch(canvas);
        canvas.AddComponent<vexa::platform::Canvas>().SetSortingOrder(FloatingInfoOrder);
        GameObject& toast = Child(canvas, "FloatingInfo");
        toast.SetTag(std::string(FloatingInfo::Tag));
        Rect(toast, {0.0f, FloatingInfo::StartPosY}, {1200.0f, 120.0f});
        // Invisible until ShowMessage fades it in; the object stays active meanwhile.
        toast.AddComponent<vexa::platform::CanvasGroup>().SetAlpha(0.0f);
        auto& background = toast.AddComponent<vexa::platform::Image>();
        background.SetColor(Frame);
        // The toast never takes a touch, shown or not.
        background.SetRaycastTarget(false);
        AddText(toast, "TxtMessage", {0.0f, 0.0f}, {1160.0f, 100.0f}, 36.0f);
        toast.AddComponent<FloatingInfo>();
    }
}

void ModalScenes::BuildQuestHeaderNotificationItem(GameObject& root)
{
    auto& rect = root.AddComponent<RectTransform>();
    // Both anchors sit at the top middle of the parent, so the position counts from its top edge
    // and the size stays 1000 by 200.
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetSizeDelta({1000.0f, 200.0f});
    rect.SetAnchoredPosition({0.0f, NotificationHeaderView::GoneY});
    auto& background = root.AddComponent<vexa::platform::Image>();
    background.SetColor(Frame);
    // The strip never takes a touch.
    background.SetRaycastTarget(false);
    auto& label = AddText(root, "TxtQuestLabel", {0.0f, 50.0f}, {940.0f, 70.0f}, 36.0f);
    GameObject& bar = Child(root, "ImgProgressBar");
    // Left end at -450: a full bar reaches 450, a half one 0.
    RectTransform& barRect = Rect(bar, {-450.0f, -40.0f}, {900.0f, 30.0f});
    // Scaled from its left end.
    barRect.SetPivot({0.0f, 0.5f});
    bar.AddComponent<vexa::platform::Image>().SetColor(ButtonColor);
    auto& progress = AddText(root, "TxtProgressBar", {0.0f, -40.0f}, {400.0f, 50.0f}, 28.0f);
    // Unlike the views that look for their parts by name, this one is handed them, so they must
    // exist first.
    root.AddComponent<QuestHeaderNotificationItemView>().SetSceneFields(&label, &barRect, &progress);
}

}  // namespace vexa::game::modals
