#include "home/progression/ProgressionScenes.h"

#include "framework/Scenes.h"
#include "framework/views/UiBuilder.h"
#include "framework/widgets/ToolboxRewardItem.h"
#include "home/progression/FreeToolboxWidget.h"
#include "home/progression/LapTokensToolboxWidget.h"
#include "home/progression/OpenToolboxPopup.h"
#include "home/progression/RewardedVideoWidget.h"
#include "home/progression/ToolboxPopupContent.h"
#include "home/progression/ToolboxRewardsOverlay.h"
#include "home/progression/ToolboxSlotWidget.h"
#include "home/progression/UnlockToolboxPopup.h"
#include "home/shell/HomeConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Animation.h"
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
using vexa::platform::Color;
using vexa::platform::GameObject;
using vexa::platform::RectTransform;
using vexa::platform::Vector2;

// Above the home view and its popups, below the shared dialogs.
constexpr int OverlayOrder = 500;
// Above the home view, below the overlays and the dialogs a popup may open.
constexpr int PopupOrder = 450;
constexpr float SlotY = -600.0f;
const Vector2 SlotSize{240.0f, 260.0f};
const Color Backdrop{0.05f, 0.07f, 0.12f, 0.95f};
const Color PopupBackdrop{0.0f, 0.0f, 0.0f, 0.4f};
const Color Frame{0.12f, 0.14f, 0.2f, 1.0f};
const Color ButtonColor{0.95f, 0.6f, 0.1f, 1.0f};
const Color Invisible{1.0f, 1.0f, 1.0f, 0.0f};

vexa::platform::Image& AddImage(GameObject& parent, std::string_view name, Vector2 position, Vector2 size,
                                bool raycast = false)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    auto& image = object.AddComponent<vexa::platform::Image>();
    image.SetRaycastTarget(raycast);
    return image;
}

struct LabelledButton
{
    vexa::platform::Button& Button;
    vexa::platform::Text& Label;
};

LabelledButton AddButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    object.AddComponent<vexa::platform::Image>().SetColor(ButtonColor);
    auto& button = object.AddComponent<vexa::platform::Button>();
    return {button, AddText(object, "Text", {0.0f, 0.0f}, size)};
}

// A label object that holds its amount, as the guaranteed rarities are drawn.
struct LabelWithAmount
{
    vexa::platform::Text& Label;
    vexa::platform::Text& Amount;
};

LabelWithAmount AddLabelWithAmount(GameObject& parent, std::string_view name, Vector2 position)
{
    vexa::platform::Text& label = AddText(parent, name, position, {300.0f, 50.0f});
    vexa::platform::Text& amount =
        AddText(label.GetGameObject(), "TxtAmount", {200.0f, 0.0f}, {100.0f, 50.0f});
    return {label, amount};
}

void BuildSlot(GameObject& root, int index)
{
    GameObject& slot = Child(root, "ToolboxSlot" + std::to_string(index));
    Rect(slot, {shell::HomeConstants::ToolboxSlotPositions[static_cast<std::size_t>(index)], SlotY},
         SlotSize);
    slot.AddComponent<vexa::platform::Image>().SetColor(Frame);
    auto& button = slot.AddComponent<vexa::platform::Button>();
    auto& unlocking = slot.AddComponent<vexa::platform::Animation>();
    unlocking.AddClip("toolbox_slot_unlocking", 1.0f, vexa::platform::WrapMode::Loop);

    vexa::platform::Image& background = AddImage(slot, "ImgBgUnlocked", {0.0f, 0.0f}, SlotSize);
    background.SetEnabled(false);
    GameObject& content = Child(slot, "CntToolboxItem");
    Stretch(content);
    auto& contentGroup = content.AddComponent<vexa::platform::CanvasGroup>();
    // The box's group holds everything of a filled slot but its label, so an empty slot shows none of it.
    vexa::platform::Image& box = AddImage(content, "ImgToolbox", {0.0f, 10.0f}, {160.0f, 160.0f});
    vexa::platform::Text& time = AddText(content, "TxtRemainingTime", {0.0f, -100.0f}, {200.0f, 40.0f});
    vexa::platform::Image& timer = AddImage(content, "ImgTimer", {-80.0f, -100.0f}, {32.0f, 32.0f});
    vexa::platform::Text& label = AddText(slot, "TxtLabel", {0.0f, 105.0f}, {220.0f, 40.0f});
    vexa::platform::Text& league = AddText(content, "TxtLeague", {0.0f, 70.0f}, {220.0f, 30.0f});
    vexa::platform::Text& empty = AddText(slot, "TxtEmpty", {0.0f, 0.0f}, {220.0f, 40.0f});
    vexa::platform::Image& fill = AddImage(slot, "WhiteFill", {0.0f, 0.0f}, SlotSize);
    vexa::platform::Image& line = AddImage(slot, "WhiteLine", {0.0f, -130.0f}, {SlotSize.x, 4.0f});
    vexa::platform::Image& hint = AddImage(slot, "Hint", {0.0f, 170.0f}, {60.0f, 60.0f});
    hint.GetGameObject().SetActive(false);
    slot.AddComponent<ToolboxSlotWidget>(
        ToolboxSlotWidgetParts{.ImgBgUnlocked = background,
                               .CntToolboxItem = contentGroup,
                               .ImgToolbox = box,
                               .TxtRemainingTime = time,
                               .ImgTimer = timer,
                               .TxtLabel = label,
                               .TxtLeague = league,
                               .TxtEmpty = empty,
                               .UnlockingAnimation = unlocking,
                               .Hint = *hint.GetGameObject().GetComponent<RectTransform>(),
                               .WhiteFill = fill.GetGameObject(),
                               .WhiteLine = line.GetGameObject(),
                               .Btn = button},
        index);
}

