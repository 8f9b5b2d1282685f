/*
 * Builds the progression area's scenes in code: object trees with fixed positions, sizes and
 * names, whose components are handed to a view as one struct of references. Register pairs each
 * overlay, popup and dialog scene with its builder, while BuildMainScreenWidgets and
 * BuildLeagueBar add to the first root of a scene that already has one. Helpers shared by the
 * builders make the popup frame, the popup contents, the overlay root and the reward tiles. A view
 * component is added after its children, since its parts must exist by then. Canvas orders stack
 * popups at 450, overlays at 500 and the season dialog at 600.
 */
#include "home/progression/ProgressionScenes.h"

#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/UiBuilder.h"
#include "framework/widgets/ClickableImage.h"
#include "framework/widgets/ToolboxRewardItem.h"
#include "home/progression/FreeToolboxWidget.h"
#include "home/progression/LapTokensToolboxWidget.h"
#include "home/progression/LeagueProgressionItem.h"
#include "home/progression/LeagueProgressionItemView.h"
#include "home/progression/LeagueProgressionPopup.h"
#include "home/progression/LeagueProgressionView.h"
#include "home/progression/LeagueRewardItem.h"
#include "home/progression/LeagueSummaryCardInfoPopupView.h"
#include "home/progression/LeagueSummaryItem.h"
#include "home/progression/LeagueSummaryOverlay.h"
#include "home/progression/OpenToolboxPopup.h"
#include "home/progression/PlayerLevelUpOverlay.h"
#include "home/progression/RewardLevelUpOverlay.h"
#include "home/progression/SeasonRewardDialog.h"
#include "home/progression/RewardedVideoWidget.h"
#include "home/progression/ToolboxPopupContent.h"
#include "home/progression/ToolboxRewardsOverlay.h"
#include "home/progression/ToolboxSlotWidget.h"
#include "home/progression/UnlockToolboxPopup.h"
#include "home/progression/challenges/ChallengeScenes.h"
#include "home/progression/quests/QuestScenes.h"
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
#include "platform/ui/ScrollRect.h"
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
// The slots share this height and take their x from the position table of the home constants. The
// popup panel is placed to end where the slots begin, so a change here has to be matched in
// BuildPopupFrame.
constexpr float SlotY = -600.0f;
const Vector2 SlotSize{240.0f, 260.0f};
// At 0.95 alpha an overlay all but hides the home view, while the popup backdrop below, at 0.4,
// only dims it so that the slots stay visible.
const Color Backdrop{0.05f, 0.07f, 0.12f, 0.95f};
const Color PopupBackdrop{0.0f, 0.0f, 0.0f, 0.4f};

// Gives the shared labelled button this area's usual colour, so that callers pass only the name,
// place and size. The result carries both the button and its label, because the parts structs take
// the two separately.
LabelledButton AddButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    return AddLabelledButton(parent, name, position, size, SceneColors::Button);
}

// A label object that holds its amount, as the guaranteed rarities are drawn.
struct LabelWithAmount
{
    // References into the scene's objects: the struct owns nothing and is good only while those
    // objects live.
    vexa::platform::Text& Label;
    vexa::platform::Text& Amount;
};

// The amount is a child of the label, so it moves and hides together with it and its position
// counts from the label. The label is 300 wide and ends 150 from its centre; the amount is 100
// wide, centred at 200, and so starts at that same 150.
LabelWithAmount AddLabelWithAmount(GameObject& parent, std::string_view name, Vector2 position)
{
    vexa::platform::Text& label = AddText(parent, name, position, {300.0f, 50.0f});
    vexa::platform::Text& amount =
        AddText(label.GetGameObject(), "TxtAmount", {200.0f, 0.0f}, {100.0f, 50.0f});
    return {label, amount};
}

