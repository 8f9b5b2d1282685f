#pragma once

#include "data/rows/ShopRows.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexa::game::home::shop
{

// The shop screen's rules: which offers go into which section, how the containers stack under the banner
// and where the scroll view goes to bring a section into view.
class ShopScreenRules
{
public:
    // Below a shown banner, and between a section brought into view and the visible top.
    static constexpr float BannerGap = 24.0f;
    // A section that starts less than this below the visible top is brought up to it.
    static constexpr float ScrollMargin = 150.0f;

    using Offers = std::vector<std::shared_ptr<ShopOfferEntity>>;
    struct Sections
    {
        Offers Toolboxes;
        Offers Premium;
        Offers Credits;
    };
    // Regular offers only, each section in delivery order; an offer may fall into several. The special
    // offer has its own banner.
    static Sections Sort(const Offers& offers);
    // A box of a named type: neither none nor "none".
    static bool IsToolboxOffer(const ShopOfferEntity& offer);

    struct Container
    {
        bool Active = true;
        float Height = 0.0f;
    };
    struct Stack
    {
        // The top of each container, below the content's top (anchored, so negative or 0).
        std::vector<float> Tops;
        float ContentHeight = 0.0f;
    };
    // The containers follow one another without gaps under the banner and its gap; an inactive one takes no
    // height.
    static Stack Layout(bool bannerShown, float bannerHeight, float bannerY,
                        const std::vector<Container>& containers);

    // The content's new vertical position that brings a container into view, or none when it stays:
    // `offset` is the content's position, `viewHeight` the scroll view's, `top` the container's top in the
    // content (0 or negative) and `height` its height.
    static std::optional<float> ScrollTarget(float offset, float viewHeight, float top, float height);
};

}  // namespace vexa::game::home::shop
