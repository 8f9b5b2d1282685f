#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/stream/TeamStreamItemView.h"
#include "platform/ui/Text.h"

namespace vexa::game::home::team
{

struct TeamStreamNewMessageMarkerItemParts
{
    ViewPart<vexa::platform::Text> TxtMessage;
};

// The marker above the first item the player has not seen.
class TeamStreamNewMessageMarkerItemView
    : public ViewWithParts<TeamStreamItemView, TeamStreamNewMessageMarkerItemParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void UpdateLocalization();
};

}  // namespace vexa::game::home::team
