/*
 * Builds the challenge screens object by object in code: three scene builders, and the templates
 * that are copied for offer tiles and reward items. Every builder makes the child objects first
 * and adds the view component last, handing it a parts struct that refers to those children, so a
 * view's parts exist before the view does. The running face is put together from smaller builders
 * and ends up as one part of the challenges dialog. Register gives the scene builders to the scene
 * manager, while the templates register themselves through constants at namespace scope.
 */
#include "home/progression/challenges/ChallengeScenes.h"

#include "app/modals/ModalScenes.h"
#include "framework/Scenes.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/views/UiBuilder.h"
#include "framework/widgets/BouncyButton.h"
#include "framework/widgets/ClickableImage.h"
#include "framework/widgets/SelectableImage.h"
#include "home/progression/challenges/ActiveChallengeItemView.h"
#include "home/progression/challenges/BaseChallengeConfirmationDialog.h"
#include "home/progression/challenges/BaseChallengeItemView.h"
#include "home/progression/challenges/ChallengeRewardIconItem.h"
#include "home/progression/challenges/ChallengeRewardInProgressItemView.h"
#include "home/progression/challenges/ChallengeRewardItem.h"
#include "home/progression/challenges/ChallengeWinItem.h"
#include "home/progression/challenges/ChallengesDialog.h"
#include "home/progression/challenges/SubrewardPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace vexa::game::home::progression
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::RectTransform;
using vexa::platform::Vector2;

// Above the dialogs, whose elements open it.
constexpr int ChallengePopupOrder = 1100;

// Lays a clickable image over the whole of `parent`. Callers add it after their images and texts,
// so a click anywhere on the item reaches this one component instead of needing a handler on each
// child.
ClickableImage& AddClickLayer(GameObject& parent)
{
    GameObject& layer = Child(parent, "ImgClickLayer");
    Stretch(layer);
    auto& image = layer.AddComponent<ClickableImage>();
    // The image is there to be clicked, not seen; the children beneath it must show through.
    image.SetColor(SceneColors::Invisible);
    return image;
}

// Lays out one offer tile. The grand and the small tile share this layout and the same parts
// struct, and differ only in the view type put on the root.
template <typename TView>
void BuildOfferTile(GameObject& root)
{
    // The pivot is the middle of the top edge, so a tile's y names its top and the tile hangs down
    // from there. ChallengesDialog::TileY relies on this height: with 180 and a margin of 30, the
    // second tile starts at -210, which is 30 below the end of the first.
    Rect(root, {0.0f, 0.0f}, {900.0f, 180.0f}).SetPivot({0.5f, 1.0f});
    root.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    vexa::platform::Text& label = AddText(root, "LabelChallenge", {-200.0f, 50.0f}, {400.0f, 50.0f});
    vexa::platform::Text& rewards = AddText(root, "TxtRewards", {-200.0f, 0.0f}, {300.0f, 40.0f});
    vexa::platform::Text& soft = AddText(root, "TxtSoftReward", {-50.0f, -50.0f}, {150.0f, 40.0f});
    vexa::platform::Text& cards = AddText(root, "TxtCardReward", {100.0f, -50.0f}, {150.0f, 40.0f});
    vexa::platform::Text& costs = AddText(root, "TxtCosts", {300.0f, 30.0f}, {200.0f, 40.0f});
    vexa::platform::Text& cost = AddText(root, "TxtHardCost", {300.0f, -30.0f}, {200.0f, 40.0f});
    // The view has to sit on the root itself, because ChallengesDialog::AddChallengeItem looks for
    // a BaseChallengeItemView on the copied object. Designated initializers must also keep the
    // order in which the struct declares its members.
    root.AddComponent<TView>(BaseChallengeItemViewParts{.LabelChallenge = label,
                                                        .TxtSoftReward = soft,
                                                        .TxtCardReward = cards,
                                                        .TxtHardCost = cost,
                                                        .TxtRewards = rewards,
                                                        .TxtCosts = costs});
}

// Lays out the small reward icon that a win step shows. `TView` picks the card or the currency
// view; the children are the same for both.
template <typename TView>
void BuildRewardIcon(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, {80.0f, 80.0f});
    vexa::platform::Image& icon = AddImage(root, "ImgIcon", {0.0f, 0.0f}, {80.0f, 80.0f});
    vexa::platform::Image& collected = AddImage(root, "ImgCollected", {0.0f, 0.0f}, {80.0f, 80.0f});
    // The collected image covers the same 80 by 80 square as the icon, so it starts inactive;
    // otherwise every fresh copy would look collected.
    collected.GetGameObject().SetActive(false);
    ClickableImage& click = AddClickLayer(root);
    // ChallengeWinItem::SetRewardItem fetches ChallengeRewardIconItem from the copy's root, so the
    // view belongs here and not on a child.
    root.AddComponent<TView>(
        ChallengeRewardIconItemParts{.ImgIcon = icon, .ImgCollected = collected, .ImgClickLayer = click});
}

