#include "home/shop/ShopScreenRules.h"

namespace vexa::game::home::shop
{

bool ShopScreenRules::IsToolboxOffer(const ShopOfferEntity& offer)
{
    // An offer of no box type would read a price list it does not have.
    return !offer.toolbox_type.empty() && offer.toolbox_type != "none";
}

ShopScreenRules::Sections ShopScreenRules::Sort(const Offers& offers)
{
    Sections sections;
    for (const auto& offer : offers)
    {
        // The special offer is bought on its banner only: as a pack it would be sold at the wrong price.
        if (offer == nullptr || dynamic_cast<const SpecialShopOfferEntity*>(offer.get()) != nullptr) continue;
        if (IsToolboxOffer(*offer)) sections.Toolboxes.push_back(offer);
        if (offer->hard > 0) sections.Premium.push_back(offer);
        if (offer->soft > 0) sections.Credits.push_back(offer);
    }
    return sections;
}

ShopScreenRules::Stack ShopScreenRules::Layout(bool bannerShown, float bannerHeight, float bannerY,
                                               const std::vector<Container>& containers)
{
    Stack stack;
    float height = bannerShown ? bannerHeight + BannerGap : 0.0f;
    height -= bannerY;
    for (const Container& container : containers)
    {
        stack.Tops.push_back(-height);
        if (container.Active) height += container.Height;
    }
    stack.ContentHeight = height;
    return stack;
}

std::optional<float> ShopScreenRules::ScrollTarget(float offset, float viewHeight, float top, float height)
{
    if (offset + ScrollMargin > -top) return -top - BannerGap;
    if (height - top > offset + viewHeight) return -top - viewHeight + height;
    return std::nullopt;
}

}  // namespace vexa::game::home::shop