void BuildFreeToolbox(GameObject& root)
{
    GameObject& widget = Child(root, "FreeToolbox");
    Rect(widget, {-330.0f, 480.0f}, {300.0f, 140.0f});
    widget.AddComponent<vexa::platform::Image>().SetColor(Frame);
    auto& button = widget.AddComponent<vexa::platform::Button>();
    vexa::platform::Image& icon = AddImage(widget, "ImgIcon", {-100.0f, 0.0f}, {100.0f, 100.0f});
    vexa::platform::Image& timer = AddImage(widget, "ImgTimer", {20.0f, -30.0f}, {30.0f, 30.0f});
    vexa::platform::Image& ready = AddImage(widget, "ImgUnlocked", {0.0f, 0.0f}, {300.0f, 140.0f});
    vexa::platform::Text& title = AddText(widget, "TxtNextBoxLabel", {40.0f, 35.0f}, {200.0f, 40.0f});
    vexa::platform::Text& countdown = AddText(widget, "TxtCountdown", {36.0f, -30.0f}, {200.0f, 40.0f});
    widget.AddComponent<FreeToolboxWidget>(FreeToolboxWidgetParts{.ImgIcon = icon,
                                                                  .ImgTimer = timer,
                                                                  .ImgUnlocked = ready,
                                                                  .TxtNextBoxLabel = title,
                                                                  .TxtCountdown = countdown,
                                                                  .Btn = button});
}

void BuildLapTokensToolbox(GameObject& root)
{
    constexpr Vector2 Position{330.0f, 480.0f};
    GameObject& widget = Child(root, "LapTokensToolbox");
    Rect(widget, Position, {300.0f, 140.0f});
    widget.AddComponent<vexa::platform::Image>().SetColor(Frame);
    auto& button = widget.AddComponent<vexa::platform::Button>();
    vexa::platform::Image& icon = AddImage(widget, "ImgIcon", {-100.0f, 0.0f}, {100.0f, 100.0f});
    GameObject& panel = Child(widget, "PnlProgress");
    Rect(panel, {40.0f, -30.0f}, {200.0f, 30.0f});
    auto& panelGroup = panel.AddComponent<vexa::platform::CanvasGroup>();
    vexa::platform::Image& bar = AddImage(panel, "ImgProgress", {0.0f, 0.0f}, {200.0f, 30.0f});
    vexa::platform::Image& timer = AddImage(widget, "ImgTimer", {20.0f, -30.0f}, {30.0f, 30.0f});
    vexa::platform::Image& ready = AddImage(widget, "ImgUnlocked", {0.0f, 0.0f}, {300.0f, 140.0f});
    vexa::platform::Text& title = AddText(widget, "TxtInfo", {40.0f, 35.0f}, {200.0f, 40.0f});
    vexa::platform::Text& progress = AddText(widget, "TxtProgress", {0.0f, -30.0f}, {200.0f, 40.0f});
    // The tokens come from the middle of the screen.
    GameObject& spawn = Child(widget, "CurrencySpawn");
    Rect(spawn, {-Position.x, -Position.y}, {0.0f, 0.0f});
    vexa::platform::Image& token = AddImage(widget, "TokenTemplate", {0.0f, 0.0f}, {40.0f, 40.0f});
    token.SetColor(Invisible);
    token.GetGameObject().SetActive(false);
    widget.AddComponent<LapTokensToolboxWidget>(
        LapTokensToolboxWidgetParts{.ImgIcon = icon,
                                    .ImgProgress = bar,
                                    .ImgTimer = timer,
                                    .ImgUnlocked = ready,
                                    .PnlProgress = panelGroup,
                                    .TxtInfo = title,
                                    .TxtProgress = progress,
                                    .CurrencySpawn = spawn,
                                    .TokenTemplate = token,
                                    .LapTokenPos = icon.GetGameObject(),
                                    .Btn = button});
}

