#pragma once

#include "data/rows/ShopRows.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vexa::game::home::shop
{

// What the builder of a toolbox offer tile hands over.
struct ToolboxOfferItemParts
{
    ViewPart<vexa::platform::Button> BtnTile;
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtToolboxType;
    ViewPart<vexa::platform::Text> TxtLeague;
    ViewPart<vexa::platform::Text> TxtPrice;
};

// A toolbox offer of the shop at the player's league, with its antimatter price there.
class ToolboxOfferItem : public ViewWithParts<LocalizedGameView, ToolboxOfferItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    // The offer's price at a league as plain digits; empty when the offer has no price there.
    static std::string PriceText(const ShopOfferEntity& offer, std::int32_t rewardLevel);

    void SetData(std::shared_ptr<ShopOfferEntity> offer, std::int32_t rewardLevel,
                 std::optional<vexa::platform::Sprite> icon);
    void UpdateLocalization() override;

    const std::shared_ptr<ShopOfferEntity>& Offer() const { return _shopOffer; }
    vexa::platform::Button* TileButton() const { return Parts().BtnTile.Get(); }
    std::string TypeText() const { return Parts().TxtToolboxType->GetText(); }
    std::string LeagueText() const { return Parts().TxtLeague->GetText(); }
    std::string PriceShown() const { return Parts().TxtPrice->GetText(); }

protected:
    void Awake() override;

private:
    std::shared_ptr<ShopOfferEntity> _shopOffer;
    std::int32_t _rewardLevel = 0;
};

}  // namespace vexa::game::home::shop
