/*
 * Builds the object trees of the garage and collection scenes in code and registers a builder for
 * each scene. A builder creates the root, adds the widgets by name, position and size, and adds
 * the screen or dialog component last, handing it references to the widgets through a parts
 * struct. Roots created here stay inactive until that component is in place. The small helpers at
 * the top carry the shared shapes, such as buttons, stat rows, deck pages and overlays. Text that
 * a screen decides itself is left unset here.
 */
#include "home/garage/GarageScenes.h"

#include "app/modals/ModalScenes.h"
#include "framework/Scenes.h"
#include "framework/views/UiBuilder.h"
#include "framework/widgets/Stepper.h"
#include "framework/behaviours/DragHandlerRotation.h"
#include "framework/behaviours/StickPlatformToTarget.h"
#include "framework/widgets/ClickableImage.h"
#include "framework/widgets/CustomizationImage.h"
#include "framework/widgets/MaskUI.h"
#include "framework/widgets/RenderMask.h"
#include "framework/widgets/RenderUI.h"
#include "framework/widgets/SelectableImage.h"
#include "home/garage/BuyCustomisationImage.h"
#include "home/garage/CarCardInfoDialog.h"
#include "home/garage/CarCollectionCardCardItem.h"
#include "home/garage/CarCustomizationChooserPopup.h"
#include "home/garage/CardStatRows.h"
#include "home/garage/GarageRules.h"
#include "home/garage/GarageScreen.h"
#include "home/garage/RacerViewer.h"
#include "home/garage/VisualCarStatView.h"
#include "home/garage/CarCollectionCardUpgradeOverlay.h"
#include "home/garage/CollectionCardBuyLevelUpDialog.h"
#include "home/garage/CollectionCardInfoDialog.h"
#include "home/garage/CollectionCardUpgradeOverlay.h"
#include "home/garage/CollectionScreen.h"
#include "home/garage/GarageTemplates.h"
#include "home/garage/PerkCollectionPage.h"
#include "home/garage/PowerUpCollectionPage.h"
#include "home/garage/TrainingTrackSelectorDialog.h"
#include "home/shell/SelectableButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::home::garage
{
namespace
{
using vexa::platform::Color;
using vexa::platform::GameObject;
using vexa::platform::RectTransform;
using vexa::platform::Vector2;
using Frame = modals::ModalScenes::DialogFrame;

// The layout is written for a surface of 1080 by 1920. Positions given to Rect count from the
// parent's centre with y upwards, so the screen's edges lie at 540 and 960 in either direction.
constexpr float ScreenWidth = 1080.0f;
constexpr float ScreenHeight = 1920.0f;
constexpr float HeaderHeight = 150.0f;
constexpr float NavigationHeight = 200.0f;
constexpr float TabsHeight = 140.0f;
constexpr float TileW = GarageTemplates::TileWidth;
constexpr float TileH = GarageTemplates::TileHeight;
// Where the list begins below the scroll content's top: the deck row, the average, the labels above it.
constexpr float DeckAreaHeight = 900.0f;
// Above the home view, below the loading overlay and the shared dialogs.
constexpr int OverlayOrder = 500;
const Color ButtonColor{0.95f, 0.6f, 0.1f, 1.0f};
const Color TabColor{0.16f, 0.2f, 0.3f, 1.0f};
// An image with this colour is invisible but still takes taps, which is how backgrounds here catch
// them.
const Color Transparent{0.0f, 0.0f, 0.0f, 0.0f};
const Color Backdrop{0.05f, 0.07f, 0.12f, 0.95f};

LabelledButton AddButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    // Settles the colour and the last argument for the common buttons. The buy buttons under the
    // slots call AddLabelledButton themselves because they need a smaller value.
    return AddLabelledButton(parent, name, position, size, ButtonColor, 36.0f);
}

// A rectangle hanging from its parent's top edge by its own top centre, `top` below that edge.
RectTransform& FromTop(GameObject& object, float top, Vector2 size)
{
    auto& rect = object.AddComponent<RectTransform>();
    // Both anchors and the pivot sit at the top centre, so the object keeps its distance from the
    // top edge when the parent's height changes. The offset is negated because y grows upwards.
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, -top});
    return rect;
}

vexa::platform::Text& AddTextFromTop(GameObject& parent, std::string_view name, float x, float top,
                                     Vector2 size)
{
    GameObject& object = Child(parent, name);
    // FromTop always places the object at x 0, so the wanted x has to be set after it.
    FromTop(object, top, size).SetAnchoredPositionX(x);
    auto& text = object.AddComponent<vexa::platform::Text>();
    // A label that took raycasts would swallow taps meant for what lies behind it.
    text.SetRaycastTarget(false);
    return text;
}

shell::SelectableButton& AddTab(GameObject& parent, std::string_view name, float x, float width)
{
    GameObject& tab = Child(parent, name);
    // The tab is kept inactive while it is put together and is switched on once the button has its
    // parts and colours.
    tab.SetActive(false);
    Rect(tab, {x, 0.0f}, {width, TabsHeight});
    auto& background = tab.AddComponent<vexa::platform::Image>();
    GameObject& labelObject = Child(tab, "Label");
    Rect(labelObject, {0.0f, 0.0f}, {width, 60.0f});
    auto& label = labelObject.AddComponent<vexa::platform::Text>();
    label.SetRaycastTarget(false);
    auto& button = tab.AddComponent<shell::SelectableButton>();
    // The two null arguments stand for parts this tab does not have; the button works with a
    // background and a label alone.
    button.SetParts(&background, nullptr, &label, nullptr);
    button.SetColors(TabColor, ButtonColor);
    tab.SetActive(true);
    return button;
}

// What both deck pages have, built under the page's root.
struct PageFrame
{
    // The frame only refers to objects and components that belong to the page's tree, so it must
    // not be used after the page is gone.
    GameObject& DeckSelectors;
    GameObject& DeckSlots;
    vexa::platform::CanvasGroup& ContDeckButtons;
    vexa::platform::CanvasGroup& ContCollection;
    RectTransform& ContCollectionList;
    GameObject& ContSwitchInfo;
    LabelledButton Sort;
    vexa::platform::Text& TxtLoadoutLabel;
    vexa::platform::Text& TxtAvailableLabel;
    vexa::platform::Text& TxtSwitchingInfo;
    vexa::platform::Text& TxtToBeFoundLabel;
    vexa::platform::Text& TxtToBeUnlocked;
    vexa::platform::Text& TxtToBePublished;
    vexa::platform::ScrollRect& ScrollRect;
    GameObject& Content;
};