void BuildRewardedVideo(GameObject& root)
{
    GameObject& widget = Child(root, "RewardedVideo");
    Rect(widget, {-400.0f, -60.0f}, {200.0f, 120.0f});
    widget.AddComponent<vexa::platform::CanvasGroup>();
    widget.AddComponent<vexa::platform::Image>().SetColor(Frame);
    auto& button = widget.AddComponent<vexa::platform::Button>();
    vexa::platform::Text& label = AddText(widget, "TxtLabel", {0.0f, 40.0f}, {200.0f, 30.0f});
    GameObject& progress = Child(widget, "RectProgressValue");
    RectTransform& progressRect = Rect(progress, {0.0f, -55.0f}, {200.0f, 10.0f});
    progressRect.SetPivot({0.0f, 0.5f});
    progress.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    vexa::platform::Text& counter = AddText(widget, "TxtLockTimer", {0.0f, -20.0f}, {300.0f, 40.0f});
    vexa::platform::Text& locked = AddText(widget, "TxtLocked", {0.0f, -20.0f}, {300.0f, 40.0f});
    locked.SetEnabled(false);
    vexa::platform::Image& timer = AddImage(widget, "ImgTimer", {-70.0f, -20.0f}, {30.0f, 30.0f});
    vexa::platform::Image& ready = AddImage(widget, "ImgUnlocked", {0.0f, 0.0f}, {200.0f, 120.0f});
    vexa::platform::Image& rarity = AddImage(widget, "ImgGuranteedRarity", {80.0f, 40.0f}, {40.0f, 40.0f});
    GameObject& bubble = Child(widget, "SpeechBubble");
    Rect(bubble, {0.0f, 120.0f}, {260.0f, 80.0f});
    auto& bubbleGroup = bubble.AddComponent<vexa::platform::CanvasGroup>();
    bubbleGroup.SetAlpha(0.0f);
    vexa::platform::Image& bubbleImage = AddImage(bubble, "ImgSpeechBubble", {0.0f, 0.0f}, {260.0f, 80.0f});
    vexa::platform::Image& peak = AddImage(bubble, "ImgSpeechBubblePeak", {0.0f, -50.0f}, {30.0f, 20.0f});
    vexa::platform::Text& bubbleText = AddText(bubble, "TxtSpeechBubbleText", {0.0f, 0.0f}, {240.0f, 60.0f});
    widget.AddComponent<RewardedVideoWidget>(RewardedVideoWidgetParts{.TxtLabel = label,
                                                                      .BtnShowVideo = button,
                                                                      .RectProgressValue = progressRect,
                                                                      .TxtLockTimer = counter,
                                                                      .TxtLocked = locked,
                                                                      .ImgTimer = timer,
                                                                      .ImgUnlocked = ready,
                                                                      .ImgGuranteedRarity = rarity,
                                                                      .ImgSpeechBubble = bubbleImage,
                                                                      .ImgSpeechBubblePeak = peak,
                                                                      .TxtSpeechBubbleText = bubbleText,
                                                                      .TxtSpeechBubbleGroup = bubbleGroup});
}

struct PopupFrame
{
    GameObject& Root;
    GameObject& Panel;
};

