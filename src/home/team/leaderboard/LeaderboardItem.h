/*
 * Declares a list row that gets its widgets as one struct of parts and reports a tap through an
 * event. The owner fills the row through the setters and listens to OnClick; the row itself
 * decides nothing about what a tap opens.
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
#include <string>

namespace vexa::game::home::team
{

// BuildPlayerRow fills this with designated initialisers, which C++ requires in declaration order,
// so reordering these fields means reordering that call too.
struct LeaderboardItemParts
{
    ViewPart<vexa::platform::Text> TxtRank;
    // Spelled from the global namespace because the field has the same name as its type.
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    ViewPart<vexa::platform::Text> TxtUsername;
    ViewPart<vexa::platform::Text> TxtTeamName;
    ViewPart<vexa::platform::Text> TxtPoints;
    ViewPart<vexa::platform::Image> ImgBg;
};

// One player of the trophies board: rank, team logo, name, team name and trophies; a tap reports the row.
class LeaderboardItem : public ViewWithParts<UiBehaviour, LeaderboardItemParts>,
                        public vexa::platform::IPointerClickHandler
{
public:
    using ViewWithParts::ViewWithParts;

    // Carries the row that was tapped, so one handler can serve several rows and still tell them
    // apart.
    vexa::platform::UiEvent<LeaderboardItem*> OnClick;

    void SetData(std::int32_t rank, const std::string& userName, const std::string& teamName,
                 std::int32_t trophies);
    void SetLogo(std::optional<vexa::platform::Sprite> layer1, std::optional<vexa::platform::Sprite> layer2,
                 int backgroundColorIndex, int foregroundColorIndex,
                 std::optional<vexa::platform::Sprite> overrideIcon);
    void ResetLogo();
    void SetBackgroundColor(const vexa::platform::Color& color);

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::team
