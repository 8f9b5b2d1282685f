#pragma once

#include "app/modals/DialogView.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/shop/ToolboxContent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of the dialog hands over.
struct ToolboxOfferPurchaseDialogParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtName;
    ViewPart<vexa::platform::Text> TxtCreditsLabel;
    ViewPart<vexa::platform::Text> TxtCreditsAmount;
    ViewPart<vexa::platform::Text> TxtCardsLabel;
    ViewPart<vexa::platform::Text> TxtTotalAmount;
    ViewPart<vexa::platform::Text> TxtRareLabel;
    ViewPart<vexa::platform::Text> TxtRareAmount;
    ViewPart<vexa::platform::Text> TxtEpicLabel;
    ViewPart<vexa::platform::Text> TxtEpicAmount;
    ViewPart<vexa::platform::Text> TxtLegendaryLabel;
    ViewPart<vexa::platform::Text> TxtLegendaryAmount;
    ViewPart<vexa::platform::Text> TxtPrice;
    ViewPart<vexa::platform::Button> BtnPurchase;
};

// Buys a toolbox offer of the shop with antimatter: the toolbox of the player's reward level (scene 47).
class ToolboxOfferPurchaseDialog : public ViewWithParts<modals::DialogView, ToolboxOfferPurchaseDialogParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnPurchase;

    // The offer's name, the toolbox's icon and contents, and the price of its level.
    void SetData(const ShopOfferEntity& offer, const ToolboxEntity& toolbox, std::int32_t price,
                 std::optional<vexa::platform::Sprite> icon);

    vexa::platform::Button* PurchaseButton() const { return Parts().BtnPurchase.Get(); }
    std::string PriceText() const { return Parts().TxtPrice->GetText(); }
    std::string NameText() const { return Parts().TxtName->GetText(); }
    // The content elements; a label destroyed for a rarity the box does not guarantee reads null.
    ToolboxContentTexts Content() const;

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::shop