// A popup's root, its background (a tap on it closes the popup) and the panel above the slots.
PopupFrame BuildPopupFrame(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(PopupOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    GameObject& background = Child(root, "ImgModal");
    Stretch(background);
    background.AddComponent<vexa::platform::Image>().SetColor(PopupBackdrop);
    background.AddComponent<vexa::platform::Button>();
    GameObject& panel = Child(root, "Content");
    Rect(panel, {0.0f, -150.0f}, {1000.0f, 640.0f});
    panel.AddComponent<vexa::platform::Image>().SetColor(Frame);
    return {root, panel};
}

struct PopupContent
{
    ToolboxPopupContent& Content;
    vexa::platform::Text& Cost;
};

PopupContent BuildPopupContent(GameObject& panel, std::string_view costName)
{
    vexa::platform::Image& peak = AddImage(panel, "ImgPeak", {0.0f, -340.0f}, {60.0f, 40.0f});
    vexa::platform::Image& box = AddImage(panel, "ImgToolbox", {-330.0f, 150.0f}, {240.0f, 240.0f});
    vexa::platform::Text& title = AddText(panel, "TxtTitle", {0.0f, 280.0f}, {900.0f, 60.0f});
    vexa::platform::Text& creditsLabel = AddText(panel, "TxtCreditsLabel", {60.0f, 200.0f}, {300.0f, 50.0f});
    vexa::platform::Text& credits = AddText(panel, "TxtCreditsValue", {300.0f, 200.0f}, {200.0f, 50.0f});
    vexa::platform::Text& cardsLabel = AddText(panel, "TxtPowerupsLabel", {60.0f, 140.0f}, {300.0f, 50.0f});
    vexa::platform::Text& cards = AddText(panel, "TxtPowerupsValue", {300.0f, 140.0f}, {200.0f, 50.0f});
    const LabelWithAmount rare = AddLabelWithAmount(panel, "TxtRareLabel", {60.0f, 80.0f});
    const LabelWithAmount epic = AddLabelWithAmount(panel, "TxtEpicLabel", {60.0f, 30.0f});
    const LabelWithAmount legendary = AddLabelWithAmount(panel, "TxtLegendaryLabel", {60.0f, -20.0f});
    vexa::platform::Text& boostTitle =
        AddText(panel, "TxtLabelBoostContent", {0.0f, -90.0f}, {900.0f, 50.0f});
    const LabelledButton time = AddButton(panel, "BtnAdsales", {-250.0f, -170.0f}, {400.0f, 100.0f});
    vexa::platform::Text& timeHint =
        AddText(time.Button.GetGameObject(), "TxtHint", {0.0f, -30.0f}, {400.0f, 40.0f});
    const LabelledButton content = AddButton(panel, "BtnBoostContent", {250.0f, -170.0f}, {400.0f, 100.0f});
    vexa::platform::Text& contentHint =
        AddText(content.Button.GetGameObject(), "TxtHint", {0.0f, -30.0f}, {400.0f, 40.0f});
    const LabelledButton open = AddButton(panel, "BtnOpen", {0.0f, -270.0f}, {500.0f, 90.0f});
    vexa::platform::Text& cost =
        AddText(open.Button.GetGameObject(), costName, {180.0f, 0.0f}, {120.0f, 60.0f});
    auto& view = panel.AddComponent<ToolboxPopupContent>(
        ToolboxPopupContentParts{.ImgPeak = peak,
                                 .ImgToolbox = box,
                                 .TxtTitle = title,
                                 .TxtCreditsValue = credits,
                                 .TxtPowerupsValue = cards,
                                 .BtnOpen = open.Button,
                                 .TxtCreditsLabel = creditsLabel,
                                 .TxtPowerupsLabel = cardsLabel,
                                 .TxtOpenNowLabel = open.Label,
                                 .TxtRareLabel = rare.Label,
                                 .TxtRareAmount = rare.Amount,
                                 .TxtEpicLabel = epic.Label,
                                 .TxtEpicAmount = epic.Amount,
                                 .TxtLegendaryLabel = legendary.Label,
                                 .TxtLegendaryAmount = legendary.Amount,
                                 .BtnAdsales = time.Button,
                                 .TxtBtnAdsalesLabel = time.Label,
                                 .TxtBtnAdsalesHint = timeHint,
                                 .TxtLabelBoostContent = boostTitle,
                                 .BtnBoostContent = content.Button,
                                 .TxtBtnLabelBoostContent = content.Label,
                                 .TxtBtnHintBoostContent = contentHint});
    return {view, cost};
}
}  // namespace