// Builds one toolbox slot under the root, with the box, its timer, its texts and the effects a
// widget switches between. The index names the object, picks the position and is passed on to the
// widget, so the three always agree.
void BuildSlot(GameObject& root, int index)
{
    GameObject& slot = Child(root, "ToolboxSlot" + std::to_string(index));
    // The cast turns a negative index into a huge one, and the table access is not checked, so the
    // index has to be one the position table holds. BuildMainScreenWidgets passes 0 to 3.
    Rect(slot, {shell::HomeConstants::ToolboxSlotPositions[static_cast<std::size_t>(index)], SlotY},
         SlotSize);
    slot.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    auto& button = slot.AddComponent<vexa::platform::Button>();
    // Only the looping clip is set up here; nothing starts it. The widget gets the component as
    // its UnlockingAnimation and refers to the clip by name, so a renamed clip has to be renamed
    // there too.
    auto& unlocking = slot.AddComponent<vexa::platform::Animation>();
    unlocking.AddClip("toolbox_slot_unlocking", 1.0f, vexa::platform::WrapMode::Loop);

    vexa::platform::Image& background = AddImage(slot, "ImgBgUnlocked", {0.0f, 0.0f}, SlotSize);
    // Disables the image component and leaves its object active, so the widget can bring the
    // background back through the same Image reference it is given.
    background.SetEnabled(false);
    GameObject& content = Child(slot, "CntToolboxItem");
    Stretch(content);
    // One group over the box, its timer and the league text, so a single alpha can show or hide
    // them together. Anything added to the slot itself instead of the content stays outside that
    // group, as the label and the empty text do.
    auto& contentGroup = content.AddComponent<vexa::platform::CanvasGroup>();
    // The box's group holds everything of a filled slot but its label, so an empty slot shows none of it.
    vexa::platform::Image& box = AddImage(content, "ImgToolbox", {0.0f, 10.0f}, {160.0f, 160.0f});
    vexa::platform::Text& time = AddText(content, "TxtRemainingTime", {0.0f, -100.0f}, {200.0f, 40.0f});
    vexa::platform::Image& timer = AddImage(content, "ImgTimer", {-80.0f, -100.0f}, {32.0f, 32.0f});
    vexa::platform::Text& label = AddText(slot, "TxtLabel", {0.0f, 105.0f}, {220.0f, 40.0f});
    vexa::platform::Text& league = AddText(content, "TxtLeague", {0.0f, 70.0f}, {220.0f, 30.0f});
    vexa::platform::Text& empty = AddText(slot, "TxtEmpty", {0.0f, 0.0f}, {220.0f, 40.0f});
    vexa::platform::Image& fill = AddImage(slot, "WhiteFill", {0.0f, 0.0f}, SlotSize);
    // The line sits on the slot's lower edge: half of the 260 height is 130 below the centre. A
    // new slot height needs this number changed as well.
    vexa::platform::Image& line = AddImage(slot, "WhiteLine", {0.0f, -130.0f}, {SlotSize.x, 4.0f});
    vexa::platform::Image& hint = AddImage(slot, "Hint", {0.0f, 170.0f}, {60.0f, 60.0f});
    // Hidden through its object, unlike the background above, because the widget takes the hint as
    // a RectTransform and not as an image.
    hint.GetGameObject().SetActive(false);
    // The widget comes last, as it takes references to everything built above. Designated
    // initialisers must follow the order in which the parts struct declares its fields, so a field
    // moved there has to be moved here too.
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

// Builds the free toolbox at the upper left, mirrored by the lap token box at x 330. The frame
// image and the button sit on the widget object itself, so the whole 300 by 140 area is the
// button.
void BuildFreeToolbox(GameObject& root)
{
    GameObject& widget = Child(root, "FreeToolbox");
    Rect(widget, {-330.0f, 480.0f}, {300.0f, 140.0f});
    widget.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    auto& button = widget.AddComponent<vexa::platform::Button>();
    vexa::platform::Image& icon = AddImage(widget, "ImgIcon", {-100.0f, 0.0f}, {100.0f, 100.0f});
    vexa::platform::Image& timer = AddImage(widget, "ImgTimer", {20.0f, -30.0f}, {30.0f, 30.0f});
    // As large as the widget, so the unlocked look covers the full frame. It is built enabled, as
    // is the timer; which of them shows is left to the widget.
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

// Builds the lap token box at the upper right, with a progress bar and the pieces for flying
// tokens: a spawn point and a token to copy. Unlike the free toolbox, it has a progress panel with
// its own group.
void BuildLapTokensToolbox(GameObject& root)
{
    // Kept as a constant because the spawn point below has to cancel it out. Moving the widget by
    // this value alone keeps the tokens starting from the same place.
    constexpr Vector2 Position{330.0f, 480.0f};
    GameObject& widget = Child(root, "LapTokensToolbox");
    Rect(widget, Position, {300.0f, 140.0f});
    widget.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    auto& button = widget.AddComponent<vexa::platform::Button>();
    vexa::platform::Image& icon = AddImage(widget, "ImgIcon", {-100.0f, 0.0f}, {100.0f, 100.0f});
    GameObject& panel = Child(widget, "PnlProgress");
    Rect(panel, {40.0f, -30.0f}, {200.0f, 30.0f});
    // The group lets the widget fade or hide the bar as a whole. The progress text is a child of
    // the widget and not of this panel, so the group does not reach it.
    auto& panelGroup = panel.AddComponent<vexa::platform::CanvasGroup>();
    vexa::platform::Image& bar = AddImage(panel, "ImgProgress", {0.0f, 0.0f}, {200.0f, 30.0f});
    vexa::platform::Image& timer = AddImage(widget, "ImgTimer", {20.0f, -30.0f}, {30.0f, 30.0f});
    vexa::platform::Image& ready = AddImage(widget, "ImgUnlocked", {0.0f, 0.0f}, {300.0f, 140.0f});
    vexa::platform::Text& title = AddText(widget, "TxtInfo", {40.0f, 35.0f}, {200.0f, 40.0f});
    vexa::platform::Text& progress = AddText(widget, "TxtProgress", {0.0f, -30.0f}, {200.0f, 40.0f});
    // The tokens come from the middle of the screen.
    GameObject& spawn = Child(widget, "CurrencySpawn");
    // The spawn point is a child of the widget, so the widget's offset is taken back: 330 - 330
    // and 480 - 480 give 0, 0 in the root's terms. Its size is zero because only its position
    // counts.
    Rect(spawn, {-Position.x, -Position.y}, {0.0f, 0.0f});
    vexa::platform::Image& token = AddImage(widget, "TokenTemplate", {0.0f, 0.0f}, {40.0f, 40.0f});
    // The token is a template and starts both transparent and inactive. Whoever copies it must
    // switch the copy on and give it a visible colour, since activating it alone would show
    // nothing.
    token.SetColor(SceneColors::Invisible);
    token.GetGameObject().SetActive(false);
    // The icon is handed over twice, as the image to change and, through its object, as
    // LapTokenPos. Moving the icon therefore moves that position along with it.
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

// Builds the rewarded video button with its lock timer, progress line and a speech bubble above
// it. The button lies on the widget's own object, so the parts struct passes it as BtnShowVideo
// and no separate button child is needed.
void BuildRewardedVideo(GameObject& root)
{
    GameObject& widget = Child(root, "RewardedVideo");
    Rect(widget, {-400.0f, -60.0f}, {200.0f, 120.0f});
    widget.AddComponent<vexa::platform::CanvasGroup>();
    widget.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    auto& button = widget.AddComponent<vexa::platform::Button>();
    vexa::platform::Text& label = AddText(widget, "TxtLabel", {0.0f, 40.0f}, {200.0f, 30.0f});
    GameObject& progress = Child(widget, "RectProgressValue");
    RectTransform& progressRect = Rect(progress, {0.0f, -55.0f}, {200.0f, 10.0f});
    // With the pivot on the left edge a change of width moves only the right end, so the line
    // fills from left to right. With a centred pivot it would grow to both sides.
    progressRect.SetPivot({0.0f, 0.5f});
    // The line is display only and is taken out of the tap tests, leaving the taps to the button.
    progress.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    vexa::platform::Text& counter = AddText(widget, "TxtLockTimer", {0.0f, -20.0f}, {300.0f, 40.0f});
    vexa::platform::Text& locked = AddText(widget, "TxtLocked", {0.0f, -20.0f}, {300.0f, 40.0f});
    // The locked text shares its place and size with the countdown before it, so one of them has
    // to be off or they would be drawn over each other. The countdown is the one shown first.
    locked.SetEnabled(false);
    vexa::platform::Image& timer = AddImage(widget, "ImgTimer", {-70.0f, -20.0f}, {30.0f, 30.0f});
    vexa::platform::Image& ready = AddImage(widget, "ImgUnlocked", {0.0f, 0.0f}, {200.0f, 120.0f});
    vexa::platform::Image& rarity = AddImage(widget, "ImgGuranteedRarity", {80.0f, 40.0f}, {40.0f, 40.0f});
    GameObject& bubble = Child(widget, "SpeechBubble");
    Rect(bubble, {0.0f, 120.0f}, {260.0f, 80.0f});
    auto& bubbleGroup = bubble.AddComponent<vexa::platform::CanvasGroup>();
    // The bubble begins unseen but active, so showing it is a matter of raising one alpha. Its
    // image, its peak and its text are children of this object and follow the group together.
    bubbleGroup.SetAlpha(0.0f);
    vexa::platform::Image& bubbleImage = AddImage(bubble, "ImgSpeechBubble", {0.0f, 0.0f}, {260.0f, 80.0f});
    vexa::platform::Image& peak = AddImage(bubble, "ImgSpeechBubblePeak", {0.0f, -50.0f}, {30.0f, 20.0f});
    vexa::platform::Text& bubbleText = AddText(bubble, "TxtSpeechBubbleText", {0.0f, 0.0f}, {240.0f, 60.0f});
    // The bubble's group goes in under the name TxtSpeechBubbleGroup although it covers the images
    // as well as the text. Fading it fades the whole bubble.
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
    // Popups need both objects: the root carries the popup's view component, while the contents
    // and any extra buttons go under the panel. Putting a button under the root would leave it
    // behind when the panel moves.
    GameObject& Root;
    GameObject& Panel;
};

// A popup's root, its background (a tap on it closes the popup) and the panel above the slots.
PopupFrame BuildPopupFrame(vexa::platform::Scene& scene)
{
    // The popup order keeps this canvas below the overlays at 500, so an overlay opened from a
    // popup covers it.
    GameObject& root = CanvasRoot(scene, PopupOrder);
    AddModalBackground(root, PopupBackdrop);
    GameObject& panel = Child(root, "Content");
    // Placed to rest on top of the slots: centred at -150 with a height of 640, the panel ends at
    // -470, and slots centred at -600 with a height of 260 begin at -470. Changing either size or
    // height moves that seam.
    Rect(panel, {0.0f, -150.0f}, {1000.0f, 640.0f});
    panel.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    return {root, panel};
}

struct PopupContent
{
    // The cost text is returned beside the content because it is not one of the content's own
    // parts. The popup around it owns the price and sets it itself.
    ToolboxPopupContent& Content;
    vexa::platform::Text& Cost;
};

// Builds what the open-now popup and the unlock popup have in common, and attaches the content
// component to the panel. The caller chooses the name of the cost text, TxtUnlockCost or
// TxtOpenCost; everything else is the same for both, so a change here shows in both popups.
PopupContent BuildPopupContent(GameObject& panel, std::string_view costName)
{
    // The peak hangs from the panel's lower edge: that edge is at -320, and a 40 high image
    // centred at -340 reaches from -320 to -360, down towards the slots.
    vexa::platform::Image& peak = AddImage(panel, "ImgPeak", {0.0f, -340.0f}, {60.0f, 40.0f});
    vexa::platform::Image& box = AddImage(panel, "ImgToolbox", {-330.0f, 150.0f}, {240.0f, 240.0f});
    vexa::platform::Text& title = AddText(panel, "TxtTitle", {0.0f, 280.0f}, {900.0f, 60.0f});
    vexa::platform::Text& creditsLabel = AddText(panel, "TxtCreditsLabel", {60.0f, 200.0f}, {300.0f, 50.0f});
    vexa::platform::Text& credits = AddText(panel, "TxtCreditsValue", {300.0f, 200.0f}, {200.0f, 50.0f});
    vexa::platform::Text& cardsLabel = AddText(panel, "TxtPowerupsLabel", {60.0f, 140.0f}, {300.0f, 50.0f});
    vexa::platform::Text& cards = AddText(panel, "TxtPowerupsValue", {300.0f, 140.0f}, {200.0f, 50.0f});
    // The three rarity rows are 50 apart, at 80, 30 and -20, which is just the height of one
    // label. A fourth row at -70 would run into the boost title, which covers -65 to -115.
    const LabelWithAmount rare = AddLabelWithAmount(panel, "TxtRareLabel", {60.0f, 80.0f});
    const LabelWithAmount epic = AddLabelWithAmount(panel, "TxtEpicLabel", {60.0f, 30.0f});
    const LabelWithAmount legendary = AddLabelWithAmount(panel, "TxtLegendaryLabel", {60.0f, -20.0f});
    vexa::platform::Text& boostTitle =
        AddText(panel, "TxtLabelBoostContent", {0.0f, -90.0f}, {900.0f, 50.0f});
    // The two video boosts sit side by side at x -250 and 250, each 400 wide, which leaves a gap
    // of 100 between them.
    const LabelledButton time = AddButton(panel, "BtnAdsales", {-250.0f, -170.0f}, {400.0f, 100.0f});
    // The hint is a child of the button, so it vanishes with the button and needs no switching of
    // its own. The same holds for the second boost's hint and for the price on the open button.
    vexa::platform::Text& timeHint =
        AddText(time.Button.GetGameObject(), "TxtHint", {0.0f, -30.0f}, {400.0f, 40.0f});
    const LabelledButton content = AddButton(panel, "BtnBoostContent", {250.0f, -170.0f}, {400.0f, 100.0f});
    vexa::platform::Text& contentHint =
        AddText(content.Button.GetGameObject(), "TxtHint", {0.0f, -30.0f}, {400.0f, 40.0f});
    // OpenToolboxPopup switches this button's object off when there is no price. The cost text is
    // its child, so no stale price is left standing on the panel.
    const LabelledButton open = AddButton(panel, "BtnOpen", {0.0f, -270.0f}, {500.0f, 90.0f});
    vexa::platform::Text& cost =
        AddText(open.Button.GetGameObject(), costName, {180.0f, 0.0f}, {120.0f, 60.0f});
    // Each rarity pair is split up again here, since the parts struct keeps label and amount as
    // separate fields. Mixing up two rows would compile without complaint, because all the fields
    // involved are texts.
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

// Builds one reward tile under the given parent and returns its component, so a caller can change
// it further. The rewards overlay makes a numbered row of them, while the level-up overlay makes
// one and narrows it.
ToolboxRewardItem& ProgressionScenes::BuildRewardTile(GameObject& parent, std::string_view name)
{
    GameObject& tile = Child(parent, name);
    Rect(tile, {0.0f, 0.0f}, {240.0f, 300.0f});
    vexa::platform::Image& icon = AddImage(tile, "ImgIcon", {0.0f, 20.0f}, {200.0f, 200.0f});
    vexa::platform::Image& badge = AddImage(tile, "ImgNew", {80.0f, 120.0f}, {80.0f, 50.0f});
    // The badge starts hidden, so a tile shows as new only after someone turns the badge on.
    badge.GetGameObject().SetActive(false);
    vexa::platform::Text& amount = AddText(tile, "TxtAmount", {0.0f, -120.0f}, {240.0f, 50.0f});
    auto& item = tile.AddComponent<ToolboxRewardItem>(
        ToolboxRewardItemParts{.ImgIcon = icon, .ImgNew = badge, .TxtAmount = amount});
    // The tile is switched off only after its component is in place. Whoever fills it has to
    // activate it; until then neither a spare tile nor a template is visible.
    tile.SetActive(false);
    return item;
}

// Builds the screen that shows a box's contents: a title, a place for the box and a fixed set of
// reward tiles. The tiles are made in advance, so RewardTiles limits how many of these built tiles
// can be shown at once.
void ProgressionScenes::BuildToolboxRewardsOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = CanvasRoot(scene, OverlayOrder);
    // The whole screen takes the taps.
    root.AddComponent<vexa::platform::Image>().SetColor(Backdrop);
    vexa::platform::Text& title = AddText(root, "TxtTitle", {0.0f, 760.0f}, {900.0f, 80.0f});
    // An empty object that only marks where the box belongs; nothing is put into it here.
    GameObject& boxSpot = Child(root, "ToolboxSpot");
    Rect(boxSpot, {0.0f, 420.0f}, {400.0f, 400.0f});
    GameObject& tiles = Child(root, "RewardItems");
    Stretch(tiles);
    // All tiles start at the same position, on top of each other and inactive. Their final places
    // are not set here.
    for (int index = 0; index < RewardTiles; ++index)
        BuildRewardTile(tiles, "RewardItem" + std::to_string(index));
    // The spawn point has the same 0, 420 as the box spot, and its parent fills the root, so
    // rewards placed on it start where the box stands. It is a child of RewardItems next to the
    // tiles, so code that walks those children must not take each of them for a tile.
    GameObject& spawn = Child(tiles, "SpawnPoint");
    RectTransform& spawnRect = Rect(spawn, {0.0f, 420.0f}, {0.0f, 0.0f});
    root.AddComponent<ToolboxRewardsOverlay>(ToolboxRewardsOverlayParts{
        .TxtTitle = title, .RewardItems = tiles, .SpawnPoint = spawnRect, .BoxSpot = boxSpot});
}

// Makes the canvas for a full-screen overlay and returns its root for the caller to fill. The
// image on the root spans the screen, so taps beside the overlay's own buttons land on it and not
// on the view beneath. No closing is tied to it, unlike the popup background.
GameObject& ProgressionScenes::BuildOverlayRoot(vexa::platform::Scene& scene)
{
    GameObject& root = CanvasRoot(scene, OverlayOrder);
    root.AddComponent<vexa::platform::Image>().SetColor(Backdrop);
    return root;
}

// Builds the level-up screen for rewards: the new track, the energy values and a sideways list of
// power-up tiles with an OK button below. The list holds a single inactive tile that stands as the
// model for the rest.
void ProgressionScenes::BuildRewardLevelUpOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = BuildOverlayRoot(scene);
    vexa::platform::Text& title = AddText(root, "TxtTitle", {0.0f, 760.0f}, {900.0f, 80.0f});
    vexa::platform::Image& track = AddImage(root, "ImgTrack", {0.0f, 420.0f}, {400.0f, 300.0f});
    vexa::platform::Text& trackName = AddText(root, "TxtTrackName", {0.0f, 240.0f}, {600.0f, 50.0f});
    vexa::platform::Text& newTrack = AddText(root, "TxtNewTrack", {0.0f, 600.0f}, {600.0f, 50.0f});
    vexa::platform::Text& recharge = AddText(root, "TxtEnergyRecharge", {-150.0f, 160.0f}, {400.0f, 50.0f});
    vexa::platform::Text& energy = AddText(root, "TxtEnergyValue", {200.0f, 160.0f}, {200.0f, 50.0f});
    vexa::platform::Text& newPowerUps = AddText(root, "TxtNewPowerUps", {0.0f, 60.0f}, {600.0f, 50.0f});
    GameObject& scroll = Child(root, "PowerUpsScrollRect");
    Rect(scroll, {0.0f, -200.0f}, {600.0f, 320.0f});
    auto& scrollRect = scroll.AddComponent<vexa::platform::ScrollRect>();
    GameObject& content = Child(scroll, "Content");
    RectTransform& contentRect = Rect(content, {0.0f, 0.0f}, {600.0f, 320.0f});
    // Tiles are placed from the content's left edge.
    contentRect.SetAnchorMin({0.0f, 0.5f});
    contentRect.SetAnchorMax({0.0f, 0.5f});
    contentRect.SetPivot({0.0f, 0.5f});
    // Set after the anchors and the pivot, as the position is measured by them. Zero now means
    // that the content's left edge lies on the left edge of the list; changing the anchors
    // afterwards would give the same zero another meaning.
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    scrollRect.SetContent(&contentRect);
    ToolboxRewardItem& tile = BuildRewardTile(content, "RewardItem");
    // Narrows the shared tile from 240 to 200, so three tiles fit the 600 wide list side by side.
    // The pointer is tested because the accessor returns one; without a rect the tile simply keeps
    // its size.
    if (RectTransform* tileRect = tile.RectTransform()) tileRect->SetSizeDelta({200.0f, 300.0f});
    const LabelledButton ok = AddButton(root, "BtnOk", {0.0f, -700.0f}, {400.0f, 100.0f});
    root.AddComponent<RewardLevelUpOverlay>(RewardLevelUpOverlayParts{.TxtTitle = title,
                                                                      .TxtTrackName = trackName,
                                                                      .ImgTrack = track,
                                                                      .PowerUpsScrollRect = scrollRect,
                                                                      .RewardItem = tile,
                                                                      .BtnOk = ok.Button,
                                                                      .TxtBtnOk = ok.Label,
                                                                      .TxtNewTrack = newTrack,
                                                                      .TxtNewPowerUps = newPowerUps,
                                                                      .TxtEnergyRecharge = recharge,
                                                                      .TxtEnergyValue = energy});
}

// Builds the objects that PlayerLevelUpOverlay animates. The places given here are the resting
// places, which the overlay reads when it is filled, so moving a part here moves the end of its
// animation as well.
void ProgressionScenes::BuildPlayerLevelUpOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = BuildOverlayRoot(scene);
    vexa::platform::Text& levelUp = AddText(root, "TxtLevelUpLabel", {0.0f, 700.0f}, {900.0f, 80.0f});
    // The frame is scaled as a whole while the level grows in, and the number is its child so that
    // it grows with it. A text placed beside the frame would stand at full size from the start.
    GameObject& frame = Child(root, "LevelFrame");
    Rect(frame, {0.0f, 400.0f}, {300.0f, 300.0f});
    vexa::platform::Text& level = AddText(frame, "TxtPlayerLevel", {0.0f, 0.0f}, {300.0f, 200.0f});
    // The resting height must stay above the overlay's ArrowStartY of 40 for the arrow to rise. At
    // 120 it climbs 80; a value below 40 would make it sink.
    vexa::platform::Image& arrow = AddImage(root, "ImgArrow", {0.0f, 120.0f}, {80.0f, 80.0f});
    vexa::platform::Text& label = AddText(root, "StatLabel", {-200.0f, 0.0f}, {300.0f, 60.0f});
    // The value slides in from 160 further left, so from -60 to 100. The gain after it rests at
    // 300 and swings out to 340 and back.
    vexa::platform::Text& value = AddText(root, "StatValue", {100.0f, 0.0f}, {200.0f, 60.0f});
    vexa::platform::Text& upgrade = AddText(root, "StatUpgradeValue", {300.0f, 0.0f}, {200.0f, 60.0f});
    const LabelledButton ok = AddButton(root, "BtnOk", {0.0f, -700.0f}, {400.0f, 100.0f});
    // The fields follow the order of PlayerLevelUpOverlayParts, as designated initialisers
    // require, and not the order in which the parts were built: the title made first comes last
    // here.
    root.AddComponent<PlayerLevelUpOverlay>(PlayerLevelUpOverlayParts{.TxtPlayerLevel = level,
                                                                      .LevelFrame = frame,
                                                                      .ImgArrow = arrow,
                                                                      .StatLabel = label,
                                                                      .StatUpgradeValue = upgrade,
                                                                      .StatValue = value,
                                                                      .BtnOk = ok.Button,
                                                                      .TxtBtnOk = ok.Label,
                                                                      .TxtLevelUpLabel = levelUp});
}

// Builds a small card icon with an amount below and a tap area of its own. It is returned inactive
// for use as a template, so a copy has to be activated before it shows.
LeagueRewardItem& ProgressionScenes::BuildLeagueRewardItem(GameObject& parent, std::string_view name)
{
    GameObject& item = Child(parent, name);
    Rect(item, {0.0f, 0.0f}, {100.0f, 100.0f});
    vexa::platform::Image& icon = AddImage(item, "ImgIcon", {0.0f, 0.0f}, {100.0f, 100.0f});
    // The tap area is a separate object stretched over the whole item. It is invisible by colour
    // and not switched off, because an inactive object would take no taps.
    GameObject& click = Child(item, "ImgClick");
    Stretch(click);
    auto& clickable = click.AddComponent<ClickableImage>();
    clickable.SetColor(SceneColors::Invisible);
    vexa::platform::Text& amount = AddText(item, "TxtAmount", {0.0f, -60.0f}, {100.0f, 30.0f});
    auto& view = item.AddComponent<LeagueRewardItem>(
        LeagueRewardItemParts{.ImgIcon = icon, .ImgClick = clickable, .TxtAmount = amount});
    item.SetActive(false);
    return view;
}

// Builds the league summary: a vertical list with one template row, a popup for card details and
// two buttons. The row and its card icon are built once and kept inactive, to be copied for the
// leagues and cards to show.
void ProgressionScenes::BuildLeagueSummaryOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = BuildOverlayRoot(scene);
    GameObject& list = Child(root, "ScrollView");
    Rect(list, {0.0f, 60.0f}, {1000.0f, 1400.0f});
    auto& scroll = list.AddComponent<vexa::platform::ScrollRect>();
    scroll.SetHorizontal(false);
    // The overlay places its rows and its scroll itself.
    scroll.SetMovementType(vexa::platform::MovementType::Unrestricted);
    // The content has no size of its own, and with unrestricted movement the scroll does not hold
    // it within bounds either. Both are left to the overlay, which receives this rect as Content.
    GameObject& content = Child(list, "Content");
    RectTransform& contentRect = Rect(content, {0.0f, 0.0f}, {0.0f, 0.0f});
    scroll.SetContent(&contentRect);

    GameObject& row = Child(content, "LeagueSummaryItem");
    Rect(row, {0.0f, 0.0f}, {1000.0f, 240.0f});
    vexa::platform::Text& trophies = AddText(row, "TxtTrophies", {-380.0f, 60.0f}, {200.0f, 50.0f});
    vexa::platform::Text& league = AddText(row, "TxtLeague", {-100.0f, 60.0f}, {400.0f, 50.0f});
    vexa::platform::Image& rank = AddImage(row, "ImgLeagueRank", {-420.0f, -30.0f}, {120.0f, 120.0f});
    vexa::platform::Text& energyLabel = AddText(row, "TxtEnergyLabel", {200.0f, 60.0f}, {300.0f, 50.0f});
    vexa::platform::Text& energy = AddText(row, "TxtEnergyValue", {420.0f, 60.0f}, {160.0f, 50.0f});
    vexa::platform::Text& unlocks = AddText(row, "TxtUnlocks", {-200.0f, -10.0f}, {200.0f, 40.0f});
    GameObject& cards = Child(row, "PowerUps");
    Rect(cards, {100.0f, -60.0f}, {700.0f, 110.0f});
    // The card template is a child of the row and not of PowerUps, the object meant for the cards.
    // Counting the children of PowerUps therefore gives no extra entry for the template.
    LeagueRewardItem& icon = BuildLeagueRewardItem(row, "CardIcon");
    vexa::platform::Image& separator = AddImage(row, "SeperatorBottom", {0.0f, -118.0f}, {1000.0f, 4.0f});
    auto& rowView = row.AddComponent<LeagueSummaryItem>(
        LeagueSummaryItemParts{.TxtTrophies = trophies,
                               .TxtLeague = league,
                               .ImgLeagueRank = rank,
                               .TxtEnergyLabel = energyLabel,
                               .TxtEnergyValue = energy,
                               .TxtUnlocks = unlocks,
                               .PowerUps = cards,
                               .CardIcon = icon,
                               .SeperatorBottom = separator.GetGameObject()});
    // Deactivated after the row's component has been added, so that component sits on an inactive
    // object until a copy is switched on.
    row.SetActive(false);

    // Built under the root and not inside the list, so it neither scrolls with the rows nor
    // belongs to one of them. Its group allows it to fade as a whole, and its rect is handed over
    // as PopupHeight for changes of size.
    GameObject& popup = Child(root, "CardInfoPopup");
    RectTransform& popupRect = Rect(popup, {0.0f, 0.0f}, {700.0f, 260.0f});
    auto& group = popup.AddComponent<vexa::platform::CanvasGroup>();
    popup.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    vexa::platform::Text& cardName = AddText(popup, "TxtLabelCardName", {60.0f, 90.0f}, {500.0f, 50.0f});
    vexa::platform::Image& cardIcon = AddImage(popup, "ImgIcon", {-260.0f, 40.0f}, {140.0f, 140.0f});
    vexa::platform::Text& cardInfo = AddText(popup, "TxtCardInfo", {60.0f, 0.0f}, {500.0f, 120.0f});
    popup.AddComponent<LeagueSummaryCardInfoPopupView>(
        LeagueSummaryCardInfoPopupViewParts{.TxtLabelCardName = cardName,
                                            .ImgIcon = cardIcon,
                                            .TxtCardInfo = cardInfo,
                                            .PopupCanvasGroup = group,
                                            .PopupHeight = popupRect});

    const LabelledButton ok = AddButton(root, "BtnOk", {0.0f, -800.0f}, {400.0f, 100.0f});
    const LabelledButton road = AddButton(root, "BtnRoad", {0.0f, 780.0f}, {400.0f, 80.0f});
    // The card popup's view is not among these parts, so the overlay does not receive it from
    // here. The row goes in as its component, from which the template object can be reached.
    root.AddComponent<LeagueSummaryOverlay>(LeagueSummaryOverlayParts{.BtnOk = ok.Button,
                                                                      .TxtBtnOk = ok.Label,
                                                                      .BtnRoad = road.Button,
                                                                      .TxtBtnRoad = road.Label,
                                                                      .Content = contentRect,
                                                                      .Row = rowView});
}

