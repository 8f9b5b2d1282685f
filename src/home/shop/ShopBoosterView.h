#pragma once

#include "data/rows/ShopRows.h"
#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace vexa::game::home::shop
{

using BoostList = std::shared_ptr<const std::vector<std::shared_ptr<BoostEntity>>>;

// What the builder of the booster block hands over.
struct ShopBoosterViewParts
{
    ViewPart<vexa::platform::RectTransform> RectOfferContainer;
    ViewPart<vexa::platform::RectTransform> RectContent;
    // An inactive tile that the block copies.
    ViewPart<vexa::platform::GameObject> ItemContainerPrefab;
    ViewPart<vexa::platform::Text> TxtBoosterLabel;
    ViewPart<vexa::platform::Text> TxtBoosterInfo;
};

// The shop's boosters, three tiles a row. A delivery without boosters hides the block; every delivery
// first takes the tiles of the one before away, with their countdowns.
class ShopBoosterView : public ViewWithParts<ItemView<BoostList>, ShopBoosterViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetData(const std::vector<std::shared_ptr<BoostEntity>>& boosterOffers);

    const std::vector<vexa::platform::Handle<vexa::platform::GameObject>>& Tiles() const
    {
        return _boosterOffers;
    }
    float GridHeight() const { return Parts().RectContent->Height(); }
    float ContainerHeight() const { return Parts().RectOfferContainer->Height(); }

private:
    void CleanUp();
    void BuildBoosterItems(const std::vector<std::shared_ptr<BoostEntity>>& boosterOffers);

    std::vector<vexa::platform::Handle<vexa::platform::GameObject>> _boosterOffers;
};

}  // namespace vexa::game::home::shop
