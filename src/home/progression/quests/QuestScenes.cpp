/*
 * Builds the quest dialog, the reward card overlay, the home quest button and the quest reward
 * icon object by object, with fixed positions and sizes. Each builder creates the child objects
 * first, gathers references to them in a parts struct and passes that struct to the view component
 * it adds last, so a view starts with its children in place. Rows, reward tiles and flying points
 * are built once as inactive templates for the views to copy. Register hands the two scene
 * builders to the scene manager, while the icon builder is tied to its asset name by a static
 * object and the quest button joins an existing scene.
 */
#include "home/progression/quests/QuestScenes.h"

#include "app/modals/ModalScenes.h"
#include "framework/Scenes.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/views/UiBuilder.h"
#include "framework/widgets/BouncyButton.h"
#include "framework/widgets/ClickableImage.h"
#include "home/progression/ProgressionScenes.h"
#include "home/progression/quests/QuestDialog.h"
#include "home/progression/quests/QuestListCollectMultipleRewardItemView.h"
#include "home/progression/quests/QuestListCollectSingleRewardItemView.h"
#include "home/progression/quests/QuestListItemContainerView.h"
#include "home/progression/quests/QuestListView.h"
#include "home/progression/quests/QuestRewardIconItemView.h"
#include "home/progression/quests/QuestToolBoxView.h"
#include "home/progression/quests/QuestWidget.h"
#include "home/progression/quests/RewardCardOverlay.h"
#include "home/progression/quests/SubQuestRewardItemView.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeView.h"
#include "home/shell/NotificationBadge.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Vector2.h"
#include "platform/render/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace vexa::game::home::progression
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::RectTransform;
using vexa::platform::Vector2;

// The strip in a multiple reward item is as wide as a row and as high as a tile, so 960 / 160 = 6
// tiles fit side by side when there is no gap between them.
constexpr Vector2 RowSize{960.0f, 240.0f};
constexpr Vector2 TileSize{160.0f, 200.0f};

// Both references point at components owned by the created object. They serve to fill a parts
// struct during building and must not outlive that object.
struct BouncyLabelled
{
    BouncyButton& Button;
    vexa::platform::Text& Label;
};

// The image goes on the button's own object, and the label is a child of the same size, so the
// text area matches the button area.
BouncyLabelled AddBouncyButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    object.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Button);
    auto& button = object.AddComponent<BouncyButton>();
    vexa::platform::Text& label = AddText(object, "Text", {0.0f, 0.0f}, size);
    return {button, label};
}

// A left-pivoted bar, scaled on x.
RectTransform& AddBar(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    // With the pivot on the left edge, the position names the bar's left end and not its middle.
    // Callers therefore pass x = -300 for a bar 600 wide, which is half its width to the left.
    GameObject& frame = Child(parent, name);
    Rect(frame, position, size).SetPivot({0.0f, 0.5f});
    GameObject& fill = Child(frame, "ImgFill");
    RectTransform& rect = Rect(fill, {0.0f, 0.0f}, size);
    rect.SetPivot({0.0f, 0.5f});
    // The rect handed back is the fill's, not the frame's: scaling the frame would scale
    // everything under it. The fill takes no raycasts, so it can't catch a click meant for
    // something else.
    fill.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    return rect;
}