// Lays out the larger reward item, which has an amount text below its icon and no collected mark.
// The click layer comes last and covers both.
template <typename TView>
void BuildRewardItem(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, {200.0f, 200.0f});
    vexa::platform::Image& icon = AddImage(root, "ImgIcon", {0.0f, 20.0f}, {140.0f, 140.0f});
    vexa::platform::Text& amount = AddText(root, "TxtAmount", {0.0f, -80.0f}, {200.0f, 40.0f});
    ClickableImage& click = AddClickLayer(root);
    root.AddComponent<TView>(
        ChallengeRewardItemParts{.TxtAmount = amount, .ImgIcon = icon, .ImgClickLayer = click});
}

// These constants are constructed during static initialization, which ties each template name to
// its builder without any call from Register. The names are plain strings that no type check
// compares with the lookups, so a rename has to be made on both sides.
const AssetTemplates::Registration GrandTile{"ChallengeItem_Grand", &BuildOfferTile<GrandChallengeItemView>};
const AssetTemplates::Registration SmallTile{"ChallengeItem_Small", &BuildOfferTile<SmallChallengeItemView>};
// The reward icon and the reward item each come as a card and a currency template. One builder
// serves both, and the template argument alone decides which view the copy carries.
const AssetTemplates::Registration CardIcon{"ChallengeRewardIconItem_card",
                                            &BuildRewardIcon<ChallengeRewardIconItemCard>};
const AssetTemplates::Registration CurrencyIcon{"ChallengeRewardIconItem_currency",
                                                &BuildRewardIcon<ChallengeRewardIconItemCurrency>};
const AssetTemplates::Registration CardItem{"ChallengeRewardItem_card",
                                            &BuildRewardItem<ChallengeRewardItemCard>};
const AssetTemplates::Registration CurrencyItem{"ChallengeRewardItem_currency",
                                                &BuildRewardItem<ChallengeRewardItemCurrency>};

// Builds the panel shown while a run is still going and returns its view. The caller needs the
// panel's canvas group as well, so that comes back through `group`, which is set on every call.
ChallengeRewardInProgressItemView& BuildInProgress(GameObject& parent, vexa::platform::CanvasGroup*& group)
{
    GameObject& face = Child(parent, "RewardInProgress");
    Rect(face, {0.0f, -350.0f}, {900.0f, 250.0f});
    group = &face.AddComponent<vexa::platform::CanvasGroup>();
    vexa::platform::Text& prices = AddText(face, "TxtLabelPrices", {-250.0f, 90.0f}, {400.0f, 40.0f});
    vexa::platform::Text& credits = AddText(face, "TxtActualCredits", {-250.0f, 30.0f}, {200.0f, 40.0f});
    vexa::platform::Text& cards = AddText(face, "TxtActualCards", {-250.0f, -30.0f}, {200.0f, 40.0f});
    // The next win's column is an object with a canvas group of its own, so the view can hide it
    // without touching the prices on the left, for instance when no further win is to come.
    GameObject& next = Child(face, "NextWin");
    Rect(next, {250.0f, 0.0f}, {400.0f, 250.0f});
    auto& nextGroup = next.AddComponent<vexa::platform::CanvasGroup>();
    vexa::platform::Text& nextLabel = AddText(next, "TxtLabelNextWin", {0.0f, 90.0f}, {400.0f, 40.0f});
    vexa::platform::Text& nextCredits = AddText(next, "TxtNextCredits", {0.0f, 30.0f}, {200.0f, 40.0f});
    vexa::platform::Text& nextCards = AddText(next, "TxtNextCards", {0.0f, -30.0f}, {200.0f, 40.0f});
    return face.AddComponent<ChallengeRewardInProgressItemView>(
        ChallengeRewardInProgressItemViewParts{.TxtLabelPrices = prices,
                                               .TxtLabelNextWin = nextLabel,
                                               .TxtActualCredits = credits,
                                               .TxtActualCards = cards,
                                               .TxtNextCredits = nextCredits,
                                               .TxtNextCards = nextCards,
                                               .NextWinCanvasGroup = nextGroup});
}