// Builds the season result dialog: champion, personal best, final score, position and reward, one
// below the other, with a button to open the reward. It makes its own root, since it uses a higher
// canvas order than BuildOverlayRoot and the lighter popup backdrop.
void ProgressionScenes::BuildSeasonRewardDialog(vexa::platform::Scene& scene)
{
    // Over the home view and its overlays, like the shared dialogs.
    constexpr int DialogOrder = 600;
    constexpr Vector2 Size{1000.0f, 1100.0f};
    GameObject& root = CanvasRoot(scene, DialogOrder);
    AddModalBackground(root, PopupBackdrop);
    // The dialog base finds its frame by these names.
    GameObject& content = Child(root, "Content");
    Rect(content, {0.0f, 0.0f}, Size);
    content.AddComponent<vexa::platform::CanvasGroup>();
    content.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    // The title is 760 wide and so ends 380 from the centre, while the close and back buttons, 80
    // wide at 440 and -440, begin at 400. That leaves 20 on either side. A wider title would run
    // under the buttons.
    AddText(content, "TxtTitle", {0.0f, 490.0f}, {760.0f, 80.0f});
    // The results of these calls are dropped on purpose: the title and both buttons are found by
    // name and are not in the parts struct. Renaming one breaks that lookup without any error from
    // the compiler.
    AddButton(content, "BtnClose", {440.0f, 490.0f}, {80.0f, 80.0f});
    AddButton(content, "BtnBack", {-440.0f, 490.0f}, {80.0f, 80.0f});

    vexa::platform::Text& championLabel =
        AddText(content, "TxtChampionLabel", {0.0f, 380.0f}, {800.0f, 50.0f});
    vexa::platform::Text& championName =
        AddText(content, "TxtChampionName", {-150.0f, 320.0f}, {500.0f, 50.0f});
    vexa::platform::Text& championValue =
        AddText(content, "TxtChampionValue", {300.0f, 320.0f}, {200.0f, 50.0f});
    vexa::platform::Text& bestLabel =
        AddText(content, "TxtPersonalBestLabel", {-150.0f, 220.0f}, {500.0f, 50.0f});
    vexa::platform::Text& best = AddText(content, "TxtPersonalBestValue", {300.0f, 220.0f}, {200.0f, 50.0f});
    vexa::platform::Text& finalLabel =
        AddText(content, "TxtFinalScoreLabel", {-150.0f, 140.0f}, {500.0f, 50.0f});
    vexa::platform::Text& finalScore =
        AddText(content, "TxtFinalScoreValue", {300.0f, 140.0f}, {200.0f, 50.0f});
    vexa::platform::Text& position = AddText(content, "TxtPosition", {0.0f, 40.0f}, {900.0f, 60.0f});
    vexa::platform::Text& rewardLabel = AddText(content, "TxtRewardLabel", {0.0f, -80.0f}, {800.0f, 50.0f});
    vexa::platform::Text& rewardDescr = AddText(content, "TxtRewardDescr", {0.0f, -150.0f}, {800.0f, 50.0f});
    const LabelledButton open = AddButton(content, "BtnOpen", {0.0f, -420.0f}, {500.0f, 100.0f});
    // Open only once the trophies have counted down.
    open.Button.SetInteractable(false);
    // The view sits on the root while its parts sit under Content, the object that also carries
    // the group. Fading that group fades the frame and the texts but leaves the backdrop on the
    // root alone.
    root.AddComponent<SeasonRewardDialog>(SeasonRewardDialogParts{.BtnOpen = open.Button,
                                                                  .TxtBtnOpen = open.Label,
                                                                  .TxtChampionLabel = championLabel,
                                                                  .TxtChampionValue = championValue,
                                                                  .TxtChampionName = championName,
                                                                  .TxtPersonalBestLabel = bestLabel,
                                                                  .TxtPersonalBestValue = best,
                                                                  .TxtFinalScoreLabel = finalLabel,
                                                                  .TxtFinalScoreValue = finalScore,
                                                                  .TxtPosition = position,
                                                                  .TxtRewardLabel = rewardLabel,
                                                                  .TxtRewardDescr = rewardDescr});
}