// Shared by the default, invite friend, onboarding and power-up items. It adds the children and
// returns references to them, but no view: the caller adds the one it needs, with further parts
// where that view has its own.
QuestListCollectSingleRewardItemViewParts BuildSingleRewardParts(GameObject& item)
{
    GameObject& description = Child(item, "PnlDescription");
    Rect(description, {-120.0f, -20.0f}, {600.0f, 80.0f});
    vexa::platform::Text& text = AddText(description, "TxtDescription", {0.0f, 0.0f}, {600.0f, 80.0f});
    vexa::platform::Text& rewardLabel = AddText(item, "TxrRewardLabel", {330.0f, 70.0f}, {200.0f, 40.0f});
    const BouncyLabelled collect = AddBouncyButton(item, "BtnCollect", {-120.0f, -20.0f}, {360.0f, 90.0f});
    GameObject& barFrame = Child(item, "RectContainerProgressBar");
    RectTransform& barRect = Rect(barFrame, {-120.0f, -80.0f}, {600.0f, 24.0f});
    RectTransform& bar = AddBar(barFrame, "RectProgressBarImage", {-300.0f, 0.0f}, {600.0f, 24.0f});
    vexa::platform::Text& progress = AddText(barFrame, "TxtProgressBar", {0.0f, 0.0f}, {600.0f, 30.0f});
    // Only a sized holder, with no image of its own. The view gets the object itself and not a
    // picture on it.
    GameObject& icon = Child(item, "RectRewardIcon");
    Rect(icon, {330.0f, 0.0f}, {100.0f, 100.0f});
    vexa::platform::Text& amount = AddText(item, "TxtRewardAmount", {330.0f, -70.0f}, {200.0f, 40.0f});
    vexa::platform::Text& points = AddText(item, "TxtQuestPoints", {420.0f, -70.0f}, {100.0f, 40.0f});
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // field moved there has to move here too or the code no longer compiles.
    return {.PnlDescription = description,
            .TxrRewardLabel = rewardLabel,
            .TxtDescription = text,
            .TxtCollectButtonLabel = collect.Label,
            .BtnCollect = collect.Button,
            .RectContainerProgressBar = barRect,
            .RectProgressBarImage = bar,
            .TxtProgressBar = progress,
            .RectRewardIcon = icon,
            .TxtRewardAmount = amount,
            .TxtQuestPoints = points};
}

// The item is switched off in its own right and not just through its parent, so it stays hidden
// even if the templates object is switched on. It stretches to fill whatever holds it.
GameObject& ItemTemplate(GameObject& templates, std::string_view name)
{
    GameObject& item = Child(templates, name);
    Stretch(item);
    item.SetActive(false);
    return item;
}

// Builds the content common to daily gift and login bonus tiles. It leaves the view to the caller,
// because the login bonus tile needs one more text before its view can be made.
SubQuestRewardItemViewParts BuildTileParts(GameObject& tile)
{
    vexa::platform::Image& background = AddImage(tile, "ItemBackround", {0.0f, 0.0f}, TileSize);
    background.SetColor(SceneColors::Frame);
    GameObject& fill = Child(tile, "WhiteFill");
    Stretch(fill);
    fill.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    GameObject& line = Child(tile, "WhiteLine");
    // The line sits on the tile's bottom edge: -200 / 2 = -100 from the middle. It follows
    // TileSize, whereas the other children have fixed offsets and must be moved by hand if the
    // tile's size changes.
    Rect(line, {0.0f, -TileSize.y / 2.0f}, {TileSize.x, 4.0f});
    line.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    GameObject& icon = Child(tile, "RectItemIcon");
    Rect(icon, {0.0f, 30.0f}, {100.0f, 100.0f});
    vexa::platform::Image& buttonBackground =
        AddImage(tile, "ButtonBackround", {0.0f, -70.0f}, {150.0f, 50.0f});
    buttonBackground.SetColor(SceneColors::Button);
    GameObject& buttonObject = Child(tile, "Button");
    Rect(buttonObject, {0.0f, -70.0f}, {150.0f, 50.0f});
    // The visible button is the separate ButtonBackround image. This object of the same place and
    // size carries an invisible image for the clicks, so the look can change without touching the
    // click area.
    buttonObject.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Invisible);
    auto& button = buttonObject.AddComponent<vexa::platform::Button>();
    // The timer is centred on the same spot as the button, so the two overlap whenever both are
    // shown.
    vexa::platform::Text& timer = AddText(tile, "TxtTimer", {0.0f, -70.0f}, {150.0f, 40.0f});
    vexa::platform::Text& amount = AddText(tile, "TxtAmount", {0.0f, -20.0f}, {150.0f, 30.0f});
    GameObject& pointsBox = Child(tile, "ContQuestPoints");
    Rect(pointsBox, {50.0f, 80.0f}, {60.0f, 30.0f});
    vexa::platform::Text& points = AddText(pointsBox, "TxtQuestPoints", {0.0f, 0.0f}, {60.0f, 30.0f});
    vexa::platform::Image& collected = AddImage(tile, "ImageCollected", {0.0f, 0.0f}, {80.0f, 80.0f});
    auto& animation = tile.AddComponent<vexa::platform::Animation>();
    // This adds the clip, one second long and looping, but doesn't start it. The view gets the
    // animation component among its parts.
    animation.AddClip("sub_quest_unlocking", 1.0f, vexa::platform::WrapMode::Loop);
    return {.ItemBackround = background,
            .WhiteFill = fill,
            .WhiteLine = line,
            .RectItemIcon = icon,
            .ButtonBackround = buttonBackground,
            .Button = button,
            .TxtTimer = timer,
            .TxtAmount = amount,
            .TxtQuestPoints = points,
            .ContQuestPoints = pointsBox,
            .ImageCollected = collected,
            .UnlockingAnimation = animation};
}

