/*
 * Declares the team counterpart of the player row: parts go in at construction, values through the
 * setters, and a tap comes out as an event. Unlike the player row it takes the whole team and its
 * logo sprites in one call.
 */
#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/TeamLogo.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <optional>

namespace vexa::game
{
// A forward declaration is enough because SetData takes the team by reference; the source file
// includes the full type to read its fields.
class TeamEntity;
}

namespace vexa::game::home::team
{

// BuildTeamRow names these fields in designated initialisers, so their order here and there must
// agree.
struct TeamLeaderboardItemParts
{
    ViewPart<vexa::platform::Text> TxtRank;
    // Written with its full namespace because the field and its type share a name.
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    ViewPart<vexa::platform::Text> TxtTeamName;
    ViewPart<vexa::platform::Text> TxtMembers;
    ViewPart<vexa::platform::Text> TxtPoints;
    ViewPart<vexa::platform::Image> ImgBg;
};

// One team of the trophies board: rank, logo, name, members of the maximum and trophies; a tap reports the
// row.
class TeamLeaderboardItem : public ViewWithParts<UiBehaviour, TeamLeaderboardItemParts>,
                            public vexa::platform::IPointerClickHandler
{
public:
    using ViewWithParts::ViewWithParts;

    // The argument is the tapped row itself, not its rank or position in the list.
    vexa::platform::UiEvent<TeamLeaderboardItem*> OnClick;

    void SetData(std::int32_t rank, std::optional<vexa::platform::Sprite> layer1,
                 std::optional<vexa::platform::Sprite> layer2, const TeamEntity& team, int maxMembers,
                 std::optional<vexa::platform::Sprite> overrideIcon);
    void SetBackgroundColor(const vexa::platform::Color& color);

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::team