// Fills `face` with all that a running challenge shows and puts the view on `face` itself. The
// loss marker and the win step are built once each, as patterns, since their number depends on the
// challenge; ChallengeRules::StepCount keeps that number between 0 and 50.
ActiveChallengeItemView& BuildRunningFace(GameObject& face)
{
    vexa::platform::Text& type = AddText(face, "TxtChallengeType", {0.0f, 500.0f}, {800.0f, 60.0f});
    vexa::platform::Text& timer = AddText(face, "TxtTimer", {0.0f, 430.0f}, {300.0f, 50.0f});
    vexa::platform::Text& wins = AddText(face, "TxtLabelWin", {-350.0f, 300.0f}, {200.0f, 40.0f});
    vexa::platform::Text& losses = AddText(face, "TxtLabelLosses", {-350.0f, 100.0f}, {200.0f, 40.0f});
    GameObject& lossPanel = Child(face, "LossPnl");
    Rect(lossPanel, {0.0f, 100.0f}, {600.0f, 60.0f});
    GameObject& marker = Child(lossPanel, "LossMarker");
    Rect(marker, {0.0f, 0.0f}, {60.0f, 60.0f});
    vexa::platform::Image& main = AddImage(marker, "ImgMain", {0.0f, 0.0f}, {60.0f, 60.0f});
    vexa::platform::Image& selection = AddImage(marker, "ImgSelection", {0.0f, 0.0f}, {60.0f, 60.0f});
    auto& markerView = marker.AddComponent<SelectableImage>();
    // Both images lie on the same 60 by 60 square, so the marker changes its look by switching
    // between them and not by moving anything.
    markerView.SetImages(&main, &selection);
    // The pattern stays inactive so that it does not appear as a marker itself; a copy made from
    // it has to be activated before it shows.
    marker.SetActive(false);
    GameObject& steps = Child(face, "WinItemContainer");
    Rect(steps, {0.0f, 250.0f}, {900.0f, 100.0f});
    GameObject& step = Child(steps, "WinItem");
    Rect(step, {0.0f, 0.0f}, {100.0f, 100.0f});
    vexa::platform::Image& background = step.AddComponent<vexa::platform::Image>();
    auto& stepView = step.AddComponent<ChallengeWinItem>(ChallengeWinItemParts{.ImgBackground = background});
    // Inactive for the same reason as the loss marker: without this, a run would show one step too
    // many.
    step.SetActive(false);
    // Null only until BuildInProgress fills it in. It is dereferenced for the parts below, so that
    // call has to come first.
    vexa::platform::CanvasGroup* inProgressGroup = nullptr;
    ChallengeRewardInProgressItemView& inProgress = BuildInProgress(face, inProgressGroup);
    // Takes exactly the position and size of the in-progress panel. The two lie on top of each
    // other, and their canvas groups decide which one is seen and can be clicked.
    GameObject& finished = Child(face, "RewardFinished");
    Rect(finished, {0.0f, -350.0f}, {900.0f, 250.0f});
    auto& finishedGroup = finished.AddComponent<vexa::platform::CanvasGroup>();
    GameObject& collectObject = Child(finished, "Collect");
    Rect(collectObject, {0.0f, 0.0f}, {400.0f, 100.0f});
    collectObject.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Button);
    auto& collect = collectObject.AddComponent<BouncyButton>();
    AddText(collectObject, "Text", {0.0f, 0.0f}, {400.0f, 100.0f});
    return face.AddComponent<ActiveChallengeItemView>(
        ActiveChallengeItemViewParts{.TxtChallengeType = type,
                                     .TxtTimer = timer,
                                     .TxtLabelWin = wins,
                                     .TxtLabelLosses = losses,
                                     .RewardInProgressCanvasGrp = *inProgressGroup,
                                     .RewardInProgressItem = inProgress,
                                     .RewardFinishedCanvasGrp = finishedGroup,
                                     .LossPnl = lossPanel,
                                     .LossMarker = markerView,
                                     .WinItemContainer = steps,
                                     .WinItem = stepView,
                                     .Collect = collect});
}
}  // namespace

// Builds the dialog with two faces stretched over the same content area, the list of offers and
// the player's run. Each has its own canvas group, which ChallengesDialog::SetVisibility switches
// so that one face shows at a time.
void ChallengeScenes::BuildChallengesDialog(vexa::platform::Scene& scene)
{
    const modals::ModalScenes::DialogFrame frame =
        modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 1400.0f});
    // The back button hangs directly under the content and not under a face, so it stays visible
    // and usable whichever face is shown.
    const LabelledButton back = AddLabelledButton(frame.Content, "BackButton", {-400.0f, -620.0f},
                                                  {160.0f, 80.0f}, SceneColors::Button);
    GameObject& listFace = Child(frame.Content, "ChallengeListFace");
    Stretch(listFace);
    auto& listGroup = listFace.AddComponent<vexa::platform::CanvasGroup>();
    GameObject& list = Child(listFace, "ChallengeList");
    RectTransform& listRect = Rect(list, {0.0f, 0.0f}, {900.0f, 1000.0f});
    listRect.SetPivot({0.5f, 1.0f});
    GameObject& runFace = Child(frame.Content, "ActiveChallengeFace");
    Stretch(runFace);
    auto& runGroup = runFace.AddComponent<vexa::platform::CanvasGroup>();
    ActiveChallengeItemView& running = BuildRunningFace(runFace);
    // The dialog's Awake wires the back button and sets both canvas groups, so all of them have to
    // be built by now.
    frame.Root.AddComponent<ChallengesDialog>(ChallengesDialogParts{.BackButton = back.Button,
                                                                    .ChallengeList = list,
                                                                    .ChallengeListCanvasGrp = listGroup,
                                                                    .ActiveChallengeCanvasGrp = runGroup,
                                                                    .ActiveChallenge = running});
}

