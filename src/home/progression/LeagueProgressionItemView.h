#pragma once

#include "framework/views/ItemView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <optional>

namespace vexa::game::home::progression
{

// What a league step of the league bar hands over.
struct LeagueProgressionItemViewParts
{
    ViewPart<vexa::platform::Button> BtnElement;
    ViewPart<vexa::platform::Text> TxtTrophiesValue;
    ViewPart<vexa::platform::Text> TxtLeagueLabel;
    ViewPart<vexa::platform::Image> ImgLeagueRank;
};

// One league step of the league bar: the league's badge, name (or the season) and threshold.
class LeagueProgressionItemView : public ViewWithParts<ItemView<std::int32_t>, LeagueProgressionItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnClick;

    void SetData(int rewardLevel, std::int32_t trophies, bool seasonInfo,
                 const std::optional<vexa::platform::Sprite>& leagueIcon);
    void UpdateLoca(bool seasonInfo);

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::progression