// Lays the page out downwards from the content's top: loadout label at 20, preset buttons at 90,
// deck slots at 190, the sort row at 820 and the collection at DeckAreaHeight. The band around 740
// is left free, and the power-up page puts its average and training button there. The page
// component itself is added by the caller.
PageFrame BuildPageFrame(GameObject& page, int deckSlots)
{
    Stretch(page);
    page.AddComponent<vexa::platform::CanvasGroup>();
    // Taps on the page's own background end a selection or the switching mode.
    page.AddComponent<vexa::platform::Image>().SetColor(Transparent);
    GameObject& scrollObject = Child(page, "ScrollView");
    Stretch(scrollObject);
    GameObject& content = Child(scrollObject, "Content");
    // The content is only as high as the deck area at first, because the collection hanging below
    // it starts with a height of 0.
    FromTop(content, 0.0f, {ScreenWidth, DeckAreaHeight});
    auto& scroll = scrollObject.AddComponent<vexa::platform::ScrollRect>();
    // FromTop added the RectTransform above, so the lookup finds one; without that call there
    // would be nothing to scroll.
    scroll.SetContent(content.GetComponent<RectTransform>());
    scroll.SetHorizontal(false);
    scroll.SetMovementType(vexa::platform::MovementType::Clamped);

    auto& loadout = AddTextFromTop(content, "TxtLoadoutLabel", 0.0f, 20.0f, {800.0f, 60.0f});
    GameObject& deckButtons = Child(content, "ContDeckButtons");
    FromTop(deckButtons, 90.0f, {ScreenWidth, 80.0f});
    auto& deckButtonsGroup = deckButtons.AddComponent<vexa::platform::CanvasGroup>();
    GameObject& selectors = Child(deckButtons, "DeckSelectors");
    Stretch(selectors);
    for (int preset = 0; preset < GarageScenes::PresetCount; ++preset)
    {
        // Presets 0, 1 and 2 land at x -300, 0 and 300. Object names count from 0, while the
        // labels the player reads count from 1.
        const LabelledButton button =
            AddButton(selectors, "BtnPreset" + std::to_string(preset),
                      {300.0f * static_cast<float>(preset - 1), 0.0f}, {240.0f, 80.0f});
        button.Label.SetText(std::to_string(preset + 1));
    }
    GameObject& slots = Child(content, "DeckSlots");
    // The height has room for two rows of tiles with a gap of 20 between them.
    FromTop(slots, 190.0f, {ScreenWidth, 2.0f * TileH + 20.0f});
    // Rounds up to whole rows: 4 slots make one row, 5 or 8 make two.
    const int rows = (deckSlots + 3) / 4;
    for (int slot = 0; slot < deckSlots; ++slot)
    {
        const int row = slot / 4;
        const int column = slot % 4;
        // The last row may hold fewer than four tiles and is centred by itself. With 6 slots the
        // second row has 2, which sit half a step to the left and right of the middle.
        const int inRow = std::min(4, deckSlots - row * 4);
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * (TileW + 16.0f);
        // Centres the rows vertically with row 0 on top: two rows lie half a step above and half a
        // step below the middle.
        const float y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * (TileH + 20.0f);
        Rect(Child(slots, "Slot" + std::to_string(slot)), {x, y}, {TileW, TileH});
    }
    auto& available = AddTextFromTop(content, "TxtAvailableLabel", -200.0f, 830.0f, {500.0f, 60.0f});
    GameObject& sortObject = Child(content, "BtnSort");
    // Shares a line with the available label. The label spans x -450 to 50 and the button 170 to
    // 470, so they do not overlap.
    FromTop(sortObject, 820.0f, {300.0f, 70.0f}).SetAnchoredPositionX(320.0f);
    sortObject.AddComponent<vexa::platform::Image>().SetColor(ButtonColor);
    auto& sort = sortObject.AddComponent<vexa::platform::Button>();
    auto& sortLabel = AddText(sortObject, "Text", {0.0f, 0.0f}, {300.0f, 70.0f}, 28.0f);

    GameObject& collection = Child(content, "ContCollection");
    // The collection starts where the deck area ends. It and its list have no height yet, since no
    // cards have been added.
    FromTop(collection, DeckAreaHeight, {ScreenWidth, 0.0f});
    auto& collectionGroup = collection.AddComponent<vexa::platform::CanvasGroup>();
    GameObject& list = Child(collection, "ContCollectionList");
    auto& listRect = FromTop(list, 0.0f, {GarageScenes::ListWidth, 0.0f});
    // The three headings all start at the top of the list, on top of each other, so their places
    // have to be set once the cards are laid out.
    auto& toBeFound = AddTextFromTop(list, "TxtToBeFoundLabel", 0.0f, 0.0f, {GarageScenes::ListWidth, 60.0f});
    auto& toBeUnlocked =
        AddTextFromTop(list, "TxtToBeUnlocked", 0.0f, 0.0f, {GarageScenes::ListWidth, 60.0f});
    auto& toBePublished =
        AddTextFromTop(list, "TxtToBePublished", 0.0f, 0.0f, {GarageScenes::ListWidth, 60.0f});

    GameObject& switchInfo = Child(content, "ContSwitchInfo");
    // Lies 100 below the start of the collection and would cover it, so it is hidden until
    // switching needs it.
    FromTop(switchInfo, 1000.0f, {ScreenWidth, 80.0f});
    auto& switching = AddText(switchInfo, "TxtSwitchingInfo", {0.0f, 0.0f}, {900.0f, 80.0f}, 32.0f);
    switchInfo.SetActive(false);

    // The values are matched to the fields of PageFrame by position alone. Neighbours often share
    // a type, as the six labels and the first two objects do, so a swapped pair would compile and
    // wire the wrong widget.
    return PageFrame{selectors,         slots,   deckButtonsGroup, collectionGroup, listRect,  switchInfo,
                     {sort, sortLabel}, loadout, available,        switching,       toBeFound, toBeUnlocked,
                     toBePublished,     scroll,  content};
}

void BuildPowerUpPage(GameObject& page)
{
    // The frame has to exist first, because the average and the training button become children of
    // its scrolling content and move with the deck.
    const PageFrame frame = BuildPageFrame(page, GarageScenes::PowerUpDeckSlots);
    auto& averageLabel = AddTextFromTop(frame.Content, "TxtAverageLabel", -350.0f, 740.0f, {250.0f, 60.0f});
    auto& averageCost = AddTextFromTop(frame.Content, "TxtAverageCost", -150.0f, 740.0f, {150.0f, 60.0f});
    GameObject& training = Child(frame.Content, "BtnTraining");
    // Spans 730 to 810 from the top, which ends just above the sort button at 820. At x 300 it
    // stays to the right of the average, which ends at x -75.
    FromTop(training, 730.0f, {340.0f, 80.0f}).SetAnchoredPositionX(300.0f);
    training.AddComponent<vexa::platform::Image>().SetColor(ButtonColor);
    auto& trainingButton = training.AddComponent<vexa::platform::Button>();
    auto& trainingLabel = AddText(training, "Text", {0.0f, 0.0f}, {340.0f, 80.0f}, 32.0f);
    // Added last, because the parts are references and have to name widgets that already exist.
    // Designated initialisers must also keep the declaration order of the struct.
    page.AddComponent<PowerUpCollectionPage>(
        PowerUpCollectionPageParts{.DeckSelectors = frame.DeckSelectors,
                                   .DeckSlots = frame.DeckSlots,
                                   .ContDeckButtons = frame.ContDeckButtons,
                                   .ContCollection = frame.ContCollection,
                                   .ContCollectionList = frame.ContCollectionList,
                                   .ContSwitchInfo = frame.ContSwitchInfo,
                                   .BtnSort = frame.Sort.Button,
                                   .TxtSort = frame.Sort.Label,
                                   .TxtLoadoutLabel = frame.TxtLoadoutLabel,
                                   .TxtAvailableLabel = frame.TxtAvailableLabel,
                                   .TxtSwitchingInfo = frame.TxtSwitchingInfo,
                                   .TxtToBeFoundLabel = frame.TxtToBeFoundLabel,
                                   .TxtToBeUnlocked = frame.TxtToBeUnlocked,
                                   .TxtToBePublished = frame.TxtToBePublished,
                                   .ScrollRect = frame.ScrollRect,
                                   .BtnTraining = trainingButton,
                                   .TxtTraining = trainingLabel,
                                   .TxtAverageLabel = averageLabel,
                                   .TxtAverageCost = averageCost});
}

