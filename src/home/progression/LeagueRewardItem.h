#pragma once

#include "data/rows/CardRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ClickableImage.h"
#include "platform/ioc/Signal.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace vexa::game::home::progression
{

// What a card icon of the league summary hands over.
struct LeagueRewardItemParts
{
    ViewPart<vexa::platform::Image> ImgIcon;
    ViewPart<ClickableImage> ImgClick;
    ViewPart<vexa::platform::Text> TxtAmount;
};

// One card a league unlocks, in its row of the league summary; a tap asks for the card's explanation.
class LeagueRewardItem : public ViewWithParts<GameView, LeagueRewardItemParts>
{
public:
    using ViewWithParts::ViewWithParts;
    LeagueRewardItem(const LeagueRewardItem& other)
        : ViewWithParts(other)
        , _card(other._card)
    {
    }

    vexa::platform::UiEvent<> OnClick;

    // The amount shows only when there is one.
    void SetData(const std::string& amountText);
    void SetData(const std::string& amountText, const std::optional<vexa::platform::Sprite>& icon,
                 std::shared_ptr<CollectionCardEntity> card, bool setNative);
    void SetIconColor(const vexa::platform::Color& color);

    const std::shared_ptr<CollectionCardEntity>& Card() const { return _card; }

protected:
    void Awake() override;

private:
    std::shared_ptr<CollectionCardEntity> _card;
    vexa::platform::SignalConnection _click;
};

}  // namespace vexa::game::home::progression
