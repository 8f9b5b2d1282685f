#pragma once

#include "data/rows/CardRows.h"
#include "data/rows/ShopRows.h"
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

// What the builder of the daily card purchase's content hands over.
struct ShopOfferPurchaseCardItemViewParts
{
    ViewPart<vexa::platform::Image> ImgRarity;
    ViewPart<vexa::platform::Text> TxtCardLevel;
    ViewPart<vexa::platform::Image> ImgCard;
    ViewPart<vexa::platform::Text> TxtCardCost;
    ViewPart<vexa::platform::Image> ImgProgressBar;
    ViewPart<vexa::platform::Text> TxtProgress;
    ViewPart<vexa::platform::Text> TxtCardLabel;
    ViewPart<vexa::platform::Text> TxtCardDescription;
};

// The daily card offer in the purchase dialog: the card with its level, name, description and the player's
// progress; a card the player does not hold yet shows no copies.
class ShopOfferPurchaseCardItemView
    : public ViewWithParts<ItemView<std::shared_ptr<OfferSlotEntity>>, ShopOfferPurchaseCardItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetData(const CollectionCardEntity* card, std::optional<vexa::platform::Sprite> sprite);
    void UpdateLocalization(const CollectionCardEntity* card);

    std::string ProgressText() const { return Parts().TxtProgress->GetText(); }
    std::string LabelText() const { return Parts().TxtCardLabel->GetText(); }
    std::string DescriptionText() const { return Parts().TxtCardDescription->GetText(); }
    std::string CostText() const;
};

}  // namespace vexa::game::home::shop
