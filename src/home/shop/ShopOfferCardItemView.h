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

// What the builder of a card slot's tile content hands over.
struct ShopOfferCardItemViewParts
{
    ViewPart<vexa::platform::Text> TxtRarity;
    ViewPart<vexa::platform::Image> ImgCard;
    ViewPart<vexa::platform::Image> ImgRarity;
    ViewPart<vexa::platform::Text> TxtAmount;
    ViewPart<vexa::platform::Image> ImgProgressBackground;
    ViewPart<vexa::platform::Image> ImgProgressBar;
    ViewPart<vexa::platform::Text> TxtProgress;
};

// A daily card slot's content: the card, the copies offered and the player's progress to the next level.
class ShopOfferCardItemView
    : public ViewWithParts<ItemView<std::shared_ptr<OfferSlotEntity>>, ShopOfferCardItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // The player's card of the slot, or none when the player does not hold it yet.
    void SetData(const CollectionCardEntity* card, std::optional<vexa::platform::Sprite> sprite);
    void UpdateLocalization();

    std::string AmountText() const { return Parts().TxtAmount->GetText(); }
    std::string ProgressText() const { return Parts().TxtProgress->GetText(); }
    float ProgressFill() const;
    std::string RarityText() const { return Parts().TxtRarity->GetText(); }
};

}  // namespace vexa::game::home::shop
