#pragma once

#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <optional>

namespace vexa::game::race::view
{

// What a perk entry's builder hands over.
struct RacePerkItemViewParts
{
    ViewPart<vexa::platform::Image> ImgBackground;
    ViewPart<vexa::platform::Image> ImgPerkIcon;
};

// One perk of a racer's perk row; its item is the perk id.
class RacePerkItemView : public ViewWithParts<ItemView<std::uint32_t>, RacePerkItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetData(std::optional<vexa::platform::Sprite> icon);
    void SetBackgroundColor(const vexa::platform::Color& color);
};

}  // namespace vexa::game::race::view
