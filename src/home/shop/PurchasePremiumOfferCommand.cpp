/*
 * Refuses or starts the store purchase of a real-money product. Execute() tests the server's shop
 * switches first and the device's billing second; at the first failure it shows a dialog and
 * stops, with no indicator share taken and IsPurchasing untouched. When both pass, it takes the
 * share, raises IsPurchasing and then calls the store.
 */
#include "home/shop/PurchasePremiumOfferCommand.h"

#include "data/ApplicationState.h"
#include "data/MainValueObjects.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/InAppPurchaseController.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void PurchasePremiumOfferCommand::Execute()
{
    const auto server = RowOf<ZentravoxEntity>(AccountModel);
    // A missing server row counts as a closed shop, and the general switch does not suffice
    // without the Android one.
    if (server == nullptr || !server->shop_active || !server->shop_active_android)
    {
        ShowRefusal("label_shop_deactived", "text_shop_deactivated");
        return;
    }
    if (!StoreBilling || !StoreBilling->CanMakePayments())
    {
        ShowRefusal("label_purchases_disabled", "text_purchases_disabled");
        return;
    }
    NLog::LogFormat("Buying product {0} in the store", (*BillingProduct).Id);
    if (auto* controller = shop::InAppPurchaseController::Of(InAppPurchaseController.Get()))
        controller->HoldIndicatorForStorePurchase();
    // Raised before Purchase(), because the store's screen can pause the app as soon as that call
    // is made.
    ApplicationState::IsPurchasing = true;
    StoreBilling->Purchase((*BillingProduct).Id);
}

void PurchasePremiumOfferCommand::ShowRefusal(const std::string& title, const std::string& message)
{
    // Without a dialog manager the purchase is still refused, but silently.
    if (!DialogManager) return;
    ConfirmationDialogVo dialog;
    dialog.Title = Translator::GetTranslation(title);
    dialog.Message = Translator::GetTranslation(message);
    dialog.PositiveButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_ok"));
    DialogManager->Show({.SceneId = Scenes::ConfirmationDialog, .Data = std::move(dialog)});
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::PurchasePremiumOfferSignal, shop::PurchasePremiumOfferCommand>();
}
