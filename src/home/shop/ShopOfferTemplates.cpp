/*
 * Builds the object trees behind the shop's daily offers and puts a view component on each, except
 * the currency icon, which is a bare image. The Registration objects tie each template name to its
 * builder when the file's statics are set up. A builder receives an existing root, sizes it, adds
 * the named children and adds the view last, since the view's parts refer to those children. No
 * sprite or text content is set here.
 */
#include "home/shop/ShopOfferTemplates.h"

#include "framework/assets/AssetTemplates.h"
#include "framework/views/UiBuilder.h"
#include "home/shop/ShopOfferCardItemView.h"
#include "home/shop/ShopOfferCurrencyItemView.h"
#include "home/shop/ShopOfferPriceItemView.h"
#include "home/shop/ShopOfferPurchaseCardItemView.h"
#include "home/shop/ShopOfferPurchaseToolBoxItemView.h"
#include "home/shop/ShopOfferToolBoxItemView.h"
#include "platform/core/GameObject.h"

#include <array>
#include <string_view>

namespace vexa::game::home::shop
{
namespace
{
using vexa::platform::GameObject;

// Shared by the tile contents; the purchase contents for cards and toolboxes use 900 by 500
// instead.
constexpr vexa::platform::Vector2 ContentSize{280.0f, 260.0f};

ShopOfferCurrencyItemView& AddCurrencyContent(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, ContentSize);
    auto& type = AddText(root, "TxtType", {0.0f, 100.0f}, {260.0f, 40.0f}, 26.0f);
    auto& amount = AddText(root, "TxtAmount", {0.0f, -100.0f}, {260.0f, 40.0f}, 30.0f);
    GameObject& content = Child(root, "Content");
    Rect(content, {0.0f, 0.0f}, {140.0f, 140.0f});
    return root.AddComponent<ShopOfferCurrencyItemView>(
        ShopOfferCurrencyItemViewParts{.TxtType = type, .TxtAmount = amount, .Content = content});
}

// These objects are not used by name again; they exist for what their construction does. Each
// pairs a template name with a function that takes the root to fill.
const AssetTemplates::Registration CardRegistration{"ShopOffer_card", &ShopOfferTemplates::BuildCardContent};
const AssetTemplates::Registration CurrencyRegistration{"ShopOffer_currency",
                                                        &ShopOfferTemplates::BuildCurrencyContent};
const AssetTemplates::Registration ToolboxRegistration{"ShopOffer_toolbox",
                                                       &ShopOfferTemplates::BuildToolboxContent};
// Soft and hard currency share one builder, here and for the price tags, so the two names give the
// same tree and a change to it reaches both.
const AssetTemplates::Registration SoftIconRegistration{"ShopOffer_currency_icon_soft",
                                                        &ShopOfferTemplates::BuildCurrencyIcon};
const AssetTemplates::Registration HardIconRegistration{"ShopOffer_currency_icon_hard",
                                                        &ShopOfferTemplates::BuildCurrencyIcon};
const AssetTemplates::Registration HardPriceRegistration{"ShopOfferPrice_hard",
                                                         &ShopOfferTemplates::BuildPriceTag};
const AssetTemplates::Registration SoftPriceRegistration{"ShopOfferPrice_soft",
                                                         &ShopOfferTemplates::BuildPriceTag};
const AssetTemplates::Registration PurchaseCurrencyRegistration{
    "ShopOfferPurchase_currency", &ShopOfferTemplates::BuildPurchaseCurrencyContent};
const AssetTemplates::Registration PurchaseCardRegistration{"ShopOfferPurchase_card",
                                                            &ShopOfferTemplates::BuildPurchaseCardContent};
const AssetTemplates::Registration PurchaseToolboxRegistration{
    "ShopOfferPurchase_toolbox", &ShopOfferTemplates::BuildPurchaseToolboxContent};
}  // namespace

