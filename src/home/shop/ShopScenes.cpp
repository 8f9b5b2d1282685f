/*
 * Builds the shop's dialogs in code and registers them, with the shop screen, under their scene
 * ids. Each builder follows the same path: BuildDialogFrame gives a root and a content object, the
 * texts, images and buttons go under the content, and the dialog component goes on the root last
 * with references to them. Both toolbox dialogs take their rows from AddToolboxContent and differ
 * in the button and the component. Register hands over function pointers and calls none of the
 * dialog builders itself.
 */
#include "home/shop/ShopScenes.h"

#include "app/modals/ModalScenes.h"
#include "framework/Scenes.h"
#include "framework/views/UiBuilder.h"
#include "home/shop/BuyWithAntimatterConfirmationDialog.h"
#include "home/shop/CreditOfferPurchaseDialog.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "home/shop/InsufficientCreditsDialog.h"
#include "home/shop/ShopOfferDialogScenes.h"
#include "home/shop/ShopScreenScene.h"
#include "home/shop/ToolboxContentInfoDialog.h"
#include "home/shop/ToolboxOfferPurchaseDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>
#include <string_view>

namespace vexa::game::home::shop
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Vector2;
using Frame = modals::ModalScenes::DialogFrame;

const vexa::platform::Color ButtonColor{0.95f, 0.6f, 0.1f, 1.0f};

// Keeps the colour and the last argument the same for all buttons of these dialogs. The result
// carries the button and its label, which the dialogs take as separate parts.
LabelledButton AddButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    return AddLabelledButton(parent, name, position, size, ButtonColor, 40.0f);
}

// The toolbox dialogs' content: a label and a figure per row, beside the box's picture.
struct ContentRows
{
    vexa::platform::Image& Icon;
    vexa::platform::Text& Name;
    // Row by row, the label at the even index and the figure at the odd one: Texts[4] is the rare
    // label, Texts[5] its amount.
    std::array<vexa::platform::Text*, 10> Texts;
};

// Adds the picture, the name and five rows to the content and leaves the button to the caller,
// since that is where the two dialogs differ.
ContentRows AddToolboxContent(GameObject& content)
{
    auto& icon = AddImage(content, "ImgIcon", {-250.0f, 120.0f}, {300.0f, 300.0f});
    auto& name = AddText(content, "TxtName", {0.0f, 330.0f}, {900.0f, 80.0f}, 44.0f);
    // The order is a contract with both toolbox builders, which pick the texts by number. A name
    // moved here without its index there would put a figure under the wrong part, and still
    // compile.
    constexpr std::array<std::string_view, 10> Names{
        "TxtCreditsLabel", "TxtCreditsAmount", "TxtCardsLabel", "TxtTotalAmount",    "TxtRareLabel",
        "TxtRareAmount",   "TxtEpicLabel",     "TxtEpicAmount", "TxtLegendaryLabel", "TxtLegendaryAmount"};
    std::array<vexa::platform::Text*, 10> texts{};
    for (std::size_t row = 0; row < Names.size() / 2; ++row)
    {
        // Rows step down by 70 from 240, so the fifth lies at -40, well above the buttons at -330.
        const float y = 240.0f - 70.0f * static_cast<float>(row);
        texts[row * 2] = &AddText(content, Names[row * 2], {130.0f, y}, {300.0f, 60.0f}, 32.0f);
        texts[row * 2 + 1] = &AddText(content, Names[row * 2 + 1], {360.0f, y}, {160.0f, 60.0f}, 32.0f);
    }
    return {icon, name, texts};
}
}  // namespace

void ShopScenes::BuildBuyWithAntimatterConfirmationDialog(vexa::platform::Scene& scene)
{
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 700.0f});
    auto& info = AddText(frame.Content, "TxtInfo", {0.0f, 40.0f}, {900.0f, 360.0f}, 36.0f);
    // The centres are 448 apart and each button is 400 wide, which leaves 48 between cancel on the
    // left and confirm on the right.
    const LabelledButton cancel = AddButton(frame.Content, "BtnCancel", {-224.0f, -250.0f}, {400.0f, 120.0f});
    const LabelledButton confirm =
        AddButton(frame.Content, "BtnConfirm", {224.0f, -250.0f}, {400.0f, 120.0f});
    // Added after the children, because the parts refer to them, and to the frame's root rather
    // than its content.
    frame.Root.AddComponent<BuyWithAntimatterConfirmationDialog>(
        BuyWithAntimatterConfirmationDialogParts{.TxtInfo = info,
                                                 .BtnConfirm = confirm.Button,
                                                 .LabelBtnConfirm = confirm.Label,
                                                 .BtnCancel = cancel.Button,
                                                 .LabelBtnCancel = cancel.Label});
}

