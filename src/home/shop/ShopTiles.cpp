/*
 * Assembles the shop's tiles and rows from plain game objects. Each builder creates a named child
 * under the given parent, fills it with images, texts and buttons, and last adds the view
 * component that holds references to them and is returned. Nothing is kept between calls, so a
 * builder can run repeatedly, as BuildConsumableItem does for the banner's three rows.
 * ShopScreenScene places the toolbox, premium and credit tiles directly, while the daily and
 * booster rows each carry one tile as an inactive template.
 */
#include "home/shop/ShopTiles.h"

#include "framework/views/UiBuilder.h"
#include "framework/widgets/ClickableImage.h"
#include "home/shop/BoosterOfferItemView.h"
#include "home/shop/ConsumableItem.h"
#include "home/shop/CreditOfferItem.h"
#include "home/shop/DailyOffersItemView.h"
#include "home/shop/DailyShopOfferItemContainerView.h"
#include "home/shop/PremiumOfferItem.h"
#include "home/shop/ShopBoosterView.h"
#include "home/shop/SpecialShopOfferItem.h"
#include "home/shop/ToolboxOfferItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string_view>

namespace vexa::game::home::shop
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Vector2;

// The tile's object: a background that takes the tap over the whole tile.
struct Tile
{
    GameObject& Root;
    vexa::platform::Button& Button;
};

// The caller adds the tile's contents as children of Root and its view component to Root itself,
// beside the image and the button.
Tile AddTile(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    GameObject& root = Child(parent, name);
    Rect(root, position, size);
    // The button gets its taps through the graphic on its own object, so without a raycast target
    // the bare areas of the tile would not react.
    root.AddComponent<vexa::platform::Image>().SetRaycastTarget(true);
    return {root, root.AddComponent<vexa::platform::Button>()};
}

// A row of three tiles under a label and an info line; its tile template waits, inactive, under "Templates".
struct TileRow
{
    // The row's view component goes on this object, the one that also carries Container.
    GameObject& Root;
    vexa::platform::RectTransform& Container;
    vexa::platform::Text& Label;
    vexa::platform::Text& Info;
    // The area for the row's tiles, one tile high; it is handed over without children.
    vexa::platform::RectTransform& Content;
    // Kept apart from Content, so that the template does not count among the row's tiles.
    GameObject& Templates;
};

TileRow AddTileRow(GameObject& parent, std::string_view name, Vector2 position, std::string_view labelName,
                   std::string_view infoName)
{
    // The same spacing as the fixed sections in ShopScreenScene.cpp, which have a constant of
    // their own.
    constexpr float Gap = 30.0f;
    const float width = 3.0f * ShopTiles::TileSize.x + 2.0f * Gap;
    GameObject& root = Child(parent, name);
    // Width and height follow the same sums as SectionWidth and SectionHeight in
    // ShopScreenScene.cpp, so all the sections stacked in the scroll content are equally large.
    auto& container = Rect(root, position, {width, 160.0f + ShopTiles::TileSize.y});
    auto& label = AddText(root, labelName, {0.0f, 0.0f}, {width, 60.0f}, 36.0f);
    auto& info = AddText(root, infoName, {0.0f, 0.0f}, {width, 50.0f}, 28.0f);
    GameObject& content = Child(root, "RectContent");
    auto& contentRect = Rect(content, {0.0f, 0.0f}, {width, ShopTiles::TileSize.y});
    GameObject& templates = Child(root, "Templates");
    // Switched off before the caller builds a tile below it, so the template is never active in
    // the hierarchy. The tile's own active flag stays on: only this parent holds it back.
    templates.SetActive(false);
    return {root, container, label, info, contentRect, templates};
}
}  // namespace