void BuildPerkPage(GameObject& page)
{
    // The perk page is the shared frame with its own number of slots and nothing added, so a
    // change in BuildPageFrame reaches both pages.
    const PageFrame frame = BuildPageFrame(page, GarageScenes::PerkDeckSlots);
    page.AddComponent<PerkCollectionPage>(
        PerkCollectionPageParts{.DeckSelectors = frame.DeckSelectors,
                                .DeckSlots = frame.DeckSlots,
                                .ContDeckButtons = frame.ContDeckButtons,
                                .ContCollection = frame.ContCollection,
                                .ContCollectionList = frame.ContCollectionList,
                                .ContSwitchInfo = frame.ContSwitchInfo,
                                .BtnSort = frame.Sort.Button,
                                .TxtSort = frame.Sort.Label,
                                .TxtLoadoutLabel = frame.TxtLoadoutLabel,
                                .TxtAvailableLabel = frame.TxtAvailableLabel,
                                .TxtSwitchingInfo = frame.TxtSwitchingInfo,
                                .TxtToBeFoundLabel = frame.TxtToBeFoundLabel,
                                .TxtToBeUnlocked = frame.TxtToBeUnlocked,
                                .TxtToBePublished = frame.TxtToBePublished,
                                .ScrollRect = frame.ScrollRect});
}

CardStatRows& AddStatRows(GameObject& parent, Vector2 position, float width)
{
    GameObject& holder = Child(parent, "StatRows");
    // The holder's height follows the number of rows, but the row positions below are worked out
    // from a fixed start.
    Rect(holder, position, {width, 80.0f * GarageScenes::StatRows});
    auto& rows = holder.AddComponent<CardStatRows>();
    std::vector<CardStatRows::Row> made;
    for (int row = 0; row < GarageScenes::StatRows; ++row)
    {
        GameObject& line = Child(holder, "Row" + std::to_string(row));
        // Rows 0 to 3 lie at y 120, 40, -40 and -120, which centres four rows of 80. Another
        // number of rows would need another start than 120 to stay centred.
        Rect(line, {0.0f, 120.0f - 80.0f * static_cast<float>(row)}, {width, 70.0f});
        // The order in the braces is label, upgrade, value, although on screen the value stands in
        // the middle and the upgrade on the right. All three are text pointers, so only their
        // order tells them apart.
        made.push_back({&AddText(line, "TxtLabel", {-width / 3.0f, 0.0f}, {width / 3.0f, 60.0f}, 30.0f),
                        &AddText(line, "TxtUpgrade", {width / 3.0f, 0.0f}, {width / 3.0f, 60.0f}, 30.0f),
                        &AddText(line, "TxtValue", {0.0f, 0.0f}, {width / 3.0f, 60.0f}, 30.0f)});
    }
    rows.SetRows(made);
    return rows;
}

GameObject& OverlayRoot(vexa::platform::Scene& scene)
{
    // The root is named after its scene, looked up by build index.
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    // The root is returned inactive. The caller has to add its component and then activate it, as
    // BuildLevelUpOverlay does at its end.
    root.SetActive(false);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(OverlayOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    // The whole overlay takes the taps.
    root.AddComponent<vexa::platform::Image>().SetColor(Backdrop);
    return root;
}

// One layout serves both level-up overlays. TOverlay must be a component that can be constructed
// from CardUpgradeOverlayParts.
template <typename TOverlay>
void BuildLevelUpOverlay(vexa::platform::Scene& scene)
{
    GameObject& root = OverlayRoot(scene);
    auto& upgrading = AddText(root, "TxtUpgradingLabel", {0.0f, 700.0f}, {900.0f, 80.0f}, 48.0f);
    GameObject& iconObject = Child(root, "ImgIcon");
    Rect(iconObject, {0.0f, 420.0f}, {256.0f, 256.0f});
    auto& icon = iconObject.AddComponent<vexa::platform::Image>();
    icon.SetRaycastTarget(false);
    auto& name = AddText(root, "TxtName", {0.0f, 240.0f}, {900.0f, 80.0f}, 44.0f);
    // The level text sits in a group of its own, which shares its size, so the group can be moved
    // or scaled without touching the name above it.
    GameObject& levelGroup = Child(root, "LevelGroup");
    Rect(levelGroup, {0.0f, 150.0f}, {400.0f, 80.0f});
    auto& level = AddText(levelGroup, "TxtLevel", {0.0f, 0.0f}, {400.0f, 80.0f}, 44.0f);
    GameObject& barObject = Child(root, "ImgCardAmount");
    Rect(barObject, {0.0f, 60.0f}, {600.0f, 40.0f});
    auto& bar = barObject.AddComponent<vexa::platform::Image>();
    bar.SetRaycastTarget(false);
    // Has the same position and size as the bar, so the amount reads on top of it. The bar takes
    // no taps, which leaves them to the backdrop.
    auto& amount = AddText(root, "TxtCardAmount", {0.0f, 60.0f}, {600.0f, 40.0f}, 32.0f);
    CardStatRows& rows = AddStatRows(root, {0.0f, -300.0f}, 900.0f);
    root.AddComponent<TOverlay>(CardUpgradeOverlayParts{.ImgIcon = icon,
                                                        .TxtName = name,
                                                        .TxtLevel = level,
                                                        .ImgCardAmount = bar,
                                                        .TxtCardAmount = amount,
                                                        .StatRows = rows,
                                                        .TxtUpgradingLabel = upgrading});
    root.SetActive(true);
}

// Higher than OverlayOrder, so the chooser popup is drawn above the level-up overlays.
constexpr int PopupOrder = 800;
const Color SlotColor{0.16f, 0.2f, 0.3f, 1.0f};

// The material the two-colour images copy.
std::shared_ptr<const vexa::platform::Material> MaskMaterial()
{
    constexpr std::string_view Name = "VEXA/UI/Mask";
    // Every call makes a new material over the shader registered under this name, so the images do
    // not share one material object.
    return std::make_shared<vexa::platform::Material>(vexa::platform::Shader::Register(std::string(Name)));
}

// Builds one customization slot: a square that takes the taps, a two-colour image and a thumbnail
// inside it, a header above and a buy button below. The colour slots, pattern, trail and horn all
// use this shape, and BuyCustomisationImage decides what is visible.
BuyCustomisationImage& AddSlot(GameObject& parent, std::string_view name, Vector2 position)
{
    constexpr float Side = 150.0f;
    GameObject& slot = Child(parent, name);
    Rect(slot, position, {Side, Side});
    // The slot's own image takes its taps.
    slot.AddComponent<vexa::platform::Image>().SetColor(SlotColor);
    GameObject& mainObject = Child(slot, "ImgMain");
    Rect(mainObject, {0.0f, 0.0f}, {Side - 20.0f, Side - 20.0f});
    auto& main = mainObject.AddComponent<MaskUI>();
    main.DefaultMaterial = MaskMaterial();
    // The images inside the slot let taps through, so they reach the slot's own image.
    main.SetRaycastTarget(false);
    vexa::platform::Image& thumbnail =
        AddImage(slot, "ImgThumbnail", {0.0f, 0.0f}, {Side - 30.0f, Side - 30.0f});
    // The thumbnail lies over the main image and starts hidden.
    thumbnail.GetGameObject().SetActive(false);
    // With a side of 150 the slot's top edge is at y 75. The header is centred at 100 and 40 high,
    // so it starts 5 above that edge.
    auto& header = AddText(slot, "TxtHeader", {0.0f, Side / 2.0f + 25.0f}, {Side + 20.0f, 40.0f}, 26.0f);
    GameObject& frameObject = Child(slot, "BuyFrame");
    // Centred at y -110 and 60 high, so the buy button starts 5 below the slot's lower edge at
    // -75.
    Rect(frameObject, {0.0f, -Side / 2.0f - 35.0f}, {Side, 60.0f});
    auto& frame = frameObject.AddComponent<vexa::platform::CanvasGroup>();
    // The frame stays active but cannot be seen or used. Alpha 0 alone would leave a button that
    // still reacts to taps, so the other two switches go with it and have to be turned back on
    // together.
    frame.SetAlpha(0.0f);
    frame.SetInteractable(false);
    frame.SetBlocksRaycasts(false);
    const LabelledButton buy =
        AddLabelledButton(frameObject, "BtnBuy", {0.0f, 0.0f}, {Side, 60.0f}, ButtonColor, 28.0f);
    return slot.AddComponent<BuyCustomisationImage>(BuyCustomisationImageParts{.ImgMain = main,
                                                                               .OptionalThumbnail = thumbnail,
                                                                               .BuyFrame = frame,
                                                                               .BuyButton = buy.Button,
                                                                               .HeaderTxt = header,
                                                                               .BuyTxt = buy.Label});
}

SelectableImage& AddSelectable(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, size);
    auto& main = object.AddComponent<vexa::platform::Image>();
    GameObject& selection = Child(object, "ImgSelection");
    // The selection covers the whole object. It takes no raycasts, so a selected image can still
    // be tapped through it.
    Stretch(selection);
    auto& selectionImage = selection.AddComponent<vexa::platform::Image>();
    selectionImage.SetRaycastTarget(false);
    auto& selectable = object.AddComponent<SelectableImage>();
    selectable.SetImages(&main, &selectionImage);
    return selectable;
}