// TItem is the view of the whole item and TTile the view of one tile. The item gets a strip and a
// single hidden tile to copy, so the number of tiles isn't fixed here.
template <typename TItem, typename TTile>
void BuildMultipleRewardItem(GameObject& templates, std::string_view name)
{
    GameObject& item = ItemTemplate(templates, name);
    GameObject& strip = Child(item, "ContentContainer");
    RectTransform& stripRect = Rect(strip, {0.0f, -20.0f}, {RowSize.x, 200.0f});
    GameObject& tile = Child(strip, "Tile");
    RectTransform& tileRect = Rect(tile, {0.0f, 0.0f}, TileSize);
    // Tiles are placed by their upper left corners from the strip's.
    tileRect.SetAnchorMin({0.0f, 1.0f});
    // Minimum and maximum anchor are the same corner, so the tile keeps its own size when the
    // strip is resized. With the pivot there too, position (160, 0) puts a tile's left edge
    // exactly one tile width along.
    tileRect.SetAnchorMax({0.0f, 1.0f});
    tileRect.SetPivot({0.0f, 1.0f});
    // The login bonus view is made from two sets of parts, other tile views from one. The choice
    // has to be made at compile time: with a plain if, the one-set call would also be compiled for
    // the login bonus view.
    if constexpr (std::is_same_v<TTile, QuestRewardLoginBonusItemView>)
    {
        SubQuestRewardItemViewParts parts = BuildTileParts(tile);
        vexa::platform::Text& day = AddText(tile, "TxtDay", {0.0f, 80.0f}, {150.0f, 30.0f});
        tile.AddComponent<QuestRewardLoginBonusItemView>(QuestRewardLoginBonusItemViewParts{.TxtDay = day},
                                                         std::move(parts));
    }
    else
        tile.AddComponent<TTile>(BuildTileParts(tile));
    // Hidden only after its view is attached. The item view receives this object as the template,
    // so it must not show up as a tile itself.
    tile.SetActive(false);
    item.AddComponent<TItem>(
        QuestListCollectMultipleRewardItemViewParts{.ContentContainer = stripRect, .TileTemplate = tile});
}

