#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/WidgetConnections.h"
#include "home/team/members/DetailedTeamMemberItem.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vexa::game
{
class ResultTeamMemberPerformanceEntity;
class TeamMemberEntity;
class UserEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

struct TeamDetailedMemberListParts
{
    // An inactive row the member rows are copied from.
    ViewPart<DetailedTeamMemberItem> MemberTemplate;
    ViewPart<vexa::platform::RectTransform> MemberListContainer;
    ViewPart<vexa::platform::Text> TxtWeekLabel;
};

// The weekly performance of every member of a team (dialog 54), one row each in the order received; a
// member who leaves takes their row along and the rows below move up.
class TeamDetailedMemberListDialog : public ViewWithParts<modals::DialogView, TeamDetailedMemberListParts>
{
public:
    static constexpr float GapY = 20.0f;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<std::uint32_t> OnMemberClick;

    void SetData(const std::vector<std::shared_ptr<ResultTeamMemberPerformanceEntity>>& members,
                 const UserEntity& ownUser, const TeamMemberEntity* ownMember);
    // Nothing happens for a member without a row.
    void RemoveMember(std::uint32_t userId);

    // The rows by user id, in their order.
    std::vector<std::pair<std::uint32_t, vexa::platform::Handle<DetailedTeamMemberItem>>> Rows() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Row
    {
        std::uint32_t UserId;
        vexa::platform::Handle<DetailedTeamMemberItem> Item;
        std::shared_ptr<vexa::platform::UiConnection> Click;
    };

    void Layout();
    void Clear();

    std::vector<Row> _memberItems;
};

}  // namespace vexa::game::home::team
