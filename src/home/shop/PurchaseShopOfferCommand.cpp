/*
 * Supplies the two values in which a regular offer differs for VerifyPurchaseCommand, the Premium
 * offer type and the API path, and ties the command to the shell's PurchaseShopOfferSignal.
 */
#include "home/shop/PurchaseShopOfferCommand.h"

#include "data/api/ApiCalls.h"
#include "home/shell/HomeEnums.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

shell::ShopOfferType PurchaseShopOfferCommand::OfferType() const { return shell::ShopOfferType::Premium; }

std::string_view PurchaseShopOfferCommand::Path() const { return ApiCalls::PurchaseShopOffer; }

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::PurchaseShopOfferSignal, shop::PurchaseShopOfferCommand>();
}