// Builds the one row that serves as the list's template. Every kind of item is built into it,
// hidden, so a copy of the row can present any quest without further building. The row itself is
// switched off before its view is returned.
QuestListItemContainerView& BuildRow(GameObject& content)
{
    GameObject& row = Child(content, "QuestListItemContainer");
    RectTransform& rect = Rect(row, {0.0f, 0.0f}, RowSize);
    // Rows go down from the content's top.
    rect.SetAnchorMin({0.5f, 1.0f});
    // With anchors and pivot at the top centre, y = 0 puts a row against the content's top, and y
    // = -240, one row height, puts the next directly below it.
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    row.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    vexa::platform::Text& title = AddText(row, "Title", {-100.0f, 90.0f}, {700.0f, 50.0f});
    GameObject& locked = Child(row, "CntLocked");
    Stretch(locked);
    vexa::platform::Text& next = AddText(locked, "TxtLockedNextQuest", {0.0f, 30.0f}, {700.0f, 50.0f});
    vexa::platform::Text& timer = AddText(locked, "TxtLockedNextQuestTimer", {0.0f, -30.0f}, {300.0f, 50.0f});
    // The locked and unlocked containers both cover the whole row and are both left active here.
    // The title and the action icon belong to the row itself, so they don't vanish with either
    // container.
    GameObject& unlocked = Child(row, "CntUnlocked");
    Stretch(unlocked);
    GameObject& actionObject = Child(row, "ActionIcon");
    Rect(actionObject, {430.0f, 90.0f}, {64.0f, 64.0f});
    auto& action = actionObject.AddComponent<ClickableImage>();

    GameObject& templates = Child(row, "Templates");
    Stretch(templates);
    // Switched off before any item is added, so no item view is ever attached under an active
    // templates object.
    templates.SetActive(false);
    GameObject& plain = ItemTemplate(templates, "QuestListDefaultItem");
    plain.AddComponent<QuestListDefaultItemView>(BuildSingleRewardParts(plain));
    GameObject& invite = ItemTemplate(templates, "QuestListInviteFriendItem");
    {
        // The shared children are built first, then the invite button. The view takes its own
        // parts first and the shared ones second, and the onboarding item below follows the same
        // order.
        QuestListCollectSingleRewardItemViewParts parts = BuildSingleRewardParts(invite);
        const LabelledButton button = AddLabelledButton(invite, "BtnInviteFriend", {-300.0f, -20.0f},
                                                        {240.0f, 80.0f}, SceneColors::Button);
        invite.AddComponent<QuestListInviteFriendItemView>(
            QuestListInviteFriendItemViewParts{.BtnInviteFriend = button.Button,
                                               .TxrInviteButtonLabel = button.Label},
            std::move(parts));
    }
    GameObject& onboarding = ItemTemplate(templates, "QuestListOnboardingItem");
    {
        QuestListCollectSingleRewardItemViewParts parts = BuildSingleRewardParts(onboarding);
        vexa::platform::Image& hint = AddImage(onboarding, "Hint", {-120.0f, 60.0f}, {60.0f, 60.0f});
        hint.GetGameObject().SetActive(false);
        // AddImage returns the image, but the view wants the rect of the same object, so it is
        // fetched from there. The result is dereferenced unchecked and relies on each image object
        // having a RectTransform.
        onboarding.AddComponent<QuestListOnboardingItemView>(
            QuestListOnboardingItemViewParts{.Hint = *hint.GetGameObject().GetComponent<RectTransform>()},
            std::move(parts));
    }
    GameObject& powerUp = ItemTemplate(templates, "QuestListPlayPowerUpItem");
    powerUp.AddComponent<QuestListPlayPowerUpItemView>(BuildSingleRewardParts(powerUp));
    BuildMultipleRewardItem<QuestListCollectMultipleRewardItemView, QuestRewardDailyGiftsItemView>(
        templates, "QuestListDailyGiftsItem");
    BuildMultipleRewardItem<QuestListCollectLoginBonusItemView, QuestRewardLoginBonusItemView>(
        templates, "QuestListLoginBonusItem");
    // BuildMultipleRewardItem returns nothing, so its two items are found again by name. These
    // strings must match the ones passed just above: after a rename on one side only, FindChild
    // would have nothing to return and the dereference would fail.
    GameObject& dailyGifts = *templates.FindChild("QuestListDailyGiftsItem");
    GameObject& loginBonus = *templates.FindChild("QuestListLoginBonusItem");

    auto& view = row.AddComponent<QuestListItemContainerView>(
        QuestListItemContainerViewParts{.Title = title,
                                        .TxtLockedNextQuest = next,
                                        .TxtLockedNextQuestTimer = timer,
                                        .CntLocked = locked,
                                        .CntUnlocked = unlocked,
                                        .ActionIcon = action,
                                        .DefaultItem = plain,
                                        .InviteFriendItem = invite,
                                        .OnboardingItem = onboarding,
                                        .PlayPowerUpItem = powerUp,
                                        .DailyGiftsItem = dailyGifts,
                                        .LoginBonusItem = loginBonus});
    row.SetActive(false);
    return view;
}

