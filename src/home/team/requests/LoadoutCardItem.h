#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexa::game::home::team
{

struct LoadoutCardItemParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<vexa::platform::Text> TxtLevel;
};

// A card's picture with its level in the rarity's colour ("not found" for a card not found yet).
class LoadoutCardItem : public ViewWithParts<UiBehaviour, LoadoutCardItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetData(std::int32_t level, std::string_view rarity, std::optional<vexa::platform::Sprite> icon);
};

}  // namespace vexa::game::home::team