void ShopScenes::BuildInsufficientAntimatterDialog(vexa::platform::Scene& scene)
{
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 700.0f});
    auto& info = AddText(frame.Content, "TxtInfo", {0.0f, 80.0f}, {900.0f, 300.0f}, 36.0f);
    // Placed at the same spot as the shop button, so the two would overlap if shown together. Both
    // are created here, and the choice between them is left to the dialog, which gets them as
    // separate parts.
    auto& deactivated =
        AddText(frame.Content, "TxtShopDeactivated", {0.0f, -250.0f}, {800.0f, 120.0f}, 36.0f);
    const LabelledButton shop = AddButton(frame.Content, "BtnShop", {0.0f, -250.0f}, {600.0f, 120.0f});
    frame.Root.AddComponent<InsufficientAntimatterDialog>(
        InsufficientAntimatterDialogParts{.TxtInfo = info,
                                          .TxtShopDeactivated = deactivated,
                                          .BtnShop = shop.Button,
                                          .LabelBtnShop = shop.Label});
}

void ShopScenes::BuildInsufficientCreditsDialog(vexa::platform::Scene& scene)
{
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 700.0f});
    auto& info = AddText(frame.Content, "TxtInfo", {0.0f, 80.0f}, {900.0f, 300.0f}, 36.0f);
    const LabelledButton compensate =
        AddButton(frame.Content, "BtnCompensate", {0.0f, -250.0f}, {600.0f, 120.0f});
    // The button's own label serves as the cost text, so there is no separate price field to lay
    // out.
    frame.Root.AddComponent<InsufficientCreditsDialog>(InsufficientCreditsDialogParts{
        .TxtInfo = info, .TxtCompensateCost = compensate.Label, .BtnCompensate = compensate.Button});
}

void ShopScenes::BuildCreditOfferPurchaseDialog(vexa::platform::Scene& scene)
{
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 800.0f});
    auto& icon = AddImage(frame.Content, "ImgIcon", {0.0f, 150.0f}, {300.0f, 300.0f});
    auto& name = AddText(frame.Content, "TxtName", {0.0f, 330.0f}, {900.0f, 80.0f}, 44.0f);
    // Measured from their centres, the label ends at x 30 and the amount starts there, so widening
    // one means moving the other.
    auto& creditsLabel = AddText(frame.Content, "TxtCreditsLabel", {-120.0f, -60.0f}, {300.0f, 60.0f}, 36.0f);
    auto& amount = AddText(frame.Content, "TxtAmount", {150.0f, -60.0f}, {240.0f, 60.0f}, 36.0f);
    const LabelledButton purchase =
        AddButton(frame.Content, "BtnPurchase", {0.0f, -280.0f}, {500.0f, 120.0f});
    frame.Root.AddComponent<CreditOfferPurchaseDialog>(
        CreditOfferPurchaseDialogParts{.ImgIcon = icon,
                                       .TxtName = name,
                                       .TxtAmount = amount,
                                       .TxtPrice = purchase.Label,
                                       .BtnPurchase = purchase.Button,
                                       .TxtCreditsLabel = creditsLabel});
}