// Builds the box above the quest list and wires it to QuestToolBoxView. What that view switches on
// and off, such as the collect button and the hint, must be a separate object or component here.
void BuildQuestToolBox(GameObject& parent)
{
    GameObject& box = Child(parent, "QuestToolBox");
    Rect(box, {0.0f, 480.0f}, {960.0f, 300.0f});
    box.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    vexa::platform::Text& description =
        AddText(box, "DescQuestToolboxSlot", {100.0f, 60.0f}, {700.0f, 80.0f});
    vexa::platform::Text& name = AddText(box, "TxtToolBoxName", {100.0f, 120.0f}, {700.0f, 50.0f});
    GameObject& icon = Child(box, "RectBoxIcon");
    Rect(icon, {-360.0f, 20.0f}, {200.0f, 200.0f});
    GameObject& barFrame = Child(box, "ProgressBar");
    Rect(barFrame, {100.0f, -40.0f}, {600.0f, 30.0f});
    RectTransform& bar = AddBar(barFrame, "RectProgressBarImage", {-300.0f, 0.0f}, {600.0f, 30.0f});
    vexa::platform::Text& progress = AddText(barFrame, "TxtProgressBar", {0.0f, 0.0f}, {600.0f, 30.0f});
    // The background has the same centre as the collect button but is larger, 400 by 90 against
    // 360 by 80, which leaves a rim of 20 at the sides and 5 above and below. The view switches
    // both together.
    vexa::platform::Image& background = AddImage(box, "BtnBackground", {100.0f, -110.0f}, {400.0f, 90.0f});
    const BouncyLabelled collect = AddBouncyButton(box, "BtnCollect", {100.0f, -110.0f}, {360.0f, 80.0f});
    // Must stay empty here. QuestToolBoxView puts its flying points into this layer and counts its
    // children to tell how many are in flight, so any other child would be counted as a point.
    GameObject& layer = Child(box, "AnimationLayer");
    Stretch(layer);
    // Only a mark in space: the flying points head for its position. It has no image, so moving it
    // changes where they land and nothing else.
    GameObject& landing = Child(box, "RectQuestPoints");
    Rect(landing, {-200.0f, -40.0f}, {10.0f, 10.0f});
    vexa::platform::Image& point = AddImage(box, "QuestPoint", {0.0f, 0.0f}, {40.0f, 40.0f});
    // Invisible as well as inactive, because the view activates each copy first and then fades it
    // in. With a visible colour the copies would pop up at once. The template is a child of the
    // box, so it isn't counted among the points in flight.
    point.SetColor(SceneColors::Invisible);
    point.GetGameObject().SetActive(false);
    vexa::platform::Image& hint = AddImage(box, "Hint", {100.0f, -40.0f}, {60.0f, 60.0f});
    // Starts hidden, in step with the view's record that no hint is shown.
    hint.GetGameObject().SetActive(false);
    box.AddComponent<QuestToolBoxView>(
        QuestToolBoxViewParts{.DescQuestToolboxSlot = description,
                              .TxtToolBoxName = name,
                              .RectBoxIcon = icon,
                              .RectProgressBarImage = bar,
                              .TxtProgressBar = progress,
                              .BtnBackground = background,
                              .BtnCollect = collect.Button,
                              .AnimationLayer = layer,
                              .RectQuestPoints = landing,
                              .PointTemplate = point,
                              .Hint = *hint.GetGameObject().GetComponent<RectTransform>()});
}

// Constructed during static initialisation, which is why Register doesn't mention the icon. The
// name is the key under which the template is looked up, so it can't be changed here alone.
const AssetTemplates::Registration QuestRewardIconRegistration{"QuestRewardIcon",
                                                               &QuestScenes::BuildQuestRewardIcon};
}  // namespace

// Works on an object the caller has already created and adds no children. The image takes no
// raycasts, so the icon doesn't block clicks on what lies beneath it.
void QuestScenes::BuildQuestRewardIcon(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, {100.0f, 100.0f});
    root.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    root.AddComponent<DefaultQuestRewardIconItemView>();
}

