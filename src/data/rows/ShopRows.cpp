/*
 * Ties the members of the shop, offer slot and boost rows to the server row members of the same
 * names. The rows with an expiry stamp also turn that text into ExpiresDateTime in AfterRead,
 * which runs after the members have been filled.
 */
#include "data/rows/ShopRows.h"

namespace vexa::game
{

// The offer members, listed once for the offer and the special offer.
#define VEXA_SHOP_OFFER_FIELDS \
    VEXA_FIELD(hard)           \
    VEXA_FIELD(name)           \
    VEXA_FIELD(package_id)     \
    VEXA_FIELD(price_hard)     \
    VEXA_FIELD(price_hard_by_league) VEXA_FIELD(soft) VEXA_FIELD(toolbox_type) VEXA_FIELD(toolbox_level)
// The shared list is expanded inside each class, so a member added to it must exist in both offer
// types.
VEXA_ROW_FIELDS(ShopOfferEntity, VEXA_SHOP_OFFER_FIELDS)
VEXA_ROW_FIELDS(SpecialShopOfferEntity,
                VEXA_SHOP_OFFER_FIELDS VEXA_FIELD(card_id) VEXA_FIELD(card_amount) VEXA_FIELD(discount))
#undef VEXA_SHOP_OFFER_FIELDS

VEXA_ROW_FIELDS(SpecialShopOfferSlotEntity,
                VEXA_FIELD(purchased) VEXA_FIELD(special_shop_offer_id) VEXA_FIELD(stamp_expires)
                    VEXA_FIELD(show_in_popup) VEXA_FIELD(v_special_shop_offer))

void SpecialShopOfferSlotEntity::AfterRead()
{
    // An empty stamp is not parsed, and ExpiresDateTime then keeps the value it had.
    if (!stamp_expires.empty()) ExpiresDateTime = ParseStamp(stamp_expires);
}

VEXA_ROW_FIELDS(OfferSlotEntity, VEXA_FIELD(slot) VEXA_FIELD(type) VEXA_FIELD(sub_type) VEXA_FIELD(amount)
                                     VEXA_FIELD(value) VEXA_FIELD(price_type) VEXA_FIELD(price_amount)
                                         VEXA_FIELD(purchased) VEXA_FIELD(stamp_expires) VEXA_FIELD(v_card))

void OfferSlotEntity::AfterRead()
{
    // The time is converted once per read; changing stamp_expires later does not update it.
    if (!stamp_expires.empty()) ExpiresDateTime = ParseStamp(stamp_expires);
}

VEXA_ROW_FIELDS(CardOfferSlotEntity, VEXA_FIELD(amount) VEXA_FIELD(max_amount) VEXA_FIELD(price)
                                         VEXA_FIELD(stamp_expires) VEXA_FIELD(v_card) VEXA_FIELD(v_power_up))

void CardOfferSlotEntity::AfterRead()
{
    if (!stamp_expires.empty()) ExpiresDateTime = ParseStamp(stamp_expires);
}

VEXA_ROW_FIELDS(BoostEntity, VEXA_FIELD(type) VEXA_FIELD(value) VEXA_FIELD(hard) VEXA_FIELD(lifetime)
                                 VEXA_FIELD(v_value_label))

VEXA_ROW_FIELDS(ActiveBoostEntity, VEXA_FIELD(stamp_expired) VEXA_FIELD(v_boost))

void ActiveBoostEntity::AfterRead()
{
    // The server's name for this stamp is stamp_expired, not stamp_expires as in the slots above;
    // the field list must keep that spelling or the stamp is never filled.
    if (!stamp_expired.empty()) ExpiresDateTime = ParseStamp(stamp_expired);
}

}  // namespace vexa::game
