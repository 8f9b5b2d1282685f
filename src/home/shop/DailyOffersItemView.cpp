/*
 * Lays out the daily offers as a grid of tiles copied from a template and sizes the surrounding
 * rectangles to fit. SetData first clears the old tiles through CleanUp, then places the new ones
 * and adds the grid's height to the container. The timer text is updated separately, so a
 * countdown does not rebuild the tiles.
 */
#include "home/shop/DailyOffersItemView.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"
#include "home/shop/DailyShopOfferItemContainerView.h"
#include "home/shop/ShopOfferRules.h"

#include <algorithm>

namespace vexa::game::home::shop
{
namespace
{
void SetHeight(vexa::platform::RectTransform& rect, float height)
{
    rect.SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, height);
}
}  // namespace

void DailyOffersItemView::SetData(const std::vector<std::shared_ptr<OfferSlotEntity>>& slots)
{
    const DailyOffersItemViewParts& parts = Parts();
    parts.TxtOfferLabel->SetText(Translator::GetTranslation("label_shop_daily_offer"));
    // Must come before the new heights are set, since it subtracts the content height still in
    // force.
    CleanUp();
    auto* tileRect = parts.TileTemplate->GetComponent<vexa::platform::RectTransform>();
    // A template without a RectTransform gives the grid a zero tile size.
    const vexa::platform::Vector2 tile = tileRect != nullptr
                                             ? vexa::platform::Vector2{tileRect->Width(), tileRect->Height()}
                                             : vexa::platform::Vector2{};
    // Slots beyond MaxTiles are not shown.
    const std::size_t count = std::min(slots.size(), ShopOfferRules::MaxTiles);
    const ShopOfferRules::GridPlacement grid = ShopOfferRules::Grid(count, parts.RectContent->Width(), tile);
    for (std::size_t index = 0; index < count; ++index)
    {
        vexa::platform::GameObject* made =
            vexa::platform::GameObject::Instantiate(*parts.TileTemplate, &parts.RectContent->GetGameObject());
        // Positions go by slot index, so a tile that could not be made leaves its place empty and
        // the others stay put.
        if (made == nullptr) continue;
        _dailyOffers.emplace_back(made);
        made->SetActive(true);
        if (auto* rect = made->GetComponent<vexa::platform::RectTransform>())
            rect->SetAnchoredPosition(grid.Positions[index]);
        if (auto* view = made->GetComponent<DailyShopOfferItemContainerView>()) view->Init(slots[index]);
    }
    SetHeight(*parts.RectContent, grid.Height);
    // The container holds more than the grid, so only the grid's share changes. With a container
    // of 500 and content of 200, CleanUp leaves 300; a new grid of 350 makes it 650.
    SetHeight(*parts.RectOfferContainer, parts.RectOfferContainer->Height() + grid.Height);
}

void DailyOffersItemView::CleanUp()
{
    const DailyOffersItemViewParts& parts = Parts();
    // The content keeps its own height here, so a new one must be set before the next call, or the
    // same amount is subtracted twice.
    SetHeight(*parts.RectOfferContainer, parts.RectOfferContainer->Height() - parts.RectContent->Height());
    // A tile may already be gone, so each reference is checked before it is destroyed.
    for (const auto& tile : _dailyOffers)
        if (vexa::platform::GameObject* object = tile.Get()) vexa::platform::GameObject::Destroy(object);
    _dailyOffers.clear();
}

void DailyOffersItemView::UpdateOfferTimer(TimeSpan remaining)
{
    Parts().TxtOfferInfo->SetText(
        Translator::Format(Translator::GetTranslation("text_shop_daily_offers_info"),
                           FormatUtils::StampToHoursMinsSecs(remaining)));
}

}  // namespace vexa::game::home::shop
