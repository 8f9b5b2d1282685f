/*
 * Builds four offer dialogs in code and registers their builders with the scene manager. Each
 * builder takes a shared dialog frame, adds images, texts and buttons under its content object,
 * and finally adds one view component to the frame's root that receives those parts. The builders
 * lay out widgets and write no offer data. They keep no state between calls; the button colour is
 * the one value they share.
 */
#include "home/shop/ShopOfferDialogScenes.h"

#include "app/modals/ModalScenes.h"
#include "framework/Scenes.h"
#include "framework/views/UiBuilder.h"
#include "home/shop/BoosterShopOfferInfoDialog.h"
#include "home/shop/BoosterShopOfferPurchaseDialogView.h"
#include "home/shop/DailyShopOfferPurchaseDialogView.h"
#include "home/shop/ShopTiles.h"
#include "home/shop/SpecialOfferInfoDialogView.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Color.h"

#include <string>

namespace vexa::game::home::shop
{
namespace
{
// Used for the main button of all four dialogs, so a change here recolours the info dialogs as
// well as the purchase dialogs.
const vexa::platform::Color OfferDialogButtonColor{0.95f, 0.6f, 0.1f, 1.0f};
}  // namespace

// The icon and the five texts have the same names, positions and sizes as in
// BuildBoosterShopOfferInfoDialog. The two layouts are separate code, so a shift made in one must
// be repeated in the other to keep them aligned.
void ShopOfferDialogScenes::BuildBoosterShopOfferPurchaseDialog(vexa::platform::Scene& scene)
{
    const auto frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 900.0f});
    auto& icon = AddImage(frame.Content, "ImgIcon", {-300.0f, 200.0f}, {200.0f, 200.0f});
    auto& first = AddText(frame.Content, "TxtInfoFirst", {100.0f, 250.0f}, {600.0f, 60.0f}, 40.0f);
    auto& second = AddText(frame.Content, "TxtInfoSecond", {100.0f, 170.0f}, {600.0f, 60.0f}, 32.0f);
    auto& info = AddText(frame.Content, "TxtBoosterInfo", {0.0f, 0.0f}, {900.0f, 200.0f}, 30.0f);
    auto& timeLabel =
        AddText(frame.Content, "TxtBoosterTimeLabel", {-150.0f, -150.0f}, {300.0f, 50.0f}, 30.0f);
    auto& time = AddText(frame.Content, "TxtBoosterTime", {150.0f, -150.0f}, {300.0f, 50.0f}, 30.0f);
    const LabelledButton purchase = AddLabelledButton(frame.Content, "BtnPurchase", {0.0f, -330.0f},
                                                      {500.0f, 120.0f}, OfferDialogButtonColor);
    // The price holder is a child of the button, not of the frame's content, so whatever is put in
    // it moves and hides together with the button. At 300 by 60 it is smaller than the 500 by 120
    // button.
    vexa::platform::GameObject& price = Child(purchase.Button.GetGameObject(), "RectContentOfferPrice");
    Rect(price, {0.0f, 0.0f}, {300.0f, 60.0f});
    // Added last because its parts refer to the objects created above. The view sits on the
    // frame's root while the widgets sit under its content.
    frame.Root.AddComponent<BoosterShopOfferPurchaseDialogView>(
        BoosterShopOfferPurchaseDialogViewParts{.RectContentOfferPrice = price,
                                                .ImgIcon = icon,
                                                .TxtInfoFirst = first,
                                                .TxtInfoSecond = second,
                                                .TxtBoosterInfo = info,
                                                .TxtBoosterTimeLabel = timeLabel,
                                                .TxtBoosterTime = time,
                                                .BtnPurchase = purchase.Button});
}

// Holds no texts or images of its own besides the button: the view gets two empty holders, one for
// the offer's content and one for its price, since a daily offer can be of different kinds.
void ShopOfferDialogScenes::BuildDailyShopOfferPurchaseDialog(vexa::platform::Scene& scene)
{
    const auto frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 900.0f});
    vexa::platform::GameObject& info = Child(frame.Content, "RectContentInfo");
    // The area is 900 by 500 inside a 1000 by 900 frame, and the button has its own place at -330.
    // Content larger than this area can reach over the button.
    Rect(info, {0.0f, 80.0f}, {900.0f, 500.0f});
    const LabelledButton purchase = AddLabelledButton(frame.Content, "BtnPurchase", {0.0f, -330.0f},
                                                      {500.0f, 120.0f}, OfferDialogButtonColor);
    // Same name, parent and size as the price holder of the booster purchase dialog, so price
    // content sized for one also fits the other.
    vexa::platform::GameObject& price = Child(purchase.Button.GetGameObject(), "RectContentOfferPrice");
    Rect(price, {0.0f, 0.0f}, {300.0f, 60.0f});
    frame.Root.AddComponent<DailyShopOfferPurchaseDialogView>(DailyShopOfferPurchaseDialogViewParts{
        .RectContentInfo = info, .RectContentOfferPrice = price, .BtnPurchase = purchase.Button});
}

