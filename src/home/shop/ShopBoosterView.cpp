/*
 * Lays out the booster tiles and keeps the block's container as tall as its grid. SetData() clears
 * the old tiles before it builds new ones, since CleanUp() takes the old grid's height off the
 * container and BuildBoosterItems() adds the new one. The two must stay paired, or the container
 * grows or shrinks with each delivery.
 */
#include "home/shop/ShopBoosterView.h"

#include "framework/localisation/Translator.h"
#include "home/shop/BoosterOfferItemView.h"
#include "home/shop/ShopOfferRules.h"

#include <algorithm>

namespace vexa::game::home::shop
{
namespace
{
void SetBoosterHeight(vexa::platform::RectTransform& rect, float height)
{
    rect.SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical, height);
}
}  // namespace

void ShopBoosterView::SetData(const std::vector<std::shared_ptr<BoostEntity>>& boosterOffers)
{
    if (boosterOffers.empty())
    {
        // Tiles left standing under a hidden block would keep their countdowns and fetches running.
        CleanUp();
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    Parts().TxtBoosterLabel->SetText(Translator::GetTranslation("label_shop_booster_offer"));
    CleanUp();
    BuildBoosterItems(boosterOffers);
}

void ShopBoosterView::CleanUp()
{
    const ShopBoosterViewParts& parts = Parts();
    // The container gives up the grid's height before the grid is set to zero; the other way round
    // there would be nothing left to subtract. With a container of 500 and a grid of 300 this
    // leaves 200, and a new grid of 150 then makes it 350.
    SetBoosterHeight(*parts.RectOfferContainer,
                     parts.RectOfferContainer->Height() - parts.RectContent->Height());
    SetBoosterHeight(*parts.RectContent, 0.0f);
    for (const auto& tile : _boosterOffers)
        if (vexa::platform::GameObject* object = tile.Get()) vexa::platform::GameObject::Destroy(object);
    _boosterOffers.clear();
}

void ShopBoosterView::BuildBoosterItems(const std::vector<std::shared_ptr<BoostEntity>>& boosterOffers)
{
    const ShopBoosterViewParts& parts = Parts();
    auto* tileRect = parts.ItemContainerPrefab->GetComponent<vexa::platform::RectTransform>();
    const vexa::platform::Vector2 tile = tileRect != nullptr
                                             ? vexa::platform::Vector2{tileRect->Width(), tileRect->Height()}
                                             : vexa::platform::Vector2{};
    // Offers beyond MaxTiles get no tile, and the grid is computed for the capped count, so
    // Positions is indexed within the tiles it was asked for.
    const std::size_t count = std::min(boosterOffers.size(), ShopOfferRules::MaxTiles);
    const ShopOfferRules::GridPlacement grid = ShopOfferRules::Grid(count, parts.RectContent->Width(), tile);
    for (std::size_t index = 0; index < count; ++index)
    {
        vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
            *parts.ItemContainerPrefab, &parts.RectContent->GetGameObject());
        // A failed copy leaves its place empty; the later tiles keep their own positions.
        if (made == nullptr) continue;
        _boosterOffers.emplace_back(made);
        // The template is inactive, so its copy has to be switched on.
        made->SetActive(true);
        if (auto* rect = made->GetComponent<vexa::platform::RectTransform>())
            rect->SetAnchoredPosition(grid.Positions[index]);
        if (auto* view = made->GetComponent<BoosterOfferItemView>()) view->Init(boosterOffers[index]);
    }
    SetBoosterHeight(*parts.RectContent, grid.Height);
    SetBoosterHeight(*parts.RectOfferContainer, parts.RectOfferContainer->Height() + grid.Height);
}

}  // namespace vexa::game::home::shop
