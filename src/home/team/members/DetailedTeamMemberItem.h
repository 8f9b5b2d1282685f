#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vexa::game
{
class ResultTeamMemberPerformanceEntity;
class TeamMemberEntity;
class UserEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

struct DetailedTeamMemberItemParts
{
    ViewPart<vexa::platform::Text> TxtName;
    ViewPart<vexa::platform::Text> TxtRole;
    ViewPart<vexa::platform::Text> TxtLastChange;
    ViewPart<vexa::platform::Text> TxtJoined;
    ViewPart<vexa::platform::Text> TxtLastOnline;
    ViewPart<vexa::platform::Text> TxtTrophies;
    // This week first.
    ViewPart<vexa::platform::Image> DonationsBg0;
    ViewPart<vexa::platform::Image> DonationsBg1;
    ViewPart<vexa::platform::Image> DonationsBg2;
    ViewPart<vexa::platform::Image> DonationsBg3;
    ViewPart<vexa::platform::Text> DonationsValue0;
    ViewPart<vexa::platform::Text> DonationsValue1;
    ViewPart<vexa::platform::Text> DonationsValue2;
    ViewPart<vexa::platform::Text> DonationsValue3;
    ViewPart<vexa::platform::Image> TokenBg0;
    ViewPart<vexa::platform::Image> TokenBg1;
    ViewPart<vexa::platform::Image> TokenBg2;
    ViewPart<vexa::platform::Image> TokenBg3;
    ViewPart<vexa::platform::Text> TokenValue0;
    ViewPart<vexa::platform::Text> TokenValue1;
    ViewPart<vexa::platform::Text> TokenValue2;
    ViewPart<vexa::platform::Text> TokenValue3;
    ViewPart<vexa::platform::Button> BtnPromote;
    ViewPart<vexa::platform::Button> BtnDemote;
};

// One member's weekly performance: four weeks of donations and team tokens (a week without any on a
// faint red cell), when the member joined, was last online and last changed role, and promote and demote
// where the role rules let the player act on the member.
class DetailedTeamMemberItem : public ViewWithParts<LocalizedGameView, DetailedTeamMemberItemParts>,
                               public vexa::platform::IPointerClickHandler
{
public:
    static constexpr float EmptyCellAlpha = 0.2f;
    static constexpr std::string_view ChangeTypePromotion = "promotion";

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<std::uint32_t> OnClick;
    vexa::platform::UiEvent<> OnPromote;
    vexa::platform::UiEvent<> OnDemote;

    std::shared_ptr<ResultTeamMemberPerformanceEntity> ResultEntity;

    void SetData(std::shared_ptr<ResultTeamMemberPerformanceEntity> performance, const UserEntity& ownUser,
                 const TeamMemberEntity* ownMember);
    // A role change: the role shown and the buttons the new role allows.
    void UpdateRole(const std::string& role, const UserEntity& ownUser, const TeamMemberEntity* ownMember);
    // The last change, named by its type ("promotion", any other a demotion).
    void UpdateLastChange(DateTime date, const std::string& changeType);
    void UpdateLocalization() override;

    vexa::platform::Button* PromoteButton() const { return Parts().BtnPromote.Get(); }
    vexa::platform::Button* DemoteButton() const { return Parts().BtnDemote.Get(); }

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void ShowButtons(const UserEntity& ownUser, const TeamMemberEntity* ownMember);

    std::string _role;
    // The last role change, as the texts show it.
    bool _hasLastChange = false;
    DateTime _lastChangeDate;
    std::string _lastChangeType;
};

}  // namespace vexa::game::home::team