ClickableImage& AddArrow(GameObject& parent, std::string_view name, Vector2 position)
{
    GameObject& object = Child(parent, name);
    Rect(object, position, {100.0f, 160.0f});
    // ClickableImage is itself the picture and the tap target, so the arrow needs no separate
    // image or button.
    auto& arrow = object.AddComponent<ClickableImage>();
    arrow.SetColor(ButtonColor);
    return arrow;
}

CarCollectionCardCardItem& AddCarTile(GameObject& parent, std::string_view name, Vector2 position)
{
    GameObject& object = Child(parent, name);
    // The template builder supplies the size, the RectTransform and the CarCollectionCardCardItem.
    // Both lookups below are dereferenced, so the builder has to add those components; only the
    // position is chosen here.
    GarageTemplates::BuildCarCollectionCardItem(object);
    object.GetComponent<RectTransform>()->SetAnchoredPosition(position);
    return *object.GetComponent<CarCollectionCardCardItem>();
}

vexa::platform::Image& AddBar(GameObject& parent, std::string_view name, Vector2 position)
{
    vexa::platform::Image& bar = AddImage(parent, name, position, {240.0f, 18.0f});
    // A filled image draws only a fraction of itself, which lets a bar show a value without being
    // resized.
    bar.SetType(vexa::platform::ImageType::Filled);
    bar.SetColor(ButtonColor);
    return bar;
}

// Builds a tile for the customization chooser. The colour flag chooses between a two-colour MaskUI
// and a plain image; from there on both are handled through the same Image pointer, so the rest of
// the tile is identical.
CustomizationImage& AddChooserTile(GameObject& parent, std::string_view name, Vector2 size, bool color)
{
    GameObject& tile = Child(parent, name);
    Rect(tile, {0.0f, 0.0f}, size);
    auto& background = tile.AddComponent<vexa::platform::Image>();
    GameObject& mainObject = Child(tile, "ImgMain");
    // The picture is a square taken from the tile's width: a tile 144 wide gets 134, one 80 wide
    // gets 70. It is raised by 10 to make room for the price.
    Rect(mainObject, {0.0f, 10.0f}, {size.x - 10.0f, size.x - 10.0f});
    vexa::platform::Image* main = nullptr;
    if (color)
    {
        auto& mask = mainObject.AddComponent<MaskUI>();
        // A MaskUI draws with a copy of this material, so the tile needs it where a plain image
        // does not.
        mask.DefaultMaterial = MaskMaterial();
        main = &mask;
    }
    else
        main = &mainObject.AddComponent<vexa::platform::Image>();
    main->SetRaycastTarget(false);
    GameObject& selection = Child(tile, "ImgSelection");
    Stretch(selection);
    auto& selectionImage = selection.AddComponent<vexa::platform::Image>();
    selectionImage.SetRaycastTarget(false);
    vexa::platform::Image& locked = AddImage(tile, "ImgLocked", {0.0f, 10.0f}, {40.0f, 40.0f});
    // The price is centred 20 above the tile's lower edge: y -67 for a tile 174 high, -35 for one
    // 110 high.
    auto& price = AddText(tile, "TxtPrice", {0.0f, -size.y / 2.0f + 20.0f}, {size.x, 36.0f}, 24.0f);
    auto& image = tile.AddComponent<CustomizationImage>();
    image.SetImages(main, &selectionImage);
    image.SetParts(&locked, &background, &price);
    return image;
}
}  // namespace

