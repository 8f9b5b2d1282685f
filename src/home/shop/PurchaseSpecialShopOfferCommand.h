#pragma once

#include "home/shop/VerifyPurchaseCommand.h"

namespace vexa::game::home::shop
{

// The special offer's store purchase, verified by the server.
class PurchaseSpecialShopOfferCommand : public VerifyPurchaseCommand
{
protected:
    shell::ShopOfferType OfferType() const override;
    std::string_view Path() const override;
};

}  // namespace vexa::game::home::shop