// One line of the banner: the icon at the left, two lines of text beside it and the marker at the
// right end.
ConsumableItem& ShopTiles::BuildConsumableItem(GameObject& parent, Vector2 position)
{
    GameObject& root = Child(parent, "ConsumableItem");
    Rect(root, position, {900.0f, 120.0f});
    auto& icon = AddImage(root, "ImgIcon", {-380.0f, 0.0f}, {110.0f, 110.0f});
    auto& title = AddText(root, "TxtTitle", {-80.0f, 20.0f}, {450.0f, 50.0f}, 32.0f);
    auto& info = AddText(root, "TxtInfo", {-80.0f, -30.0f}, {450.0f, 50.0f}, 30.0f);
    // On the line of TxtInfo, at y -30, and clear of it: the text is centred at -80 and 450 wide,
    // so it ends at 145, while this image starts at 180.
    auto& context = AddImage(root, "ImgInfoContext", {200.0f, -30.0f}, {40.0f, 40.0f});
    auto& marker = AddImage(root, "ImgInfo", {380.0f, 0.0f}, {60.0f, 60.0f});
    // Created after the icon, the texts and the marker, so it lies over them and takes the taps
    // for the whole row.
    GameObject& layer = Child(root, "ImgClicklayer");
    Stretch(layer);
    auto& clickLayer = layer.AddComponent<ClickableImage>();
    return root.AddComponent<ConsumableItem>(ConsumableItemParts{.TxtTitle = title,
                                                                 .ImgIcon = icon,
                                                                 .ImgInfo = marker,
                                                                 .ImgClicklayer = clickLayer,
                                                                 .TxtInfo = info,
                                                                 .ImgInfoContext = context});
}

SpecialShopOfferItem& ShopTiles::BuildSpecialShopOfferItem(GameObject& parent, Vector2 position)
{
    GameObject& root = Child(parent, "SpecialShopOfferItem");
    Rect(root, position, BannerSize);
    auto& title = AddText(root, "TxtTitle", {0.0f, 300.0f}, {900.0f, 80.0f}, 44.0f);
    // The rows are 120 high and 130 apart, which leaves 10 between them. A change of the row
    // height in BuildConsumableItem has to be matched here.
    ConsumableItem& row0 = BuildConsumableItem(root, {0.0f, 170.0f});
    ConsumableItem& row1 = BuildConsumableItem(root, {0.0f, 40.0f});
    ConsumableItem& row2 = BuildConsumableItem(root, {0.0f, -90.0f});
    auto& value = AddText(root, "TxtValue", {300.0f, 300.0f}, {300.0f, 60.0f}, 36.0f);
    // The button's own label is handed over as TxtPrice, so writing the price sets the button's
    // caption.
    const LabelledButton purchase =
        AddLabelledButton(root, "BtnPurchase", {0.0f, -270.0f}, {500.0f, 120.0f}, std::nullopt, 40.0f);
    // Both currency images sit at the middle of the banner. They start inactive, as they would
    // otherwise be drawn over each other and over the middle row.
    auto& antimatter = AddImage(root, "SpAntimatter", {0.0f, 0.0f}, {40.0f, 40.0f});
    auto& credits = AddImage(root, "SpCredits", {0.0f, 0.0f}, {40.0f, 40.0f});
    antimatter.GetGameObject().SetActive(false);
    credits.GetGameObject().SetActive(false);
    return root.AddComponent<SpecialShopOfferItem>(SpecialShopOfferItemParts{.TxtTitle = title,
                                                                             .ConsumableItem0 = row0,
                                                                             .ConsumableItem1 = row1,
                                                                             .ConsumableItem2 = row2,
                                                                             .TxtValue = value,
                                                                             .BtnPurchase = purchase.Button,
                                                                             .TxtPrice = purchase.Label,
                                                                             .SpAntimatter = antimatter,
                                                                             .SpCredits = credits});
}

