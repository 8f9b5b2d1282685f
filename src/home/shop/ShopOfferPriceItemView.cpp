/*
 * Writes the price held in Item: 0 becomes the translated free label, any other number is
 * formatted as digits.
 */
#include "home/shop/ShopOfferPriceItemView.h"

#include "framework/localisation/Translator.h"

namespace vexa::game::home::shop
{

void ShopOfferPriceItemView::UpdateLocalization()
{
    Parts().TxtPrice->SetText(Item == 0 ? Translator::GetTranslation("label_shop_offer_free")
                                        : Translator::Format("{0:n0}", Item));
}

}  // namespace vexa::game::home::shop