// Builds the collection screen with its two tabs and both deck pages in one content area. Both
// pages are built here and stay in the tree together; choosing which one to show is left to
// CollectionScreen.
void GarageScenes::BuildCollectionScreen(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    root.SetActive(false);
    Stretch(root);
    GameObject& tabs = Child(root, "Tabs");
    // The tab row's centre is at 960 - 150 - 70 = 740, which puts its upper edge right below the
    // header.
    Rect(tabs, {0.0f, ScreenHeight / 2.0f - HeaderHeight - TabsHeight / 2.0f}, {ScreenWidth, TabsHeight});
    // Each tab takes half the width: 540 wide, centred at -270 and 270.
    auto& cardTab = AddTab(tabs, "BtnCardCollectionTab", -ScreenWidth / 4.0f, ScreenWidth / 2.0f);
    auto& perkTab = AddTab(tabs, "BtnPerkCollectionTab", ScreenWidth / 4.0f, ScreenWidth / 2.0f);
    // The pages fill the area below the tabs; while a card is equipped they grow over the tab row.
    GameObject& area = Child(root, "ContentArea");
    auto& areaRect = Stretch(area);
    // The area leaves 200 free at the bottom for the navigation and 150 + 140 = 290 at the top, so
    // 1430 of the 1920 remain for the pages.
    areaRect.SetOffsetMin({0.0f, NavigationHeight});
    areaRect.SetOffsetMax({0.0f, -(HeaderHeight + TabsHeight)});
    GameObject& content = Child(area, "RectContent");
    auto& contentRect = Stretch(content);
    GameObject& powerUps = Child(content, "PowerUpCollectionPage");
    // Each page builder adds the page component that is looked up and dereferenced when the
    // screen's parts are filled in, so both have to run before that.
    BuildPowerUpPage(powerUps);
    GameObject& perks = Child(content, "PerkCollectionPage");
    BuildPerkPage(perks);
    GameObject& hint = Child(root, "Hint");
    // Centred on the perk tab's x of 270 and on the upper edge of the tab row at y 810. Its image
    // takes no taps, so the tab below stays usable.
    auto& hintRect = Rect(hint, {ScreenWidth / 4.0f, ScreenHeight / 2.0f - HeaderHeight}, {60.0f, 60.0f});
    hint.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    root.AddComponent<CollectionScreen>(
        CollectionScreenParts{.BtnCardCollectionTab = cardTab,
                              .BtnPerkCollectionTab = perkTab,
                              .CardCollectionView = *powerUps.GetComponent<PowerUpCollectionPage>(),
                              .PerkCollectionView = *perks.GetComponent<PerkCollectionPage>(),
                              .RectContent = contentRect,
                              .Hint = hintRect});
    root.SetActive(true);
}

void GarageScenes::BuildCollectionCardInfoDialog(vexa::platform::Scene& scene)
{
    // The shared dialog frame supplies the root and the content area. Widgets go into the content,
    // while the dialog component goes on the root.
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 1500.0f});
    GameObject& content = frame.Content;
    GameObject& holder = Child(content, "CollectionCardHolder");
    // The holder is empty here and has the size of one card tile, to receive the card the dialog
    // is about.
    auto& holderRect = Rect(holder, {-300.0f, 450.0f}, {TileW, TileH});
    auto& name = AddText(content, "TxtName", {150.0f, 560.0f}, {600.0f, 70.0f}, 44.0f);
    auto& level = AddText(content, "TxtLevel", {150.0f, 490.0f}, {600.0f, 60.0f}, 36.0f);
    auto& rarityLabel = AddText(content, "TxtRarityLabel", {0.0f, 420.0f}, {300.0f, 50.0f}, 30.0f);
    auto& rarity = AddText(content, "TxtRarity", {250.0f, 420.0f}, {300.0f, 50.0f}, 30.0f);
    auto& typeLabel = AddText(content, "TxtTypeLabel", {0.0f, 360.0f}, {300.0f, 50.0f}, 30.0f);
    auto& type = AddText(content, "TxtType", {250.0f, 360.0f}, {300.0f, 50.0f}, 30.0f);
    auto& description = AddText(content, "TxtDescription", {0.0f, 200.0f}, {900.0f, 200.0f}, 30.0f);
    auto& statsLabel = AddText(content, "TxtStatsLabel", {0.0f, 60.0f}, {900.0f, 50.0f}, 34.0f);
    CardStatRows& rows = AddStatRows(content, {0.0f, -200.0f}, 900.0f);
    const LabelledButton equip = AddButton(content, "BtnEquip", {-240.0f, -600.0f}, {400.0f, 120.0f});
    const LabelledButton upgrade = AddButton(content, "BtnUpgrade", {240.0f, -600.0f}, {400.0f, 120.0f});
    // The cost is a child of the upgrade button, so hiding the button hides the cost too. At -90
    // it lies below the button, whose lower edge is at -60.
    auto& cost =
        AddText(upgrade.Button.GetGameObject(), "TxtUpgradeCost", {0.0f, -90.0f}, {400.0f, 50.0f}, 30.0f);
    // Has the same place and size as the upgrade button, so only one of the two may be visible at
    // a time; unlock starts hidden.
    const LabelledButton unlock = AddButton(content, "BtnUnlock", {240.0f, -600.0f}, {400.0f, 120.0f});
    unlock.Button.GetGameObject().SetActive(false);
    GameObject& lockObject = Child(content, "ImgLocked");
    // Shares its centre with the card holder, so the lock appears in the middle of the card.
    Rect(lockObject, {-300.0f, 450.0f}, {96.0f, 96.0f});
    auto& lock = lockObject.AddComponent<vexa::platform::Image>();
    lock.SetRaycastTarget(false);
    GameObject& hintObject = Child(content, "Hint");
    // Sits just above the upgrade and unlock buttons, whose upper edge is at -540.
    auto& hint = Rect(hintObject, {240.0f, -500.0f}, {60.0f, 60.0f});
    hintObject.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    frame.Root.AddComponent<CollectionCardInfoDialog>(
        CollectionCardInfoDialogParts{.TxtName = name,
                                      .TxtLevel = level,
                                      .CollectionCardHolder = holderRect,
                                      .TxtRarity = rarity,
                                      .TxtType = type,
                                      .TxtDescription = description,
                                      .TxtUpgradeCost = cost,
                                      .StatRows = rows,
                                      .TxtRarityLabel = rarityLabel,
                                      .TxtTypeLabel = typeLabel,
                                      .TxtStatsLabel = statsLabel,
                                      .BtnUpgrade = upgrade.Button,
                                      .TxtUpgrade = upgrade.Label,
                                      .BtnUnlock = unlock.Button,
                                      .TxtUnlock = unlock.Label,
                                      .BtnEquip = equip.Button,
                                      .TxtEquip = equip.Label,
                                      .ImgLocked = lock,
                                      .Hint = hint});
}

void GarageScenes::BuildTrainingTrackSelectorDialog(vexa::platform::Scene& scene)
{
    // Builds the training dialog around a stepper with arrows at both ends and the track's caption
    // between them, and a start button below.
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 700.0f});
    GameObject& stepperObject = Child(frame.Content, "StpTrack");
    Rect(stepperObject, {0.0f, 60.0f}, {800.0f, 120.0f});
    const LabelledButton previous =
        AddButton(stepperObject, "BtnDecrement", {-340.0f, 0.0f}, {120.0f, 120.0f});
    // The arrows' signs are set here for good, while the start button and the caption receive no
    // text in this builder.
    previous.Label.SetText("<");
    const LabelledButton following =
        AddButton(stepperObject, "BtnIncrement", {340.0f, 0.0f}, {120.0f, 120.0f});
    following.Label.SetText(">");
    auto& caption = AddText(stepperObject, "TxtCaption", {0.0f, 0.0f}, {520.0f, 100.0f}, 40.0f);
    auto& stepper = stepperObject.AddComponent<Stepper>();
    // The stepper gets pointers to its two buttons and its caption in the order back, forward,
    // caption. The buttons share a type, so swapping them would reverse the direction unnoticed.
    stepper.SetParts(&previous.Button, &following.Button, &caption);
    const LabelledButton start =
        AddButton(frame.Content, "BtnStartTraining", {0.0f, -220.0f}, {500.0f, 120.0f});
    frame.Root.AddComponent<TrainingTrackSelectorDialog>(TrainingTrackSelectorDialogParts{
        .StpTrack = stepper, .BtnStartTraining = start.Button, .TxtStartTraining = start.Label});
}