void ShopScenes::BuildToolboxOfferPurchaseDialog(vexa::platform::Scene& scene)
{
    // 900 high, against 700 and 800 for the dialogs above, which leaves room for five rows and a
    // button at y -330.
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 900.0f});
    const ContentRows rows = AddToolboxContent(frame.Content);
    const LabelledButton purchase =
        AddButton(frame.Content, "BtnPurchase", {0.0f, -330.0f}, {500.0f, 120.0f});
    // t[2n] and t[2n + 1] are row n in the order of Names in AddToolboxContent, up to t[9] for the
    // legendary amount.
    const auto& t = rows.Texts;
    frame.Root.AddComponent<ToolboxOfferPurchaseDialog>(
        ToolboxOfferPurchaseDialogParts{.ImgIcon = rows.Icon,
                                        .TxtName = rows.Name,
                                        .TxtCreditsLabel = *t[0],
                                        .TxtCreditsAmount = *t[1],
                                        .TxtCardsLabel = *t[2],
                                        .TxtTotalAmount = *t[3],
                                        .TxtRareLabel = *t[4],
                                        .TxtRareAmount = *t[5],
                                        .TxtEpicLabel = *t[6],
                                        .TxtEpicAmount = *t[7],
                                        .TxtLegendaryLabel = *t[8],
                                        .TxtLegendaryAmount = *t[9],
                                        .TxtPrice = purchase.Label,
                                        .BtnPurchase = purchase.Button});
}

// Same content as the toolbox purchase dialog, but the button is a plain ok button and its label
// is not a price.
void ShopScenes::BuildToolboxContentInfoDialog(vexa::platform::Scene& scene)
{
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 900.0f});
    const ContentRows rows = AddToolboxContent(frame.Content);
    const LabelledButton ok = AddButton(frame.Content, "BtnOk", {0.0f, -330.0f}, {400.0f, 120.0f});
    const auto& t = rows.Texts;
    frame.Root.AddComponent<ToolboxContentInfoDialog>(
        ToolboxContentInfoDialogParts{.ImgIcon = rows.Icon,
                                      .TxtName = rows.Name,
                                      .TxtCreditsLabel = *t[0],
                                      .TxtCreditsAmount = *t[1],
                                      .TxtCardsLabel = *t[2],
                                      .TxtTotalAmount = *t[3],
                                      .TxtRareLabel = *t[4],
                                      .TxtRareAmount = *t[5],
                                      .TxtEpicLabel = *t[6],
                                      .TxtEpicAmount = *t[7],
                                      .TxtLegendaryLabel = *t[8],
                                      .TxtLegendaryAmount = *t[9],
                                      .TxtButtonLabel = ok.Label,
                                      .BtnOk = ok.Button});
}

void ShopScenes::Register(vexa::platform::SceneManager& scenes)
{
    // Id and name come from the same constant at each call, so they cannot drift apart; the result
    // of NameOf is turned into a string for the registration.
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    // Pairs id, name and builder. The dialog builders share one signature, so the compiler would
    // accept the wrong one; check the pairing when adding a scene.
    scenes.RegisterScene(Scenes::BuyWithAntimatterConfirmationDialog,
                         name(Scenes::BuyWithAntimatterConfirmationDialog),
                         &ShopScenes::BuildBuyWithAntimatterConfirmationDialog);
    scenes.RegisterScene(Scenes::InsufficientAntimatterDialog, name(Scenes::InsufficientAntimatterDialog),
                         &ShopScenes::BuildInsufficientAntimatterDialog);
    scenes.RegisterScene(Scenes::InsufficientCreditsDialog, name(Scenes::InsufficientCreditsDialog),
                         &ShopScenes::BuildInsufficientCreditsDialog);
    scenes.RegisterScene(Scenes::CreditOfferPurchaseDialog, name(Scenes::CreditOfferPurchaseDialog),
                         &ShopScenes::BuildCreditOfferPurchaseDialog);
    scenes.RegisterScene(Scenes::ToolboxContentInfoDialog, name(Scenes::ToolboxContentInfoDialog),
                         &ShopScenes::BuildToolboxContentInfoDialog);
    scenes.RegisterScene(Scenes::ToolboxOfferPurchaseDialog, name(Scenes::ToolboxOfferPurchaseDialog),
                         &ShopScenes::BuildToolboxOfferPurchaseDialog);
    // Adds the scenes of the header's list that are not registered here: 20, 30, 42 and 53.
    ShopOfferDialogScenes::Register(scenes);
    // Over the shell's empty screen.
    scenes.RegisterScene(Scenes::ShopScreen, name(Scenes::ShopScreen), &ShopScreenScene::Build);
}

}  // namespace vexa::game::home::shop
