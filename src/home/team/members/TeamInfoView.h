#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/TeamLogo.h"
#include "home/team/WidgetConnections.h"
#include "home/team/members/TeamMemberItem.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game
{
class IAssetManager;
class ResultTeamMemberInfoEntity;
class TeamEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

// Which buttons the information of a team offers: none for another team while the player has one, join
// without a team, leave in the own team, and edit as well for those who may edit it.
enum class ProfileEditState : std::int32_t
{
    None = 0,
    Join = 1,
    Leave = 2,
    Admin = 3,
};

struct TeamInfoParts
{
    ViewPart<::vexa::game::TeamLogo> TeamLogo;
    ViewPart<vexa::platform::Text> TxtTeamName;
    ViewPart<vexa::platform::Text> TxtTeamTag;
    ViewPart<vexa::platform::Text> TxtDescription;
    ViewPart<vexa::platform::Text> TxtMembers;
    ViewPart<vexa::platform::Text> TxtTeamLocation;
    ViewPart<vexa::platform::Text> TxtTeamRequirement;
    ViewPart<vexa::platform::Text> TxtTeamScore;
    ViewPart<vexa::platform::Text> TxtTeamType;
    ViewPart<vexa::platform::Text> TxtTeamDonations;
    ViewPart<vexa::platform::Button> BtnEdit;
    ViewPart<vexa::platform::Text> TxtEdit;
    ViewPart<vexa::platform::Button> BtnJoin;
    ViewPart<vexa::platform::Text> TxtJoin;
    ViewPart<vexa::platform::Button> BtnLeave;
    ViewPart<vexa::platform::Text> TxtLeave;
    ViewPart<vexa::platform::Button> BtnDetailedList;
    ViewPart<vexa::platform::Text> TxtDetailedList;
    // An inactive row the member rows are copied from.
    ViewPart<TeamMemberItem> MemberTemplate;
    ViewPart<vexa::platform::RectTransform> ContDetails;
    ViewPart<vexa::platform::RectTransform> ContMemberList;
    ViewPart<vexa::platform::ScrollRect> ScrollRect;
    ViewPart<vexa::platform::Text> TxtTeamTypeLabel;
    ViewPart<vexa::platform::Text> TxtTeamLocationLabel;
    ViewPart<vexa::platform::Text> TxtTeamTotalTrophiesLabel;
    ViewPart<vexa::platform::Text> TxtTeamRequirementLabel;
    ViewPart<vexa::platform::Text> TxtTeamDonationsLabel;
    ViewPart<vexa::platform::Text> TxtTeamMembersLabel;
};

// The information of a team: its logo, name, tag, description and details, the buttons of the edit state
// and one row per member, the rows kept for the next list.
class TeamInfoView : public ViewWithParts<UiBehaviour, TeamInfoParts>
{
public:
    static constexpr float GapY = 6.0f;
    static constexpr float ActionButtonHeight = 170.0f;
    static constexpr float PaddingActionButtonToDetails = 58.0f;
    static constexpr float PaddingMemberLabelToMemberCount = 24.0f;
    static constexpr float ScrollPadding = 200.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<std::uint32_t> OnMemberClick;
    vexa::platform::UiEvent<>& OnEdit() { return Parts().BtnEdit->OnClick; }
    vexa::platform::UiEvent<>& OnJoin() { return Parts().BtnJoin->OnClick; }
    vexa::platform::UiEvent<>& OnLeave() { return Parts().BtnLeave->OnClick; }
    vexa::platform::UiEvent<>& OnDetailedList() { return Parts().BtnDetailedList->OnClick; }

    void SetData(const TeamEntity& team, std::int32_t weeklyDonations, int maxMembers, ProfileEditState state,
                 const IAssetManager* assets);
    void SetMembers(std::uint32_t ownUserId,
                    const std::vector<std::shared_ptr<ResultTeamMemberInfoEntity>>& members);

    const std::vector<vexa::platform::Handle<TeamMemberItem>>& MemberRows() const { return _memberItems; }
    float DetailsHeight() const;

protected:
    void Awake() override;

private:
    float _contDetailsDefaultHeight = 0.0f;
    std::vector<vexa::platform::Handle<TeamMemberItem>> _memberItems;
    WidgetConnections<vexa::platform::UiConnection> _memberClicks;
};

}  // namespace vexa::game::home::team
