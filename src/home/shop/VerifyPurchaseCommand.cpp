/*
 * Sends a shop purchase to the server and settles its store transaction, if it has one, by the
 * answer. Execute checks the payload, builds the parameters and calls the path the subclass names.
 * OnCompleted and OnFailed read the same payload again; for a store purchase they decide whether
 * the store is told that the receipt is handled, and report the outcome to the controller. Both
 * end in the base class.
 */
#include "home/shop/VerifyPurchaseCommand.h"

#include "data/MainValueObjects.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ShopRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeValueObjects.h"
#include "home/shop/InAppPurchaseController.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace vexa::game::home::shop
{

std::string VerifyPurchaseCommand::InvariantPrice(const vexa::platform::StoreProduct& product)
{
    // NaN and infinity count as no price, so neither reaches the server as text.
    if (!product.Price || !std::isfinite(*product.Price)) return {};
    // fmt writes the shortest form that reads back the same, with a point whatever the locale.
    return fmt::format("{}", *product.Price);
}

bool VerifyPurchaseCommand::HasTransaction() const
{
    const auto& vo = *ShopOfferVo;
    return vo != nullptr && vo->Transaction.has_value();
}

void VerifyPurchaseCommand::Execute()
{
    const std::shared_ptr<shell::PurchaseShopOfferVo>& vo = *ShopOfferVo;
    if (vo == nullptr || vo->ShopOffer == nullptr)
    {
        NLog::LogErrorFormat("{0}: a purchase without an offer is not sent", std::string(ClassName()));
        return;
    }
    const bool special = OfferType() == shell::ShopOfferType::Special;
    // Stopped before the call, so neither OnCompleted nor OnFailed follows from here.
    if (special && !vo->Transaction)
    {
        NLog::LogErrorFormat("The special offer {0} is bought only through the store: nothing is sent",
                             vo->ShopOffer->id);
        return;
    }
    CallParameters parameters = CallParameters::object();
    // A special offer goes out without an id; its parameters are the receipt, the price and the
    // currency.
    if (!special) parameters[std::string(EntityParamKeys::ShopOfferId)] = vo->ShopOffer->id;
    if (vo->Transaction)
    {
        // Every store transaction is verified on its own, also while another one waits.
        IsExclusive = false;
        // Without a product the price and currency come from a default StoreProduct, and the
        // receipt is still sent.
        const vexa::platform::StoreProduct product = vo->Product.value_or(vexa::platform::StoreProduct{});
        // The order matters: the signature comes first, the purchase data second.
        parameters[std::string(EntityParamKeys::Data)] = CallParameters::array(
            {vo->Transaction->Receipt.Signature, vo->Transaction->Receipt.PurchaseData});
        parameters[std::string(EntityParamKeys::Price)] = InvariantPrice(product);
        parameters[std::string(EntityParamKeys::Currency)] = product.PriceCurrencyCode;
        NLog::LogFormat("Verifying transaction {0} of product {1}", vo->Transaction->TransactionId,
                        vo->Transaction->ProductId);
    }
    Call(Path(), parameters);
}

void VerifyPurchaseCommand::OnCompleted(const EntityList& entities)
{
    const std::shared_ptr<shell::PurchaseShopOfferVo>& vo = *ShopOfferVo;
    // An offer that brings a toolbox plays no sound here.
    if (vo->ShopOffer->toolbox_type == "none" && SoundManager) SoundManager->PlayEffect(PurchaseSound);
    if (vo->Transaction)
    {
        NLog::LogFormat("Transaction {0} of product {1} was accepted", vo->Transaction->TransactionId,
                        vo->Transaction->ProductId);
        if (StoreBilling) StoreBilling->MarkReceiptVerified(vo->Transaction->TransactionId);
        // Only accepted purchases are tracked, and only when the product is known; a missing
        // product does not stop the settling.
        if (TrackingService && vo->Product) TrackingService->TrackPurchase(*vo->Product, *vo->Transaction);
        EndVerification(true);
    }
    RemoteCommand::OnCompleted(entities);
}

void VerifyPurchaseCommand::OnFailed(const EntityList* entities)
{
    const std::shared_ptr<shell::PurchaseShopOfferVo>& vo = *ShopOfferVo;
    if (vo->Transaction)
    {
        // A failure may come without entities; it then counts as unverified and the transaction
        // stays open.
        if (entities != nullptr && entities->GetElement<PreconditionExceptionEntity>() != nullptr)
        {
            // Refused for good: the store is told so, or it would offer the transaction again and again.
            NLog::LogFormat("Transaction {0} of product {1} was refused; it is closed",
                            vo->Transaction->TransactionId, vo->Transaction->ProductId);
            // The same call as after acceptance: it means handled, not paid. Likewise the true
            // passed on below says that no retry is needed.
            if (StoreBilling) StoreBilling->MarkReceiptVerified(vo->Transaction->TransactionId);
            EndVerification(true);
        }
        else
        {
            NLog::LogWarningFormat("Transaction {0} of product {1} could not be verified; it stays open",
                                   vo->Transaction->TransactionId, vo->Transaction->ProductId);
            ShowPendingNotice();
            // Sent only while the transaction stays open; a refusal for good does not raise this
            // signal.
            if (PurchaseFailedSignal) PurchaseFailedSignal->Dispatch(OfferType(), vo);
            EndVerification(false);
        }
    }
    RemoteCommand::OnFailed(entities);
}

// This method and EndVerification read the transaction unchecked, so they may be called only for a
// store purchase.
void VerifyPurchaseCommand::ShowPendingNotice()
{
    auto* controller = shop::InAppPurchaseController::Of(InAppPurchaseController.Get());
    // The controller decides by transaction id whether the notice is still due; without a
    // controller it is shown at each failure.
    if (controller != nullptr && !controller->TakePendingNotice((*ShopOfferVo)->Transaction->TransactionId))
        return;
    if (!DialogManager) return;
    ConfirmationDialogVo dialog;
    dialog.Title = Translator::GetTranslation("label_purchase_pending");
    dialog.Message = Translator::GetTranslation("text_purchase_pending");
    dialog.PositiveButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_got_it"));
    DialogManager->Show({.SceneId = Scenes::ConfirmationDialog, .Data = std::move(dialog)});
}

void VerifyPurchaseCommand::EndVerification(bool settled)
{
    if (auto* controller = shop::InAppPurchaseController::Of(InAppPurchaseController.Get()))
        controller->OnVerificationEnded((*ShopOfferVo)->Transaction->TransactionId, settled);
}

}  // namespace vexa::game::home::shop