// The heading at 170 and the price at -160 are at the same heights in the premium and credit
// tiles, so the three kinds look alike in their sections.
ToolboxOfferItem& ShopTiles::BuildToolboxOfferItem(GameObject& parent, Vector2 position)
{
    const Tile tile = AddTile(parent, "ToolboxOfferItem", position, TileSize);
    auto& icon = AddImage(tile.Root, "ImgIcon", {0.0f, 40.0f}, {220.0f, 220.0f});
    auto& type = AddText(tile.Root, "TxtToolboxType", {0.0f, 170.0f}, {280.0f, 50.0f}, 30.0f);
    auto& league = AddText(tile.Root, "TxtLeague", {0.0f, -100.0f}, {280.0f, 40.0f}, 26.0f);
    auto& price = AddText(tile.Root, "TxtPrice", {0.0f, -160.0f}, {280.0f, 50.0f}, 32.0f);
    return tile.Root.AddComponent<ToolboxOfferItem>(ToolboxOfferItemParts{.BtnTile = tile.Button,
                                                                          .ImgIcon = icon,
                                                                          .TxtToolboxType = type,
                                                                          .TxtLeague = league,
                                                                          .TxtPrice = price});
}

// Has no icon, unlike the toolbox and credit tiles: between the name at 170 and the amount at -100
// there is just the background.
PremiumOfferItem& ShopTiles::BuildPremiumOfferItem(GameObject& parent, Vector2 position)
{
    const Tile tile = AddTile(parent, "PremiumOfferItem", position, TileSize);
    auto& name = AddText(tile.Root, "TxtName", {0.0f, 170.0f}, {280.0f, 50.0f}, 30.0f);
    auto& amount = AddText(tile.Root, "TxtAmount", {0.0f, -100.0f}, {280.0f, 50.0f}, 32.0f);
    auto& price = AddText(tile.Root, "TxtPrice", {0.0f, -160.0f}, {280.0f, 50.0f}, 32.0f);
    return tile.Root.AddComponent<PremiumOfferItem>(PremiumOfferItemParts{
        .BtnTile = tile.Button, .TxtName = name, .TxtAmount = amount, .TxtPrice = price});
}

// The icon has the place and size of the toolbox tile's, and the texts those of the premium tile.
CreditOfferItem& ShopTiles::BuildCreditOfferItem(GameObject& parent, Vector2 position)
{
    const Tile tile = AddTile(parent, "CreditOfferItem", position, TileSize);
    auto& icon = AddImage(tile.Root, "ImgIcon", {0.0f, 40.0f}, {220.0f, 220.0f});
    auto& name = AddText(tile.Root, "TxtName", {0.0f, 170.0f}, {280.0f, 50.0f}, 30.0f);
    auto& amount = AddText(tile.Root, "TxtAmount", {0.0f, -100.0f}, {280.0f, 50.0f}, 32.0f);
    auto& price = AddText(tile.Root, "TxtPrice", {0.0f, -160.0f}, {280.0f, 50.0f}, 32.0f);
    return tile.Root.AddComponent<CreditOfferItem>(CreditOfferItemParts{
        .BtnTile = tile.Button, .ImgIcon = icon, .TxtName = name, .TxtAmount = amount, .TxtPrice = price});
}

DailyShopOfferItemContainerView& ShopTiles::BuildDailyShopOfferItemContainerView(GameObject& parent,
                                                                                 Vector2 position)
{
    // Does not go through AddTile: the background takes raycasts, but there is no button on the
    // root, and the view gets none among its parts.
    GameObject& root = Child(parent, "DailyShopOfferItemContainerView");
    Rect(root, position, TileSize);
    root.AddComponent<vexa::platform::Image>().SetRaycastTarget(true);
    // This area and the price area below are left empty here and handed to the view as objects to
    // be filled.
    GameObject& content = Child(root, "RectContentOffer");
    Rect(content, {0.0f, 40.0f}, {280.0f, 260.0f});
    GameObject& price = Child(root, "RectContentOfferPrice");
    Rect(price, {0.0f, -160.0f}, {280.0f, 60.0f});
    // As large as the tile and created after the two content areas, so its half transparent black
    // dims both of them. The text that follows is created later still and stays bright.
    auto& inactive = AddImage(root, "ImgInactive", {0.0f, 0.0f}, TileSize);
    inactive.SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    // Has exactly the rectangle of the price area, y -160 and 280 by 60, so the two must not be
    // visible together.
    auto& purchased = AddText(root, "TxtPurchased", {0.0f, -160.0f}, {280.0f, 60.0f}, 28.0f);
    return root.AddComponent<DailyShopOfferItemContainerView>(
        DailyShopOfferItemContainerViewParts{.RectContentOffer = content,
                                             .RectContentOfferPrice = price,
                                             .ImgInactive = inactive,
                                             .TxtPurchased = purchased});
}