void ShopOfferTemplates::BuildCardContent(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, ContentSize);
    auto& rarity = AddImage(root, "ImgRarity", {0.0f, 0.0f}, ContentSize);
    auto& card = AddImage(root, "ImgCard", {0.0f, 20.0f}, {160.0f, 160.0f});
    auto& rarityText = AddText(root, "TxtRarity", {0.0f, 110.0f}, {260.0f, 36.0f}, 24.0f);
    auto& amount = AddText(root, "TxtAmount", {90.0f, 70.0f}, {80.0f, 36.0f}, 26.0f);
    // Background, bar and progress text have the same position and size and have to be moved
    // together to stay aligned.
    auto& background = AddImage(root, "ImgProgressBackground", {0.0f, -100.0f}, {240.0f, 30.0f});
    auto& bar = AddImage(root, "ImgProgressBar", {0.0f, -100.0f}, {240.0f, 30.0f});
    auto& progress = AddText(root, "TxtProgress", {0.0f, -100.0f}, {240.0f, 30.0f}, 22.0f);
    // Designated initializers have to follow the order in which the parts struct declares its
    // members, not the order of creation above.
    root.AddComponent<ShopOfferCardItemView>(ShopOfferCardItemViewParts{.TxtRarity = rarityText,
                                                                        .ImgCard = card,
                                                                        .ImgRarity = rarity,
                                                                        .TxtAmount = amount,
                                                                        .ImgProgressBackground = background,
                                                                        .ImgProgressBar = bar,
                                                                        .TxtProgress = progress});
}

void ShopOfferTemplates::BuildCurrencyContent(GameObject& root) { AddCurrencyContent(root); }

void ShopOfferTemplates::BuildPurchaseCurrencyContent(GameObject& root)
{
    // Same tree as the tile's currency content, still 280 by 260; only this flag marks it as the
    // dialog's. It is set after the view was added, so code that runs during AddComponent does not
    // see it yet.
    AddCurrencyContent(root).PurchaseContent = true;
}

void ShopOfferTemplates::BuildToolboxContent(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, ContentSize);
    auto& type = AddText(root, "TxtType", {0.0f, 100.0f}, {260.0f, 40.0f}, 26.0f);
    auto& league = AddText(root, "TxtLeague", {0.0f, -100.0f}, {260.0f, 36.0f}, 24.0f);
    // This size holds only until ShopOfferToolBoxItemView::SetData, which sets the sprite and then
    // resizes the image to it.
    auto& toolbox = AddImage(root, "ImgToolBox", {0.0f, 0.0f}, {160.0f, 160.0f});
    root.AddComponent<ShopOfferToolBoxItemView>(
        ShopOfferToolBoxItemViewParts{.TxtType = type, .TxtLeague = league, .ImgToolBox = toolbox});
}

// Lays out two columns: the card with its level, cost and progress on the left around x -250, the
// label and description on the right around x 180.
void ShopOfferTemplates::BuildPurchaseCardContent(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, {900.0f, 500.0f});
    auto& rarity = AddImage(root, "ImgRarity", {-250.0f, 0.0f}, {320.0f, 420.0f});
    auto& card = AddImage(root, "ImgCard", {-250.0f, 20.0f}, {280.0f, 280.0f});
    auto& level = AddText(root, "TxtCardLevel", {-250.0f, 180.0f}, {300.0f, 40.0f}, 26.0f);
    GameObject& costBadge = Child(root, "CostBadge");
    Rect(costBadge, {-130.0f, 180.0f}, {60.0f, 60.0f});
    // A child of the badge, so its zero position is the badge's own and the cost moves along with
    // it.
    auto& cost = AddText(costBadge, "TxtCardCost", {0.0f, 0.0f}, {60.0f, 60.0f}, 26.0f);
    auto& bar = AddImage(root, "ImgProgressBar", {-250.0f, -180.0f}, {280.0f, 30.0f});
    auto& progress = AddText(root, "TxtProgress", {-250.0f, -180.0f}, {280.0f, 30.0f}, 22.0f);
    auto& label = AddText(root, "TxtCardLabel", {180.0f, 150.0f}, {500.0f, 60.0f}, 36.0f);
    auto& description = AddText(root, "TxtCardDescription", {180.0f, -40.0f}, {500.0f, 300.0f}, 28.0f);
    root.AddComponent<ShopOfferPurchaseCardItemView>(
        ShopOfferPurchaseCardItemViewParts{.ImgRarity = rarity,
                                           .TxtCardLevel = level,
                                           .ImgCard = card,
                                           .TxtCardCost = cost,
                                           .ImgProgressBar = bar,
                                           .TxtProgress = progress,
                                           .TxtCardLabel = label,
                                           .TxtCardDescription = description});
}