void GarageScenes::BuildCollectionCardLevelUpOverlay(vexa::platform::Scene& scene)
{
    // The layout comes from the shared template; only the component on the root differs from the
    // car version.
    BuildLevelUpOverlay<CollectionCardUpgradeOverlay>(scene);
}

void GarageScenes::BuildCarCollectionCardLevelUpOverlay(vexa::platform::Scene& scene)
{
    BuildLevelUpOverlay<CarCollectionCardUpgradeOverlay>(scene);
}

void GarageScenes::BuildCollectionCardBuyLevelUpPopup(vexa::platform::Scene& scene)
{
    // Builds the dialog for buying a level-up: the card on top, then the compensation lines, the
    // cost lines and the two buttons. Lines that apply only in some cases are built like the
    // others and start hidden.
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 1300.0f});
    GameObject& content = frame.Content;
    GameObject& holder = Child(content, "CollectionCardHolder");
    auto& holderRect = Rect(holder, {0.0f, 380.0f}, {TileW, TileH});
    // Lies in the same place as the copies line below, so only one of them may be shown. This one
    // starts hidden.
    auto& unlock = AddText(content, "TxtUnlockCompensation", {0.0f, 180.0f}, {900.0f, 80.0f}, 30.0f);
    unlock.GetGameObject().SetActive(false);
    auto& copies = AddText(content, "TxtCopiesCompensation", {0.0f, 180.0f}, {900.0f, 80.0f}, 30.0f);
    auto& credits = AddText(content, "TxtCreditsCompensation", {0.0f, 100.0f}, {900.0f, 80.0f}, 30.0f);
    credits.GetGameObject().SetActive(false);
    auto& cardsLabel = AddText(content, "TxtCostMissingCardsLabel", {-200.0f, 0.0f}, {500.0f, 60.0f}, 30.0f);
    auto& cardsValue = AddText(content, "TxtCostMissingCardsValue", {300.0f, 0.0f}, {200.0f, 60.0f}, 30.0f);
    // The missing credits line has its place between the cards at 0 and the credits at -160. Its
    // label and value are separate objects, so both have to be shown or hidden together; hiding
    // them leaves the gap open.
    auto& missingLabel =
        AddText(content, "TxtCostMissingCreditsLabel", {-200.0f, -80.0f}, {500.0f, 60.0f}, 30.0f);
    missingLabel.GetGameObject().SetActive(false);
    auto& missingValue =
        AddText(content, "TxtCostMissingCreditsValue", {300.0f, -80.0f}, {200.0f, 60.0f}, 30.0f);
    missingValue.GetGameObject().SetActive(false);
    auto& creditsLabel = AddText(content, "TxtCostCreditsLabel", {-200.0f, -160.0f}, {500.0f, 60.0f}, 30.0f);
    auto& creditsValue = AddText(content, "TxtCostCreditsValue", {300.0f, -160.0f}, {200.0f, 60.0f}, 30.0f);
    const LabelledButton cancel = AddButton(content, "BtnCancel", {-240.0f, -450.0f}, {400.0f, 120.0f});
    const LabelledButton upgrade = AddButton(content, "BtnUpgrade", {240.0f, -450.0f}, {400.0f, 120.0f});
    // Belongs to the upgrade button, so the price follows it when it is hidden or moved.
    auto& price =
        AddText(upgrade.Button.GetGameObject(), "TxtCostButton", {0.0f, -90.0f}, {400.0f, 50.0f}, 30.0f);
    frame.Root.AddComponent<CollectionCardBuyLevelUpDialog>(
        CollectionCardBuyLevelUpDialogParts{.CollectionCardHolder = holderRect,
                                            .TxtUnlockCompensation = unlock,
                                            .TxtCopiesCompensation = copies,
                                            .TxtCreditsCompensation = credits,
                                            .TxtCostMissingCardsLabel = cardsLabel,
                                            .TxtCostMissingCardsValue = cardsValue,
                                            .TxtCostMissingCreditsLabel = missingLabel,
                                            .TxtCostMissingCreditsValue = missingValue,
                                            .TxtCostCreditsLabel = creditsLabel,
                                            .TxtCostCreditsValue = creditsValue,
                                            .BtnUpgrade = upgrade.Button,
                                            .TxtBtnUpgrade = upgrade.Label,
                                            .TxtCostButton = price,
                                            .BtnCancel = cancel.Button,
                                            .TxtBtnCancel = cancel.Label});
}

namespace
{
// Builds the scene part that renders a car: a container for the vehicle, a platform that follows
// it and a camera. TViewer has to accept RacerViewerParts, which lets the garage and the profile
// use the same arrangement with different components.
template <typename TViewer>
TViewer& BuildViewer(GameObject& root)
{
    GameObject& container = Child(root, "VehicleContainer");
    GameObject& platformObject = Child(root, "Platform");
    auto& platform = platformObject.AddComponent<StickPlatformToTarget>();
    // The platform keeps a plain pointer to the container. Both are children of the same root, so
    // they belong together for as long as the viewer exists.
    platform.target = &container;
    GameObject& camObject = Child(root, "VehicleCam");
    auto& cam = camObject.AddComponent<vexa::platform::Camera>();
    cam.SetClearFlags(vexa::platform::CameraClearFlags::SolidColor);
    // Clearing to a fully transparent colour keeps everything around the car see-through in the
    // rendered picture.
    cam.SetBackgroundColor(Transparent);
    // The camera draws only the car and its platform.
    auto& mask = camObject.AddComponent<RenderMask>();
    // Whatever should appear in the picture has to be in this list or it is not drawn.
    mask.objects = {&container, &platformObject};
    return root.AddComponent<TViewer>(
        RacerViewerParts{.VehicleCam = cam, .VehicleContainer = container, .Platform = platform});
}
}  // namespace

void GarageScenes::BuildRacerViewer(GameObject& root) { BuildViewer<RacerViewer>(root); }

// Returns the viewer component so that the caller can use it directly, which BuildRacerViewer does
// not offer.
ProfileCarViewer& GarageScenes::BuildProfileCarViewer(GameObject& root)
{
    return BuildViewer<ProfileCarViewer>(root);
}

