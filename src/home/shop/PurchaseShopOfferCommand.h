#pragma once

#include "home/shop/VerifyPurchaseCommand.h"

namespace vexa::game::home::shop
{

// A regular offer: bought with antimatter, or the verification of its store purchase.
class PurchaseShopOfferCommand : public VerifyPurchaseCommand
{
protected:
    shell::ShopOfferType OfferType() const override;
    std::string_view Path() const override;
};

}  // namespace vexa::game::home::shop