// Builds the league road as a popup: a sideways list that holds one visible start entry and one
// hidden template of the same shape. Both come from the same local function, so the two cannot
// drift apart in layout.
void ProgressionScenes::BuildLeagueProgressionPopup(vexa::platform::Scene& scene)
{
    constexpr int CardSlots = 4;
    const PopupFrame frame = BuildPopupFrame(scene);
    // The return type has to be written out: a deduced one would drop the reference and try to
    // return a copy of the component. CardSlots is a constant whose value alone is used, so it
    // needs no capture.
    const auto entry = [](GameObject& parent, std::string_view name) -> LeagueProgressionItem& {
        GameObject& item = Child(parent, name);
        RectTransform& rect = Rect(item, {0.0f, 0.0f}, {640.0f, 480.0f});
        // Anchors and pivot all lie in the upper left corner, so an entry's position is the offset
        // of that corner from the content's. An entry 640 wide at 640, 0 would stand right beside
        // one at 0, 0.
        rect.SetAnchorMin({0.0f, 1.0f});
        rect.SetAnchorMax({0.0f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        vexa::platform::Image& track = AddImage(item, "ImgLeague", {0.0f, 120.0f}, {300.0f, 200.0f});
        vexa::platform::Text& league = AddText(item, "TxtLeague", {40.0f, -20.0f}, {500.0f, 50.0f});
        vexa::platform::Image& progress = AddImage(item, "ImgProgressFill", {0.0f, -80.0f}, {600.0f, 20.0f});
        // Has the same place and size as the progress fill, so both describe one bar and their
        // amounts can be compared directly.
        vexa::platform::Image& regression =
            AddImage(item, "ImgRegressionFill", {0.0f, -80.0f}, {600.0f, 20.0f});
        vexa::platform::Text& trophies = AddText(item, "TxtTrophies", {0.0f, -120.0f}, {300.0f, 40.0f});
        GameObject& slots = Child(item, "PowerUpImages");
        Rect(slots, {0.0f, -190.0f}, {600.0f, 100.0f});
        for (int index = 0; index < CardSlots; ++index)
        {
            GameObject& slot = Child(slots, "Slot" + std::to_string(index));
            // Four slots at a spacing of 150, centred on the entry: index 0 gives -225, 1 gives
            // -75, 2 gives 75 and 3 gives 225. The start value fits four slots only; for five it
            // would have to be -300.
            Rect(slot, {-225.0f + 150.0f * static_cast<float>(index), 0.0f}, {100.0f, 100.0f});
            // Each slot holds its own child named Icon, and the entry receives just the parent
            // PowerUpImages. Reaching the icons therefore depends on this nesting and these names.
            AddImage(slot, "Icon", {0.0f, 0.0f}, {90.0f, 90.0f});
        }
        return item.AddComponent<LeagueProgressionItem>(
            LeagueProgressionItemParts{.ImgLeague = track,
                                       .TxtLeague = league,
                                       .ImgProgressFill = progress,
                                       .ImgRegressionFill = regression,
                                       .TxtTrophies = trophies,
                                       .PowerUpImages = slots});
    };
    GameObject& list = Child(frame.Panel, "ScrollView");
    Rect(list, {0.0f, 0.0f}, {1000.0f, 600.0f});
    auto& scroll = list.AddComponent<vexa::platform::ScrollRect>();
    // Only sideways scrolling is left on, the opposite of the league summary, which turns the
    // horizontal direction off.
    scroll.SetVertical(false);
    // The road scrolls itself to the player's league.
    scroll.SetMovementType(vexa::platform::MovementType::Unrestricted);
    GameObject& content = Child(list, "Content");
    RectTransform& contentRect = Rect(content, {0.0f, 0.0f}, {718.0f, 600.0f});
    // Fixed to the left edge so that a wider content grows to the right and the start entry keeps
    // its place. With centred anchors each added entry would shift the beginning of the road.
    contentRect.SetAnchorMin({0.0f, 0.5f});
    contentRect.SetAnchorMax({0.0f, 0.5f});
    contentRect.SetPivot({0.0f, 0.5f});
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    scroll.SetContent(&contentRect);
    LeagueProgressionItem& start = entry(content, "StartLeagueProgressionItem");
    LeagueProgressionItem& itemTemplate = entry(content, "LeagueProgressionItem");
    // Only the template is switched off; the start entry stays active and is shown as it is. The
    // template's component remains usable for copying while its object is inactive.
    itemTemplate.GetGameObject().SetActive(false);
    frame.Root.AddComponent<LeagueProgressionPopup>(LeagueProgressionPopupParts{
        .StartLeagueProgressionItem = start, .ScrollRect = scroll, .ItemTemplate = itemTemplate});
}

// Wires the shared popup content to the open-now view. The price is handed over separately,
// because OpenToolboxPopup writes it itself through SetCost.
void ProgressionScenes::BuildOpenToolboxPopup(vexa::platform::Scene& scene)
{
    const PopupFrame frame = BuildPopupFrame(scene);
    const PopupContent content = BuildPopupContent(frame.Panel, "TxtUnlockCost");
    frame.Root.AddComponent<OpenToolboxPopup>(
        OpenToolboxPopupParts{.Content = content.Content, .TxtUnlockCost = content.Cost});
}

// Builds the popup for a box that is still to be unlocked: the shared content plus an unlock
// button, a line about another unlock and a hint. The additions go on the same panel, so they move
// along with the content.
void ProgressionScenes::BuildUnlockToolboxPopup(vexa::platform::Scene& scene)
{
    const PopupFrame frame = BuildPopupFrame(scene);
    const PopupContent content = BuildPopupContent(frame.Panel, "TxtOpenCost");
    // Takes the same place and size as the open button of the shared content, 0, -270 and 500 by
    // 90. The two are meant to be alternatives: shown together they would lie on top of each
    // other.
    const LabelledButton unlock = AddButton(frame.Panel, "BtnUnlock", {0.0f, -270.0f}, {500.0f, 90.0f});
    vexa::platform::Text& otherUnlock =
        AddText(frame.Panel, "TxtOtherUnlock", {0.0f, -210.0f}, {900.0f, 40.0f});
    vexa::platform::Image& hint = AddImage(frame.Panel, "Hint", {0.0f, -200.0f}, {60.0f, 60.0f});
    hint.GetGameObject().SetActive(false);
    // The hint goes in as a rect, so moving it is simple, but showing it needs its object switched
    // on first, as it was just deactivated.
    frame.Root.AddComponent<UnlockToolboxPopup>(
        UnlockToolboxPopupParts{.Content = content.Content,
                                .TxtOpenCost = content.Cost,
                                .Hint = *hint.GetGameObject().GetComponent<RectTransform>(),
                                .BtnUnlock = unlock.Button,
                                .TxtBtnUnlock = unlock.Label,
                                .TxtOtherUnlock = otherUnlock});
}

// Adds the four slots, the free toolbox, the lap token box and the video button to a scene that
// already exists. Each call adds a new set, with no check for an earlier one, so it is to be
// called once per scene.
void ProgressionScenes::BuildMainScreenWidgets(vexa::platform::Scene& scene)
{
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    // A scene without a root gets no widgets and no message, so the root of the home view has to
    // be built before this runs. Further roots are ignored, since the first is taken.
    if (roots.empty()) return;
    GameObject& root = *roots.front();
    for (int index = 0; index < 4; ++index) BuildSlot(root, index);
    BuildFreeToolbox(root);
    BuildLapTokensToolbox(root);
    BuildRewardedVideo(root);
}

// Adds the trophy bar with its league steps to the first root of an existing scene, or does
// nothing if there is none. All widths derive from the one constant, so the bar and its parts stay
// in proportion when it changes.
void ProgressionScenes::BuildLeagueBar(vexa::platform::Scene& scene)
{
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    if (roots.empty()) return;
    constexpr float Width = 800.0f;
    GameObject& bar = Child(*roots.front(), "LeagueProgression");
    Rect(bar, {0.0f, 250.0f}, {Width, 200.0f});
    vexa::platform::Text& count = AddText(bar, "TxtTrophiesValue", {0.0f, 70.0f}, {300.0f, 50.0f});

    GameObject& progress = Child(bar, "RectProgressBar");
    RectTransform& progressRect = Rect(progress, {0.0f, 0.0f}, {Width, 30.0f});
    vexa::platform::Image& barValue = AddImage(progress, "ImgProgressBarValue", {0.0f, 0.0f}, {Width, 30.0f});
    GameObject& fill = Child(progress, "RectProgressValue");
    // The fill starts at half the bar, 400 of 800, and the left and right pieces below at a
    // quarter, 200 each. These are starting sizes: the view receives the rects and can set them
    // from the trophies.
    RectTransform& fillRect = Rect(fill, {0.0f, 0.0f}, {Width * 0.5f, 30.0f});
    fill.AddComponent<vexa::platform::Image>();
    GameObject& left = Child(progress, "RectProgressBarLeft");
    RectTransform& leftRect = Rect(left, {0.0f, 0.0f}, {Width * 0.25f, 30.0f});
    vexa::platform::Image& leftValue =
        AddImage(left, "ImgProgressBarLeftValue", {0.0f, 0.0f}, {Width * 0.25f, 30.0f});
    GameObject& right = Child(progress, "RectProgressBarRight");
    RectTransform& rightRect = Rect(right, {0.0f, 0.0f}, {Width * 0.25f, 30.0f});
    right.AddComponent<vexa::platform::Image>();
    vexa::platform::Image& indicator = AddImage(bar, "ImgProgressIndicator", {0.0f, 40.0f}, {40.0f, 40.0f});
    // Transparent but active and enabled, so the indicator appears as soon as the view gives it a
    // colour.
    indicator.SetColor({0.0f, 0.0f, 0.0f, 0.0f});

    GameObject& container = Child(bar, "RectItemContainer");
    RectTransform& containerRect = Rect(container, {0.0f, -40.0f}, {Width, 120.0f});
    GameObject& step = Child(bar, "LeagueStep");
    // A step is half as wide as the bar, 400 of 800, so two steps side by side fill it.
    RectTransform& stepRect = Rect(step, {0.0f, 0.0f}, {Width / 2.0f, 120.0f});
    // Steps are placed by their left edges.
    stepRect.SetPivot({0.0f, 0.5f});
    step.AddComponent<vexa::platform::Image>().SetColor(SceneColors::Frame);
    auto& stepButton = step.AddComponent<vexa::platform::Button>();
    vexa::platform::Text& stepTrophies = AddText(step, "TxtTrophiesValue", {0.0f, -40.0f}, {200.0f, 40.0f});
    vexa::platform::Text& stepLabel = AddText(step, "TxtLeagueLabel", {0.0f, 40.0f}, {300.0f, 40.0f});
    // The one text set while building. It is looked up now and stored as plain text, so a step
    // whose label is left alone keeps it, even if the language changes later.
    stepLabel.SetText(Translator::GetTranslation("label_training"));
    vexa::platform::Image& stepRank = AddImage(step, "ImgLeagueRank", {-140.0f, 0.0f}, {80.0f, 80.0f});
    auto& stepView = step.AddComponent<LeagueProgressionItemView>(
        LeagueProgressionItemViewParts{.BtnElement = stepButton,
                                       .TxtTrophiesValue = stepTrophies,
                                       .TxtLeagueLabel = stepLabel,
                                       .ImgLeagueRank = stepRank});
    // The template is a child of the bar and not of the item container, and it is inactive. The
    // container therefore starts empty, and clearing it cannot take the template along.
    step.SetActive(false);

    // The bar, its pieces and the container are passed as rects because the view works on their
    // sizes and positions; images go in only where it needs to reach the picture itself.
    bar.AddComponent<LeagueProgressionView>(LeagueProgressionViewParts{.StepTemplate = stepView,
                                                                       .TxtTrophiesValue = count,
                                                                       .RectItemContainer = containerRect,
                                                                       .RectProgressBar = progressRect,
                                                                       .ImgProgressBarValue = barValue,
                                                                       .RectProgressBarLeft = leftRect,
                                                                       .ImgProgressBarLeftValue = leftValue,
                                                                       .RectProgressBarRight = rightRect,
                                                                       .RectProgressValue = fillRect,
                                                                       .ImgProgressIndicator = indicator});
}

// Ties every scene id of this area to its name and its builder. A builder is passed as a function
// and not called here. The main screen widgets and the league bar are absent because they extend a
// scene instead of being one.
void ProgressionScenes::Register(vexa::platform::SceneManager& scenes)
{
    // Makes an owned string from the name that belongs to the id. Taking id and name from the same
    // constant on each line keeps the two from being paired wrongly.
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::ToolboxRewardsOverlay, name(Scenes::ToolboxRewardsOverlay),
                         &ProgressionScenes::BuildToolboxRewardsOverlay);
    scenes.RegisterScene(Scenes::OpenToolboxPopup, name(Scenes::OpenToolboxPopup),
                         &ProgressionScenes::BuildOpenToolboxPopup);
    scenes.RegisterScene(Scenes::UnlockToolboxPopup, name(Scenes::UnlockToolboxPopup),
                         &ProgressionScenes::BuildUnlockToolboxPopup);
    scenes.RegisterScene(Scenes::RewardLevelUpOverlay, name(Scenes::RewardLevelUpOverlay),
                         &ProgressionScenes::BuildRewardLevelUpOverlay);
    scenes.RegisterScene(Scenes::SeasonRewardDialog, name(Scenes::SeasonRewardDialog),
                         &ProgressionScenes::BuildSeasonRewardDialog);
    scenes.RegisterScene(Scenes::LeagueSummaryOverlay, name(Scenes::LeagueSummaryOverlay),
                         &ProgressionScenes::BuildLeagueSummaryOverlay);
    scenes.RegisterScene(Scenes::LeagueProgressionPopup, name(Scenes::LeagueProgressionPopup),
                         &ProgressionScenes::BuildLeagueProgressionPopup);
    scenes.RegisterScene(Scenes::PlayerLevelUpOverlay, name(Scenes::PlayerLevelUpOverlay),
                         &ProgressionScenes::BuildPlayerLevelUpOverlay);
    // Quests and challenges register their own scenes with the same manager, so a caller of this
    // method gets those as well and must not register them a second time.
    QuestScenes::Register(scenes);
    ChallengeScenes::Register(scenes);
}

}  // namespace vexa::game::home::progression
