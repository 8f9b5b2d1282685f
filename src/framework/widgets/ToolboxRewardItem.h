#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>
#include <string_view>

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

// One reward of an opened toolbox, a level-up or a won race: an amount, an icon and a "new" badge that pops
// in for a card the player did not have.
class ToolboxRewardItem : public ViewWithParts<UiBehaviour, ToolboxRewardItemParts>
{
public:
    static constexpr std::string_view NewSound = "sfx_ui_new_powerup";
    static constexpr float NewSoundSeconds = 0.6f;
    static constexpr float BadgeDelaySeconds = 0.4f;
    static constexpr float BadgeSeconds = 0.8f;

    using ViewWithParts::ViewWithParts;

    // The amount text shows only when there is one.
    void SetData(const std::string& amountText);
    // The icon at its native size.
    void SetData(const std::string& amountText, const std::optional<vexa::platform::Sprite>& icon);
    // A new reward's badge pops in a moment after the tile appears, with its sound at once.
    void SetData(const std::string& amountText, const std::optional<vexa::platform::Sprite>& icon,
                 bool isNew);
    void SetIconColor(const vexa::platform::Color& color);

    const std::string& AmountText() const { return Parts().TxtAmount->GetText(); }
    bool IsAmountShown() const { return Parts().TxtAmount->Enabled(); }
    bool IsNewShown() const;
    const std::optional<vexa::platform::Sprite>& Icon() const { return Parts().ImgIcon->GetSprite(); }

protected:
    void OnDestroy() override;
};

}  // namespace vexa::game
