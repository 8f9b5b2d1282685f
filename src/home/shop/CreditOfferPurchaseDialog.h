/*
 * Declares the credit pack dialog as a pure display: data comes in through SetData, the player's
 * decision goes out through OnPurchase, and no balance is checked here.
 */
#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/ShopRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of dialog 29 hands over.
struct CreditOfferPurchaseDialogParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    // Translated from the offer's name, in the translation's own casing, unlike the shop tile's
    // capitals.
    ViewPart<vexa::platform::Text> TxtName;
    // The credits the pack gives, from the offer's soft value.
    ViewPart<vexa::platform::Text> TxtAmount;
    // The antimatter cost, from the offer's price_hard.
    ViewPart<vexa::platform::Text> TxtPrice;
    ViewPart<vexa::platform::Button> BtnPurchase;
    // The caption for the credits; Awake writes it once, as it does not depend on the offer.
    ViewPart<vexa::platform::Text> TxtCreditsLabel;
};

// Buys a credit pack of the shop with antimatter (scene 29).
class CreditOfferPurchaseDialog : public ViewWithParts<modals::DialogView, CreditOfferPurchaseDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Carries no data; the listener must already know which offer is shown.
    vexa::platform::UiEvent<> OnPurchase;

    // The pack's icon, name, credits and antimatter price.
    void SetData(const ShopOfferEntity& offer, std::optional<vexa::platform::Sprite> icon);

    vexa::platform::Button* PurchaseButton() const { return Parts().BtnPurchase.Get(); }
    std::string NameText() const { return Parts().TxtName->GetText(); }
    std::string AmountText() const { return Parts().TxtAmount->GetText(); }
    std::string PriceText() const { return Parts().TxtPrice->GetText(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shop
