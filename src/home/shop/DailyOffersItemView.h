#pragma once

#include "data/rows/ShopRows.h"
#include "framework/localisation/DateTime.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::shop
{

class DailyShopOfferItemContainerView;

using OfferSlotList = std::shared_ptr<const std::vector<std::shared_ptr<OfferSlotEntity>>>;

// What the builder of the daily offers block hands over.
struct DailyOffersItemViewParts
{
    ViewPart<vexa::platform::RectTransform> RectOfferContainer;
    ViewPart<vexa::platform::RectTransform> RectContent;
    // An inactive tile that the block copies.
    ViewPart<vexa::platform::GameObject> TileTemplate;
    ViewPart<vexa::platform::Text> TxtOfferLabel;
    ViewPart<vexa::platform::Text> TxtOfferInfo;
};

// The shop's daily offers: one tile per slot, three a row, and the time left until they change.
class DailyOffersItemView : public ViewWithParts<ItemView<OfferSlotList>, DailyOffersItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // Destroys the tiles of the previous fill and builds the new ones (at most a dozen).
    void SetData(const std::vector<std::shared_ptr<OfferSlotEntity>>& slots);
    void UpdateOfferTimer(TimeSpan remaining);

    const std::vector<vexa::platform::Handle<vexa::platform::GameObject>>& Tiles() const
    {
        return _dailyOffers;
    }
    std::string InfoText() const { return Parts().TxtOfferInfo->GetText(); }

private:
    void CleanUp();

    std::vector<vexa::platform::Handle<vexa::platform::GameObject>> _dailyOffers;
};

}  // namespace vexa::game::home::shop