// Lays out four rows, each with a label and its amount, beside the box's picture and under the
// type line.
void ShopOfferTemplates::BuildPurchaseToolboxContent(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, {900.0f, 500.0f});
    auto& icon = AddImage(root, "ImgIcon", {-250.0f, 0.0f}, {300.0f, 300.0f});
    auto& type = AddText(root, "TxtToolboxType", {0.0f, 210.0f}, {900.0f, 60.0f}, 40.0f);
    // Pointers because an array cannot hold references; the loop fills all eight before they are
    // dereferenced.
    std::array<vexa::platform::Text*, 8> rows{};
    // Label and amount alternate, so row n owns entries 2n and 2n + 1. The indexes given to the
    // parts below repeat this order, and the two have to change together.
    constexpr std::array<std::string_view, 8> Names{
        "TxtCreditsLabel",      "TxtCreditsAmount",      "TxtPowerUpsTotalLabel", "TxtPowerUpsTotalAmount",
        "TxtPowerUpsRareLabel", "TxtPowerUpsRareAmount", "TxtPowerUpsEpicLabel",  "TxtPowerUpsEpicAmount"};
    for (std::size_t row = 0; row < Names.size() / 2; ++row)
    {
        // Rows step down by 70: y is 100, 30, -40 and -110.
        const float y = 100.0f - 70.0f * static_cast<float>(row);
        rows[row * 2] = &AddText(root, Names[row * 2], {130.0f, y}, {300.0f, 60.0f}, 30.0f);
        rows[row * 2 + 1] = &AddText(root, Names[row * 2 + 1], {360.0f, y}, {160.0f, 60.0f}, 30.0f);
    }
    root.AddComponent<ShopOfferPurchaseToolBoxItemView>(
        ShopOfferPurchaseToolBoxItemViewParts{.ImgIcon = icon,
                                              .TxtToolboxType = type,
                                              .TxtCreditsLabel = *rows[0],
                                              .TxtCreditsAmount = *rows[1],
                                              .TxtPowerUpsTotalLabel = *rows[2],
                                              .TxtPowerUpsTotalAmount = *rows[3],
                                              .TxtPowerUpsRareLabel = *rows[4],
                                              .TxtPowerUpsRareAmount = *rows[5],
                                              .TxtPowerUpsEpicLabel = *rows[6],
                                              .TxtPowerUpsEpicAmount = *rows[7]});
}

// Gives the root an Image and nothing else: no children, no view and no sprite. The size matches
// the Content child of AddCurrencyContent.
void ShopOfferTemplates::BuildCurrencyIcon(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, {140.0f, 140.0f});
    root.AddComponent<vexa::platform::Image>();
}

void ShopOfferTemplates::BuildPriceTag(GameObject& root)
{
    Rect(root, {0.0f, 0.0f}, {200.0f, 50.0f});
    // Icon and price lie side by side: measured from their centres, the icon spans -90 to -50 and
    // the text -50 to 90.
    auto& icon = AddImage(root, "ImgPriceIcon", {-70.0f, 0.0f}, {40.0f, 40.0f});
    auto& price = AddText(root, "TxtPrice", {20.0f, 0.0f}, {140.0f, 50.0f}, 28.0f);
    root.AddComponent<ShopOfferPriceItemView>(
        ShopOfferPriceItemViewParts{.ImgPriceIcon = icon, .TxtPrice = price});
}

}  // namespace vexa::game::home::shop