// Builds the garage from top to bottom: car name, rendered car with arrows, toggles and stat bars,
// the three card tiles, the six customization slots and the buy-all button. All of it hangs under
// ContPadded, with the locked notice as a separate branch beside it.
void GarageScenes::BuildGarageScreen(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    root.SetActive(false);
    Stretch(root);
    // Taps on the background end a card's selection.
    root.AddComponent<vexa::platform::Image>().SetColor(Transparent);
    GameObject& padded = Child(root, "ContPadded");
    Stretch(padded);
    auto& carName = AddText(padded, "TxtCarName", {0.0f, 740.0f}, {800.0f, 60.0f}, 44.0f);
    GameObject& racerObject = Child(padded, "ImgRacer");
    Rect(racerObject, {0.0f, 450.0f}, {ScreenWidth, 500.0f});
    // RenderUI refers to its shader by this path, so the shader is registered before the component
    // is added.
    vexa::platform::Shader::Register(std::string(RenderUI::ShaderPath));
    auto& renderUi = racerObject.AddComponent<RenderUI>();
    // Sits on the same object as the rendered car, so dragging on the picture is what turns it.
    auto& drag = racerObject.AddComponent<DragHandlerRotation>();
    // Previous is on the left at -470 and next on the right at 470. Being 100 wide, they end 20
    // inside the screen's edges.
    ClickableImage& previous = AddArrow(padded, "BtnPrevCar", {-470.0f, 450.0f});
    ClickableImage& next = AddArrow(padded, "BtnNextCar", {470.0f, 450.0f});
    std::array<SelectableImage*, 3> toggles{};
    // The three toggles lie at x -120, 0 and 120. Their order matters, because the mediator ties
    // the first, second and third to the car at that position in the sorted list.
    for (int index = 0; index < 3; ++index)
        toggles[static_cast<std::size_t>(index)] =
            &AddSelectable(padded, "CarToggle" + std::to_string(index),
                           {120.0f * static_cast<float>(index - 1), 170.0f}, {80.0f, 80.0f});
    GameObject& statsObject = Child(padded, "CarStats");
    // Spans x 250 to 510, to the right of the toggles, which end at 160. The three bars are
    // stacked 30 apart around its middle.
    Rect(statsObject, {380.0f, 170.0f}, {260.0f, 100.0f});
    vexa::platform::Image& health = AddBar(statsObject, "ImgHealth", {0.0f, 30.0f});
    vexa::platform::Image& performance = AddBar(statsObject, "ImgPerformance", {0.0f, 0.0f});
    vexa::platform::Image& energy = AddBar(statsObject, "ImgEnergy", {0.0f, -30.0f});
    statsObject.AddComponent<VisualCarStatView>(
        VisualCarStatViewParts{.Health = health, .Performance = performance, .Energy = energy});
    auto& upgradeLabel = AddText(padded, "TxtUpgradeLabel", {0.0f, 100.0f}, {800.0f, 50.0f}, 34.0f);
    GameObject& cards = Child(padded, "Cards");
    Rect(cards, {0.0f, -60.0f}, {ScreenWidth, TileH});
    // The tiles for car, engine and hull are 240 apart and centred on the screen. All three come
    // from the same template and get their content later from the screen.
    CarCollectionCardCardItem& carCard = AddCarTile(cards, "CarCard", {-240.0f, 0.0f});
    CarCollectionCardCardItem& engineCard = AddCarTile(cards, "EngineCard", {0.0f, 0.0f});
    CarCollectionCardCardItem& hullCard = AddCarTile(cards, "HullCard", {240.0f, 0.0f});
    auto& customizeLabel = AddText(padded, "TxtCustomizeLabel", {0.0f, -230.0f}, {800.0f, 50.0f}, 34.0f);
    GameObject& slots = Child(padded, "Slots");
    Rect(slots, {0.0f, -360.0f}, {ScreenWidth, 150.0f});
    // The names follow the order of CustomizationSlot. The parts below pick the slots by index, so
    // a reordered name would end up on the wrong slot.
    constexpr std::array<std::string_view, GarageRules::SlotCount> SlotNames{
        "ColorOne", "ColorTwo", "ColorThree", "Pattern", "Trail", "Horn"};
    std::array<BuyCustomisationImage*, GarageRules::SlotCount> slot{};
    // Centres six slots: index 0 lies at 170 * -2.5 = -425 and index 5 at 425. With a side of 150
    // this leaves gaps of 20.
    for (std::size_t index = 0; index < SlotNames.size(); ++index)
        slot[index] = &AddSlot(slots, SlotNames[index], {170.0f * (static_cast<float>(index) - 2.5f), 0.0f});
    const LabelledButton buyAll = AddButton(padded, "BtnBuyAll", {0.0f, -610.0f}, {500.0f, 100.0f});
    // The price is a child of the button and spans x 120 to 240, just inside its right edge at
    // 250, next to the button's own label.
    auto& priceAll =
        AddText(buyAll.Button.GetGameObject(), "TxtPriceAll", {180.0f, 0.0f}, {120.0f, 60.0f}, 32.0f);
    // A sibling of ContPadded rather than a child, so the notice can be shown while the rest of
    // the garage is hidden. It starts hidden.
    GameObject& locked = Child(root, "ContLocked");
    Stretch(locked);
    auto& requirement = AddText(locked, "TxtRequirement", {0.0f, 0.0f}, {900.0f, 200.0f}, 40.0f);
    locked.SetActive(false);

    // The viewer is made as a template instead of a child of the root. Ownership moves to the
    // screen below, and GarageMediator has it instantiated only when the garage is not locked.
    std::shared_ptr<vexa::platform::GameObject> viewer = GameObject::CreateTemplate("RacerViewer");
    BuildRacerViewer(*viewer);
    // The loops above have filled every entry of slot and toggles, which the dereferences here
    // rely on.
    root.AddComponent<GarageScreen>(GarageScreenParts{.ColorOne = *slot[0],
                                                      .ColorTwo = *slot[1],
                                                      .ColorThree = *slot[2],
                                                      .Pattern = *slot[3],
                                                      .Trail = *slot[4],
                                                      .Horn = *slot[5],
                                                      .CarCard = carCard,
                                                      .EngineCard = engineCard,
                                                      .HullCard = hullCard,
                                                      .NextCar = next,
                                                      .PrevCar = previous,
                                                      .CarToggleOne = *toggles[0],
                                                      .CarToggleTwo = *toggles[1],
                                                      .CarToggleThree = *toggles[2],
                                                      .CarName = carName,
                                                      .TxtCustomizeLabel = customizeLabel,
                                                      .TxtUpgradeLabel = upgradeLabel,
                                                      .ContPadded = padded,
                                                      .ContLocked = locked,
                                                      .TxtRequirement = requirement,
                                                      .BtnBuyAll = buyAll.Button,
                                                      .TxtPriceAll = priceAll,
                                                      .TxtPriceAllLabel = buyAll.Label,
                                                      .RacerDragHandler = drag,
                                                      .RenderUi = renderUi},
                                    std::move(viewer));
    // Activated only now, when the screen component and all its parts exist.
    root.SetActive(true);
}