DailyOffersItemView& ShopTiles::BuildDailyOffersItemView(GameObject& parent, Vector2 position)
{
    const TileRow row = AddTileRow(parent, "DailyOffersItemView", position, "TxtOfferLabel", "TxtOfferInfo");
    // The template comes from the ordinary tile builder, so it has every part its view needs. Its
    // position is left at the default.
    DailyShopOfferItemContainerView& tile = BuildDailyShopOfferItemContainerView(row.Templates, {});
    // RectOfferContainer is the transform of the object the view itself sits on, the same one that
    // ShopScreenScene anchors to the content's top.
    return row.Root.AddComponent<DailyOffersItemView>(
        DailyOffersItemViewParts{.RectOfferContainer = row.Container,
                                 .RectContent = row.Content,
                                 .TileTemplate = tile.GetGameObject(),
                                 .TxtOfferLabel = row.Label,
                                 .TxtOfferInfo = row.Info});
}

// A tappable tile like the fixed ones, but with an empty price area as in the daily tile in place
// of a price text.
BoosterOfferItemView& ShopTiles::BuildBoosterOfferItemView(GameObject& parent, Vector2 position)
{
    const Tile tile = AddTile(parent, "BoosterOfferItemView", position, TileSize);
    auto& icon = AddImage(tile.Root, "ImgIcon", {0.0f, 40.0f}, {200.0f, 200.0f});
    auto& first = AddText(tile.Root, "TxtInfoFirst", {0.0f, 170.0f}, {280.0f, 50.0f}, 32.0f);
    auto& second = AddText(tile.Root, "TxtInfoSecond", {0.0f, -90.0f}, {280.0f, 50.0f}, 24.0f);
    GameObject& price = Child(tile.Root, "RectContentOfferPrice");
    Rect(price, {0.0f, -160.0f}, {280.0f, 60.0f});
    // Shares the rectangle of the price area, as in the daily tile: only one of the two can be
    // shown at a time without overlapping.
    auto& timeLeft = AddText(tile.Root, "TxtPurchased", {0.0f, -160.0f}, {280.0f, 60.0f}, 28.0f);
    return tile.Root.AddComponent<BoosterOfferItemView>(
        BoosterOfferItemViewParts{.BtnTile = tile.Button,
                                  .RectContentOfferPrice = price,
                                  .ImgIcon = icon,
                                  .TxtPurchased = timeLeft,
                                  .TxtInfoFirst = first,
                                  .TxtInfoSecond = second});
}

ShopBoosterView& ShopTiles::BuildShopBoosterView(GameObject& parent, Vector2 position)
{
    // The name of the info line is also used outside: ShopScreenScene finds the child
    // "TxtBoosterInfo" by it and passes the text on to ShopScreen, so a new name has to be changed
    // there too.
    const TileRow row = AddTileRow(parent, "ShopBoosterView", position, "TxtBoosterLabel", "TxtBoosterInfo");
    BoosterOfferItemView& tile = BuildBoosterOfferItemView(row.Templates, {});
    // ItemContainerPrefab is the tile's game object under the inactive "Templates", not a tile on
    // show.
    return row.Root.AddComponent<ShopBoosterView>(
        ShopBoosterViewParts{.RectOfferContainer = row.Container,
                             .RectContent = row.Content,
                             .ItemContainerPrefab = tile.GetGameObject(),
                             .TxtBoosterLabel = row.Label,
                             .TxtBoosterInfo = row.Info});
}

}  // namespace vexa::game::home::shop
