#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace vexa::game
{

// What a reward tile's builder hands over.
struct ToolboxRewardItemParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    // The "new" badge.
    ViewPart<vexa::platform::Image> ImgNew;
    ViewPart<vexa::platform::Text> TxtAmount;
};

// One reward tile: an icon with an amount text under it.
class ToolboxRewardItem : public ViewWithParts<UiBehaviour, ToolboxRewardItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // The amount text shows only when it is not empty.
    void SetData(const std::string& amountText);
    // The icon takes the sprite's native size.
    void SetData(const std::string& amountText, std::optional<vexa::platform::Sprite> icon);

    const std::string& AmountText() const;
    bool IsAmountShown() const;
    const std::optional<vexa::platform::Sprite>& Icon() const;
};

}  // namespace vexa::game