// Builds the customization chooser: a transparent layer over the whole screen for closing, and on
// it a panel with title, grid, submit button and a small peak pointing out of its lower edge.
void GarageScenes::BuildCarCustomizationChooserPopup(vexa::platform::Scene& scene)
{
    GameObject& root = *GameObject::CreateInScene(std::string(Scenes::NameOf(scene.BuildIndex())), scene);
    root.SetActive(false);
    Stretch(root);
    root.AddComponent<vexa::platform::Canvas>().SetSortingOrder(PopupOrder);
    root.AddComponent<vexa::platform::CanvasGroup>();
    // A tap beside the popup closes it.
    GameObject& background = Child(root, "ImgModal");
    Stretch(background);
    background.AddComponent<vexa::platform::Image>().SetColor(Transparent);
    background.AddComponent<vexa::platform::Button>();
    // The panel has an image of its own, so taps inside it do not reach the closing layer behind.
    // It is created after that layer in order to lie in front of it.
    GameObject& body = Child(root, "PopupRect");
    auto& popupRect = Rect(body, {0.0f, 0.0f}, {1000.0f, CarCustomizationChooserPopup::PopUpHeight});
    body.AddComponent<vexa::platform::Image>().SetColor(Backdrop);
    GameObject& peakObject = Child(body, "PopUpPeak");
    // Centred 20 below the panel's lower edge and 40 high, so its top just touches the panel. It
    // has the same colour, which makes both look like one shape.
    auto& peak =
        Rect(peakObject, {0.0f, -CarCustomizationChooserPopup::PopUpHeight / 2.0f - 20.0f}, {40.0f, 40.0f});
    peakObject.AddComponent<vexa::platform::Image>().SetColor(Backdrop);
    auto& title = AddText(body, "TxtTitle", {0.0f, 130.0f}, {900.0f, 60.0f}, 36.0f);
    GameObject& container = Child(body, "ColorContainer");
    auto& containerRect = Rect(container, {0.0f, 0.0f}, {940.0f, 200.0f});
    auto& grid = container.AddComponent<vexa::platform::GridLayoutGroup>();
    // The spacing uses the popup's own constant, so the grid agrees with whatever the popup
    // computes from RowSize.
    grid.SetSpacing({CarCustomizationChooserPopup::RowSize, CarCustomizationChooserPopup::RowSize});
    // Two tile templates are made, a large one with a plain picture and a smaller one for colours.
    // They are children of the panel, not of the grid, so they do not take up cells there.
    CustomizationImage& tile = AddChooserTile(body, "CustomizationTemplate", {144.0f, 174.0f}, false);
    CustomizationImage& colorTile = AddChooserTile(body, "CustomizationTemplateColor", {80.0f, 110.0f}, true);
    const LabelledButton submit = AddButton(body, "BtnSubmit", {0.0f, -120.0f}, {300.0f, 90.0f});
    root.AddComponent<CarCustomizationChooserPopup>(
        CarCustomizationChooserPopupParts{.TxtTitle = title,
                                          .CustomizationTemplate = tile,
                                          .CustomizationTemplateColor = colorTile,
                                          .ColorContainer = containerRect,
                                          .PopupRect = popupRect,
                                          .PopUpPeak = peak,
                                          .BtnSubmit = submit.Button,
                                          .ContentGrid = grid});
    root.SetActive(true);
}

void GarageScenes::BuildCarCardInfoDialog(vexa::platform::Scene& scene)
{
    // Builds the info dialog for a car's cards, with the same frame and stat rows as the
    // collection card dialog. It adds a rendered picture of the car and has a single upgrade
    // button in the middle, without equip or unlock.
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 1500.0f});
    GameObject& content = frame.Content;
    GameObject& holder = Child(content, "CarCardHolder");
    auto& holderRect = Rect(holder, {-300.0f, 450.0f}, {TileW, TileH});
    auto& name = AddText(content, "TxtName", {150.0f, 560.0f}, {600.0f, 70.0f}, 44.0f);
    auto& level = AddText(content, "TxtLevel", {150.0f, 490.0f}, {600.0f, 60.0f}, 36.0f);
    auto& description = AddText(content, "TxtDescription", {150.0f, 380.0f}, {600.0f, 160.0f}, 30.0f);
    GameObject& pictureObject = Child(content, "ImgRacer");
    // Spans y -30 to 270, which leaves the stats label at -60 and the rows below it free.
    Rect(pictureObject, {0.0f, 120.0f}, {900.0f, 300.0f});
    vexa::platform::Shader::Register(std::string(RenderUI::ShaderPath));
    auto& picture = pictureObject.AddComponent<RenderUI>();
    auto& statsLabel = AddText(content, "TxtStatsLabel", {0.0f, -60.0f}, {900.0f, 50.0f}, 34.0f);
    CardStatRows& rows = AddStatRows(content, {0.0f, -260.0f}, 900.0f);
    const LabelledButton upgrade = AddButton(content, "BtnUpgrade", {0.0f, -600.0f}, {400.0f, 120.0f});
    // A child of the button, as in the collection card dialog, so cost and button are hidden
    // together.
    auto& cost =
        AddText(upgrade.Button.GetGameObject(), "TxtUpgradeCost", {0.0f, -90.0f}, {400.0f, 50.0f}, 30.0f);
    frame.Root.AddComponent<CarCardInfoDialog>(CarCardInfoDialogParts{.TxtName = name,
                                                                      .TxtLevel = level,
                                                                      .TxtDescription = description,
                                                                      .TxtUpgradeCost = cost,
                                                                      .CarCardHolder = holderRect,
                                                                      .StatRows = rows,
                                                                      .TxtStatsLabel = statsLabel,
                                                                      .BtnUpgrade = upgrade.Button,
                                                                      .TxtUpgrade = upgrade.Label,
                                                                      .RenderUi = picture});
}

// Only hands over the builder functions; no scene is built here. A new scene of this area needs an
// entry with its id, its name and its builder.
void GarageScenes::Register(vexa::platform::SceneManager& scenes)
{
    // Takes the name from the same lookup the builders use for their root objects, so a scene and
    // its root carry the same name.
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::CollectionScreen, name(Scenes::CollectionScreen),
                         &GarageScenes::BuildCollectionScreen);
    scenes.RegisterScene(Scenes::GarageScreen, name(Scenes::GarageScreen), &GarageScenes::BuildGarageScreen);
    scenes.RegisterScene(Scenes::CarCustomizationChooserPopup, name(Scenes::CarCustomizationChooserPopup),
                         &GarageScenes::BuildCarCustomizationChooserPopup);
    scenes.RegisterScene(Scenes::CarCardInfoDialog, name(Scenes::CarCardInfoDialog),
                         &GarageScenes::BuildCarCardInfoDialog);
    scenes.RegisterScene(Scenes::CollectionCardInfoDialog, name(Scenes::CollectionCardInfoDialog),
                         &GarageScenes::BuildCollectionCardInfoDialog);
    scenes.RegisterScene(Scenes::TrainingTrackSelectorDialog, name(Scenes::TrainingTrackSelectorDialog),
                         &GarageScenes::BuildTrainingTrackSelectorDialog);
    scenes.RegisterScene(Scenes::CollectionCardLevelUpOverlay, name(Scenes::CollectionCardLevelUpOverlay),
                         &GarageScenes::BuildCollectionCardLevelUpOverlay);
    // The car version is a scene of its own with its own id, although both level-up overlays come
    // from the same template.
    scenes.RegisterScene(Scenes::CarCollectionCardLevelUpOverlay,
                         name(Scenes::CarCollectionCardLevelUpOverlay),
                         &GarageScenes::BuildCarCollectionCardLevelUpOverlay);
    scenes.RegisterScene(Scenes::CollectionCardBuyLevelUpPopup, name(Scenes::CollectionCardBuyLevelUpPopup),
                         &GarageScenes::BuildCollectionCardBuyLevelUpPopup);
}

}  // namespace vexa::game::home::garage
