/*
 * Describes a row of the team search results: its widgets, the method that fills them and the
 * event that reports a tap. The search view reuses rows for later results, so SetData overwrites
 * each widget with the new team's values.
 */
#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <optional>

namespace vexa::game
{
class TeamEntity;
}

namespace vexa::game::home::team
{

struct TeamSearchResultParts
{
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    ViewPart<vexa::platform::Text> TxtMembers;
    ViewPart<vexa::platform::Text> TxtTeamName;
    ViewPart<vexa::platform::Text> TxtTrophies;
};

class TeamSearchResultItem;

// One found team: its logo, name, members of the maximum and trophies; a tap anywhere reports the row.
class TeamSearchResultItem : public ViewWithParts<UiBehaviour, TeamSearchResultParts>,
                             public vexa::platform::IPointerClickHandler
{
public:
    using ViewWithParts::ViewWithParts;

    // Carries the row, not a position; the search view looks the pointer up in its list to get the
    // index.
    vexa::platform::UiEvent<TeamSearchResultItem*> OnClick;

    // The sprites may be empty: the search view passes none when it has no asset manager.
    void SetData(std::optional<vexa::platform::Sprite> layer1, std::optional<vexa::platform::Sprite> layer2,
                 const TeamEntity& team, int maxMembers, std::optional<vexa::platform::Sprite> overrideIcon);

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;
};

}  // namespace vexa::game::home::team
