#pragma once

#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <memory>
#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of the daily toolbox purchase's content hands over.
struct ShopOfferPurchaseToolBoxItemViewParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtToolboxType;
    ViewPart<vexa::platform::Text> TxtCreditsLabel;
    ViewPart<vexa::platform::Text> TxtCreditsAmount;
    ViewPart<vexa::platform::Text> TxtPowerUpsTotalLabel;
    ViewPart<vexa::platform::Text> TxtPowerUpsTotalAmount;
    ViewPart<vexa::platform::Text> TxtPowerUpsRareLabel;
    ViewPart<vexa::platform::Text> TxtPowerUpsRareAmount;
    ViewPart<vexa::platform::Text> TxtPowerUpsEpicLabel;
    ViewPart<vexa::platform::Text> TxtPowerUpsEpicAmount;
};

// The daily toolbox offer in the purchase dialog: what the box of the player's league holds. Without such
// a box the texts stay empty.
class ShopOfferPurchaseToolBoxItemView
    : public ViewWithParts<ItemView<std::shared_ptr<OfferSlotEntity>>, ShopOfferPurchaseToolBoxItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetIcon(std::optional<vexa::platform::Sprite> sprite);
    void SetToolbox(const ToolboxEntity* toolbox);

    std::string TypeText() const { return Parts().TxtToolboxType->GetText(); }
    std::string CreditsText() const { return Parts().TxtCreditsAmount->GetText(); }
    std::string CardsText() const { return Parts().TxtPowerUpsTotalAmount->GetText(); }
    bool ShowsRare() const { return Parts().TxtPowerUpsRareLabel->GetGameObject().ActiveSelf(); }
    bool ShowsEpic() const { return Parts().TxtPowerUpsEpicLabel->GetGameObject().ActiveSelf(); }
};

}  // namespace vexa::game::home::shop