// Differs from the booster purchase dialog in its button: there is no price holder, and the
// button's label is handed to the view as TxtButton beside the button itself.
void ShopOfferDialogScenes::BuildBoosterShopOfferInfoDialog(vexa::platform::Scene& scene)
{
    const auto frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 900.0f});
    auto& icon = AddImage(frame.Content, "ImgIcon", {-300.0f, 200.0f}, {200.0f, 200.0f});
    auto& first = AddText(frame.Content, "TxtInfoFirst", {100.0f, 250.0f}, {600.0f, 60.0f}, 40.0f);
    auto& second = AddText(frame.Content, "TxtInfoSecond", {100.0f, 170.0f}, {600.0f, 60.0f}, 32.0f);
    auto& info = AddText(frame.Content, "TxtBoosterInfo", {0.0f, 0.0f}, {900.0f, 200.0f}, 30.0f);
    auto& timeLabel =
        AddText(frame.Content, "TxtBoosterTimeLabel", {-150.0f, -150.0f}, {300.0f, 50.0f}, 30.0f);
    auto& time = AddText(frame.Content, "TxtBoosterTime", {150.0f, -150.0f}, {300.0f, 50.0f}, 30.0f);
    // At 400 wide this button is narrower than the 500 of the other three dialogs, but it keeps
    // the -330 offset of the purchase dialogs.
    const LabelledButton ok =
        AddLabelledButton(frame.Content, "BtnOk", {0.0f, -330.0f}, {400.0f, 120.0f}, OfferDialogButtonColor);
    frame.Root.AddComponent<BoosterShopOfferInfoDialog>(
        BoosterShopOfferInfoDialogParts{.ImgIcon = icon,
                                        .TxtInfoFirst = first,
                                        .TxtInfoSecond = second,
                                        .TxtBoosterInfo = info,
                                        .TxtBoosterTimeLabel = timeLabel,
                                        .TxtBoosterTime = time,
                                        .TxtButton = ok.Label,
                                        .BtnOk = ok.Button});
}

// This frame is 1100 high where the others are 900, which makes room for three item rows between
// the title line and the timer.
void ShopOfferDialogScenes::BuildSpecialOfferInfoDialog(vexa::platform::Scene& scene)
{
    const auto frame = modals::ModalScenes::BuildDialogFrame(scene, {1000.0f, 1100.0f});
    auto& title = AddText(frame.Content, "OfferTitle", {-150.0f, 400.0f}, {600.0f, 70.0f}, 40.0f);
    auto& value = AddText(frame.Content, "TxtValue", {330.0f, 400.0f}, {300.0f, 70.0f}, 40.0f);
    // The rows are 130 apart: 260, 130 and 0. There are exactly three, matching the view's three
    // ConsumableItem parts, so another row needs a new part in the view as well as a line here.
    ConsumableItem& row0 = ShopTiles::BuildConsumableItem(frame.Content, {0.0f, 260.0f});
    ConsumableItem& row1 = ShopTiles::BuildConsumableItem(frame.Content, {0.0f, 130.0f});
    ConsumableItem& row2 = ShopTiles::BuildConsumableItem(frame.Content, {0.0f, 0.0f});
    // Both currency images share one position, which is also that of the third row, so they would
    // overlap each other and that row if they were shown as built.
    auto& antimatter = AddImage(frame.Content, "SpAntimatter", {0.0f, 0.0f}, {40.0f, 40.0f});
    auto& credits = AddImage(frame.Content, "SpCredits", {0.0f, 0.0f}, {40.0f, 40.0f});
    // Only the game objects are switched off; the images still exist and are handed to the view as
    // parts.
    antimatter.GetGameObject().SetActive(false);
    credits.GetGameObject().SetActive(false);
    auto& timer =
        AddText(frame.Content, "TxtSpecialOffersTimerInfo", {0.0f, -200.0f}, {900.0f, 60.0f}, 32.0f);
    const LabelledButton shop = AddLabelledButton(frame.Content, "BtnPurchase", {0.0f, -400.0f},
                                                  {500.0f, 120.0f}, OfferDialogButtonColor);
    // Designated initialisers must follow the order in which the struct declares its members,
    // which is why TxtValue comes after the rows here although it was created before them.
    frame.Root.AddComponent<SpecialOfferInfoDialogView>(
        SpecialOfferInfoDialogViewParts{.OfferTitle = title,
                                        .ConsumableItem0 = row0,
                                        .ConsumableItem1 = row1,
                                        .ConsumableItem2 = row2,
                                        .TxtValue = value,
                                        .SpAntimatter = antimatter,
                                        .SpCredits = credits,
                                        .TxtSpecialOffersTimerInfo = timer,
                                        .TxtBtnLabel = shop.Label,
                                        .BtnPurchase = shop.Button});
}

// Passes each builder as a function pointer, so nothing is built by this method itself. The id and
// the name come from the same Scenes constant; a new dialog needs its constant, its builder and an
// entry here, and a mismatched pair would open the wrong content under an id.
void ShopOfferDialogScenes::Register(vexa::platform::SceneManager& scenes)
{
    scenes.RegisterScene(Scenes::BoosterShopOfferInfoDialog,
                         std::string(Scenes::NameOf(Scenes::BoosterShopOfferInfoDialog)),
                         &ShopOfferDialogScenes::BuildBoosterShopOfferInfoDialog);
    scenes.RegisterScene(Scenes::DailyShopOfferPurchaseDialog,
                         std::string(Scenes::NameOf(Scenes::DailyShopOfferPurchaseDialog)),
                         &ShopOfferDialogScenes::BuildDailyShopOfferPurchaseDialog);
    scenes.RegisterScene(Scenes::BoosterShopOfferPurchaseDialog,
                         std::string(Scenes::NameOf(Scenes::BoosterShopOfferPurchaseDialog)),
                         &ShopOfferDialogScenes::BuildBoosterShopOfferPurchaseDialog);
    scenes.RegisterScene(Scenes::SpecialOfferInfoDialog,
                         std::string(Scenes::NameOf(Scenes::SpecialOfferInfoDialog)),
                         &ShopOfferDialogScenes::BuildSpecialOfferInfoDialog);
}

}  // namespace vexa::game::home::shop
