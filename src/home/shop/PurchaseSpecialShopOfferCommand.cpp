/*
 * Supplies the Special offer type and its own API path to VerifyPurchaseCommand, which this
 * command shares with the regular offer, and ties the command to the shell's
 * PurchaseSpecialShopOfferSignal.
 */
#include "home/shop/PurchaseSpecialShopOfferCommand.h"

#include "data/api/ApiCalls.h"
#include "home/shell/HomeEnums.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

shell::ShopOfferType PurchaseSpecialShopOfferCommand::OfferType() const
{
    return shell::ShopOfferType::Special;
}

std::string_view PurchaseSpecialShopOfferCommand::Path() const { return ApiCalls::PurchaseSpecialShopOffer; }

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::PurchaseSpecialShopOfferSignal, shop::PurchaseSpecialShopOfferCommand>();
}