// Builds the start confirmation. The view takes two parts structs: one for the picture and the
// reward texts, and one for the base dialog's purchase button and its cost.
void ChallengeScenes::BuildConfirmationDialog(vexa::platform::Scene& scene)
{
    const modals::ModalScenes::DialogFrame frame =
        modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 900.0f});
    vexa::platform::Image& picture =
        AddImage(frame.Content, "ImgChallenge", {0.0f, 200.0f}, {300.0f, 200.0f});
    vexa::platform::Text& rewards = AddText(frame.Content, "TxtRewards", {0.0f, 40.0f}, {600.0f, 50.0f});
    vexa::platform::Text& softAmount =
        AddText(frame.Content, "TxtSoftAmount", {-150.0f, -30.0f}, {200.0f, 50.0f});
    vexa::platform::Text& soft = AddText(frame.Content, "TxtSoft", {100.0f, -30.0f}, {300.0f, 50.0f});
    vexa::platform::Text& cardAmount =
        AddText(frame.Content, "TxtCardAmount", {-150.0f, -100.0f}, {200.0f, 50.0f});
    vexa::platform::Text& cards = AddText(frame.Content, "TxtCards", {100.0f, -100.0f}, {300.0f, 50.0f});
    const LabelledButton purchase = AddLabelledButton(frame.Content, "BtnPurchase", {0.0f, -300.0f},
                                                      {500.0f, 120.0f}, SceneColors::Button);
    // The cost is a child of the button, so it moves and hides with it. Its position counts from
    // the button and not from the dialog's content.
    vexa::platform::Text& cost =
        AddText(purchase.Button.GetGameObject(), "TxtHardCost", {150.0f, 0.0f}, {150.0f, 60.0f});
    frame.Root.AddComponent<ChallengeDefaultConfirmationDialog>(
        ChallengeDefaultConfirmationDialogParts{.ImgChallenge = picture,
                                                .TxtRewards = rewards,
                                                .TxtSoftAmount = softAmount,
                                                .TxtSoft = soft,
                                                .TxtCardAmount = cardAmount,
                                                .TxtCards = cards},
        BaseChallengeConfirmationDialogParts{.BtnPurchase = purchase.Button, .TxtHardCost = cost});
}

// Builds the popup on a bare canvas instead of the dialog frame, with an order that places it
// above the dialog it was opened from.
void ChallengeScenes::BuildSubrewardPopup(vexa::platform::Scene& scene)
{
    GameObject& root = CanvasRoot(scene, ChallengePopupOrder);
    // The background is added before the container, so the container lies in front of it. Being
    // invisible, it leaves the dialog behind in view.
    AddModalBackground(root, SceneColors::Invisible);
    GameObject& container = Child(root, "CntContainer");
    // This is 20 units more each way than the root made by BuildRewardItem, which leaves a rim of
    // 10 around such an item when it is centred here.
    Rect(container, {0.0f, 0.0f}, {220.0f, 220.0f});
    container.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    root.AddComponent<SubrewardPopup>(SubrewardPopupParts{.CntContainer = container});
}

// Registers each scene under its id, its name and its builder. The builders are static and share
// one signature, so plain function pointers are enough and no ChallengeScenes object is needed.
void ChallengeScenes::Register(vexa::platform::SceneManager& scenes)
{
    // Makes an owned string of the name, so what is handed to the scene manager does not depend on
    // the storage behind NameOf.
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::ChallengeDialog, name(Scenes::ChallengeDialog),
                         &ChallengeScenes::BuildChallengesDialog);
    scenes.RegisterScene(Scenes::ChallengeDefaultConfirmationDialog,
                         name(Scenes::ChallengeDefaultConfirmationDialog),
                         &ChallengeScenes::BuildConfirmationDialog);
    scenes.RegisterScene(Scenes::SubrewardPopup, name(Scenes::SubrewardPopup),
                         &ChallengeScenes::BuildSubrewardPopup);
}

}  // namespace vexa::game::home::progression