ToolboxRewardItem& ProgressionScenes::BuildRewardTile(GameObject& parent, std::string_view name)
{
    GameObject& tile = Child(parent, name);
    Rect(tile, {0.0f, 0.0f}, {240.0f, 300.0f});
    vexa::platform::Image& icon = AddImage(tile, "ImgIcon", {0.0f, 20.0f}, {200.0f, 200.0f});
    vexa::platform::Image& badge = AddImage(tile, "ImgNew", {80.0f, 120.0f}, {80.0f, 50.0f});
    badge.GetGameObject().SetActive(false);
    vexa::platform::Text& amount = AddText(tile, "TxtAmount", {0.0f, -120.0f}, {240.0f, 50.0f});
    auto& item = tile.AddComponent<ToolboxRewardItem>(
        ToolboxRewardItemParts{.ImgIcon = icon, .ImgNew = badge, .TxtAmount = amount});
    tile.SetActive(false);
    return item;
}

void ProgressionScenes::BuildToolboxRewardsOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(OverlayOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    // The whole screen takes the taps.
    root.AddComponent<vexa::platform::Image>().SetColor(Backdrop);
    vexa::platform::Text& title = AddText(root, "TxtTitle", {0.0f, 760.0f}, {900.0f, 80.0f});
    GameObject& boxSpot = Child(root, "ToolboxSpot");
    Rect(boxSpot, {0.0f, 420.0f}, {400.0f, 400.0f});
    GameObject& tiles = Child(root, "RewardItems");
    Stretch(tiles);
    for (int index = 0; index < RewardTiles; ++index)
        BuildRewardTile(tiles, "RewardItem" + std::to_string(index));
    GameObject& spawn = Child(tiles, "SpawnPoint");
    RectTransform& spawnRect = Rect(spawn, {0.0f, 420.0f}, {0.0f, 0.0f});
    root.AddComponent<ToolboxRewardsOverlay>(ToolboxRewardsOverlayParts{
        .TxtTitle = title, .RewardItems = tiles, .SpawnPoint = spawnRect, .BoxSpot = boxSpot});
}

void ProgressionScenes::BuildOpenToolboxPopup(vexa::platform::Scene& scene)
{
    const PopupFrame frame = BuildPopupFrame(scene);
    const PopupContent content = BuildPopupContent(frame.Panel, "TxtUnlockCost");
    frame.Root.AddComponent<OpenToolboxPopup>(
        OpenToolboxPopupParts{.Content = content.Content, .TxtUnlockCost = content.Cost});
}

void ProgressionScenes::BuildUnlockToolboxPopup(vexa::platform::Scene& scene)
{
    const PopupFrame frame = BuildPopupFrame(scene);
    const PopupContent content = BuildPopupContent(frame.Panel, "TxtOpenCost");
    const LabelledButton unlock = AddButton(frame.Panel, "BtnUnlock", {0.0f, -270.0f}, {500.0f, 90.0f});
    vexa::platform::Text& otherUnlock =
        AddText(frame.Panel, "TxtOtherUnlock", {0.0f, -210.0f}, {900.0f, 40.0f});
    vexa::platform::Image& hint = AddImage(frame.Panel, "Hint", {0.0f, -200.0f}, {60.0f, 60.0f});
    hint.GetGameObject().SetActive(false);
    frame.Root.AddComponent<UnlockToolboxPopup>(
        UnlockToolboxPopupParts{.Content = content.Content,
                                .TxtOpenCost = content.Cost,
                                .Hint = *hint.GetGameObject().GetComponent<RectTransform>(),
                                .BtnUnlock = unlock.Button,
                                .TxtBtnUnlock = unlock.Label,
                                .TxtOtherUnlock = otherUnlock});
}

void ProgressionScenes::BuildMainScreenWidgets(vexa::platform::Scene& scene)
{
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    if (roots.empty()) return;
    GameObject& root = *roots.front();
    for (int index = 0; index < 4; ++index) BuildSlot(root, index);
    BuildFreeToolbox(root);
    BuildLapTokensToolbox(root);
    BuildRewardedVideo(root);
}

void ProgressionScenes::Register(vexa::platform::SceneManager& scenes)
{
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::ToolboxRewardsOverlay, name(Scenes::ToolboxRewardsOverlay),
                         &ProgressionScenes::BuildToolboxRewardsOverlay);
    scenes.RegisterScene(Scenes::OpenToolboxPopup, name(Scenes::OpenToolboxPopup),
                         &ProgressionScenes::BuildOpenToolboxPopup);
    scenes.RegisterScene(Scenes::UnlockToolboxPopup, name(Scenes::UnlockToolboxPopup),
                         &ProgressionScenes::BuildUnlockToolboxPopup);
}

}  // namespace vexa::game::home::progression
