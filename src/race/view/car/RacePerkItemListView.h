#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/Color.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/view/car/RacePerkItemView.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vexa::game::race::view
{

// What the perk row's builder hands over.
struct RacePerkItemListViewParts
{
    // An inactive entry that every entry of the row is copied from.
    ViewPart<RacePerkItemView> RacePerkItemTemplate;
};

// The row of a racer's perk cards: the player's own, or the opponent's.
class RacePerkItemListView : public ViewWithParts<GameView, RacePerkItemListViewParts>
{
public:
    RacePerkItemListView(RacePerkItemListViewParts parts, bool own, vexa::platform::Color backgroundColor);
    RacePerkItemListView(const RacePerkItemListView& other);

    bool IsOwn() const { return _own; }
    // One entry per comma-separated part of the message's perk ids, in order, after those already shown;
    // a part that is not a whole number gives an entry of perk 0.
    void SetData(const logic::PerkSetupStatsVo& message);

    // A part of the perk list as a perk id: 0 when it is not a whole number that fits.
    static std::uint32_t ParsePerkId(std::string_view part);

private:
    bool _own = false;
    vexa::platform::Color _racePerkItemBackgroundColor;
};

}  // namespace vexa::game::race::view