// The dialog component goes on the frame's root last, when the toolbox and the list with their
// views are already in place below it.
void QuestScenes::BuildQuestDialog(vexa::platform::Scene& scene)
{
    const modals::ModalScenes::DialogFrame frame =
        modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 1600.0f});
    BuildQuestToolBox(frame.Content);
    GameObject& list = Child(frame.Content, "QuestList");
    Rect(list, {0.0f, -200.0f}, {1000.0f, 1100.0f});
    auto& scroll = list.AddComponent<vexa::platform::ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& content = Child(list, "Content");
    // The height starts at 0 because the content holds nothing but the inactive row template. The
    // width equals the list's, and scrolling is vertical only.
    RectTransform& contentRect = Rect(content, {0.0f, 0.0f}, {1000.0f, 0.0f});
    contentRect.SetAnchorMin({0.5f, 1.0f});
    contentRect.SetAnchorMax({0.5f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    // Set after the anchors and the pivot because the position is measured from them. Zero now
    // means that the content's top edge lies on the list's top edge.
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    scroll.SetContent(&contentRect);
    QuestListItemContainerView& row = BuildRow(content);
    list.AddComponent<QuestListView>(QuestListViewParts{.Content = contentRect, .RowTemplate = row});
    frame.Root.AddComponent<QuestDialog>();
}

// The title is a child of the root while icon, name and amount sit in the container, so the card
// can be moved, scaled or hidden without the title.
void QuestScenes::BuildRewardCardOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = ProgressionScenes::BuildOverlayRoot(scene);
    vexa::platform::Text& title = AddText(root, "TxtOverlayTitle", {0.0f, 600.0f}, {900.0f, 80.0f});
    GameObject& container = Child(root, "CntReward");
    Rect(container, {0.0f, 100.0f}, {600.0f, 700.0f});
    vexa::platform::Image& icon = AddImage(container, "ItemIcon", {0.0f, 100.0f}, {400.0f, 400.0f});
    vexa::platform::Text& name = AddText(container, "TxtName", {0.0f, -180.0f}, {600.0f, 60.0f});
    vexa::platform::Text& amount = AddText(container, "TxtAmount", {0.0f, -260.0f}, {300.0f, 60.0f});
    root.AddComponent<RewardCardOverlay>(RewardCardOverlayParts{.TxtOverlayTitle = title,
                                                                .CntReward = container,
                                                                .ItemIcon = icon,
                                                                .TxtName = name,
                                                                .TxtAmount = amount});
}

// Adds to a scene that already exists instead of building one, so the home view's root must be
// there first. In a scene without root objects nothing is added. It doesn't look for an earlier
// button, so one call per scene is enough.
void QuestScenes::BuildQuestButton(vexa::platform::Scene& scene)
{
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    if (roots.empty()) return;
    GameObject& root = *roots.front();
    GameObject& widget = Child(root, "QuestDialogButton");
    RectTransform& rect = Rect(widget, {420.0f, 560.0f}, {160.0f, 160.0f});
    widget.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    auto& button = widget.AddComponent<vexa::platform::Button>();
    vexa::platform::Text& label = AddText(widget, "TxtLabel", {0.0f, -60.0f}, {160.0f, 40.0f});
    vexa::platform::Image& highlight = AddImage(widget, "Highlight", {0.0f, 0.0f}, {170.0f, 170.0f});
    // Here the image component is disabled and the object stays active, unlike the hints, whose
    // whole object is inactive. Whoever shows the highlight has to enable the image.
    highlight.SetEnabled(false);
    GameObject& badgeObject = Child(widget, "QuestBadge");
    Rect(badgeObject, {60.0f, 60.0f}, {60.0f, 60.0f});
    badgeObject.AddComponent<vexa::platform::CanvasGroup>();
    badgeObject.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    AddText(badgeObject, "TxtLabel", {0.0f, 0.0f}, {60.0f, 60.0f});
    // The badge is given no parts, so its canvas group, image and label are all in place before it
    // is added.
    auto& badge = badgeObject.AddComponent<shell::NotificationBadge>();
    widget.AddComponent<QuestWidget>(
        QuestWidgetParts{.TxtLabel = label, .QuestBadge = badge, .Highlight = highlight, .Btn = button});
    // The home view is optional: without it the button still works but can't be hinted. The rect
    // is passed as a handle and not as a bare pointer, since the button may be destroyed before
    // the home view.
    if (auto* home = root.GetComponent<shell::HomeView>())
        home->AddHintableElement(
            {shell::HintableElementKey::QuestDialogButton, vexa::platform::Handle<RectTransform>(&rect)});
}

// Covers just the two scenes opened by id. The name is looked up from the same id, so the two
// can't drift apart, and the builders are passed as pointers to be run by the scene manager.
void QuestScenes::Register(vexa::platform::SceneManager& scenes)
{
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::QuestDialog, name(Scenes::QuestDialog), &QuestScenes::BuildQuestDialog);
    scenes.RegisterScene(Scenes::RewardCardOverlay, name(Scenes::RewardCardOverlay),
                         &QuestScenes::BuildRewardCardOverlay);
}

}  // namespace vexa::game::home::progression
