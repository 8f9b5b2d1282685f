#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/members/TeamInfoView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace vexa::game::home::team
{

struct TeamProfileParts
{
    ViewPart<vexa::platform::Button> BtnInfoTab;
    ViewPart<vexa::platform::Text> TxtInfoTab;
    ViewPart<vexa::platform::Button> BtnTeamboxTab;
    ViewPart<vexa::platform::Text> TxtTeamboxTab;
    ViewPart<TeamInfoView> InfoView;
    // The team box tab, filled by its own view.
    ViewPart<vexa::platform::CanvasGroup> TeamBoxGroup;
};

// Any team's profile (dialog 45): its information and its team box, one tab at a time; the content shows
// once the team has arrived.
class TeamProfileDialog : public ViewWithParts<modals::DialogView, TeamProfileParts>
{
public:
    static constexpr std::int32_t InfoTab = 0;
    static constexpr std::int32_t TeamBoxTab = 1;

    using ViewWithParts::ViewWithParts;

    TeamInfoView& InfoView() const { return *Parts().InfoView; }
    void SelectTab(std::int32_t tab);
    std::int32_t Tab() const { return _tab; }

protected:
    void Awake() override;

private:
    std::int32_t _tab = InfoTab;
};

}  // namespace vexa::game::home::team
