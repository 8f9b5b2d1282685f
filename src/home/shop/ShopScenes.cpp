#include "home/shop/ShopScenes.h"

#include "app/modals/ModalScenes.h"
#include "framework/Scenes.h"
#include "framework/views/UiBuilder.h"
#include "home/shop/BuyWithAntimatterConfirmationDialog.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "home/shop/InsufficientCreditsDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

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

LabelledButton AddButton(GameObject& parent, std::string_view name, Vector2 position, Vector2 size)
{
    return AddLabelledButton(parent, name, position, size, ButtonColor, 40.0f);
}
}  // namespace

void ShopScenes::BuildBuyWithAntimatterConfirmationDialog(vexa::platform::Scene& scene)
{
    const Frame frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 700.0f});
    auto& info = AddText(frame.Content, "TxtInfo", {0.0f, 40.0f}, {900.0f, 360.0f}, 36.0f);
    const LabelledButton cancel = AddButton(frame.Content, "BtnCancel", {-224.0f, -250.0f}, {400.0f, 120.0f});
    const LabelledButton confirm =
        AddButton(frame.Content, "BtnConfirm", {224.0f, -250.0f}, {400.0f, 120.0f});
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
    frame.Root.AddComponent<InsufficientCreditsDialog>(InsufficientCreditsDialogParts{
        .TxtInfo = info, .TxtCompensateCost = compensate.Label, .BtnCompensate = compensate.Button});
}

void ShopScenes::Register(vexa::platform::SceneManager& scenes)
{
    const auto name = [](std::int32_t id) { return std::string(Scenes::NameOf(id)); };
    scenes.RegisterScene(Scenes::BuyWithAntimatterConfirmationDialog,
                         name(Scenes::BuyWithAntimatterConfirmationDialog),
                         &ShopScenes::BuildBuyWithAntimatterConfirmationDialog);
    scenes.RegisterScene(Scenes::InsufficientAntimatterDialog, name(Scenes::InsufficientAntimatterDialog),
                         &ShopScenes::BuildInsufficientAntimatterDialog);
    scenes.RegisterScene(Scenes::InsufficientCreditsDialog, name(Scenes::InsufficientCreditsDialog),
                         &ShopScenes::BuildInsufficientCreditsDialog);
}

}  // namespace vexa::game::home::shop
