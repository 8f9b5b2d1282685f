#pragma once

#include "data/rows/ShopRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of a toolbox slot's tile content hands over.
struct ShopOfferToolBoxItemViewParts
{
    ViewPart<vexa::platform::Text> TxtType;
    ViewPart<vexa::platform::Text> TxtLeague;
    ViewPart<vexa::platform::Image> ImgToolBox;
};

// A daily toolbox slot's content: the box of the slot's type at the player's league.
class ShopOfferToolBoxItemView
    : public ViewWithParts<ItemView<std::shared_ptr<OfferSlotEntity>>, ShopOfferToolBoxItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetData(std::optional<vexa::platform::Sprite> sprite);
    void UpdateLocalization(std::int32_t rewardLevel);

    std::string TypeText() const { return Parts().TxtType->GetText(); }
    std::string LeagueText() const { return Parts().TxtLeague->GetText(); }
};

}  // namespace vexa::game::home::shop
