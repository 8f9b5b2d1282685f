/*
 * Draws a team's information and lays it out from top to bottom by hand: description, details
 * block, member list. Awake sets the fixed labels and records the height of the details block,
 * SetData fills in the team and moves the blocks below the description, and SetMembers fills the
 * rows and sizes the scroll content. SetMembers reads the description and the details height as
 * SetData left them, so SetData has to run first. Member rows are kept between calls and reused by
 * index.
 */
#include "home/team/members/TeamInfoView.h"

#include "data/rows/TeamRows.h"
#include "framework/GameEnums.h"
#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/team/commands/TeamTextRules.h"
#include "home/team/logo/TeamLogoSprites.h"
#include "platform/core/GameObject.h"

namespace vexa::game::home::team
{
namespace
{
using UiRect = vexa::platform::RectTransform;

// A part without a rect counts as height 0, so in the member list it takes up only the gap.
float HeightOf(const vexa::platform::Component& part)
{
    const UiRect* rect = part.GetComponent<UiRect>();
    return rect != nullptr ? rect->Height() : 0.0f;
}
}  // namespace

void TeamInfoView::Awake()
{
    if (!HasParts()) return;
    const TeamInfoParts& parts = Parts();
    // The template serves only as the source for copies in SetMembers and must not appear as a row
    // itself.
    parts.MemberTemplate->GetGameObject().SetActive(false);
    // Taken before SetData first resizes the block. SetData works from this value and not from the
    // current height, so repeated calls do not shrink the block further each time.
    _contDetailsDefaultHeight = parts.ContDetails->Height();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtEdit->SetText(Translator::ToUpper(texts.label_edit));
    parts.TxtLeave->SetText(Translator::ToUpper(texts.label_leave));
    parts.TxtDetailedList->SetText(Translator::ToUpper(texts.label_team_member_performance));
    parts.TxtTeamTypeLabel->SetText(texts.label_team_type);
    parts.TxtTeamLocationLabel->SetText(texts.label_team_location);
    parts.TxtTeamTotalTrophiesLabel->SetText(texts.label_total_team_trophies);
    parts.TxtTeamRequirementLabel->SetText(texts.label_team_requirement);
    parts.TxtTeamDonationsLabel->SetText(texts.label_donations_week);
    parts.TxtTeamMembersLabel->SetText(texts.label_members);
}

float TeamInfoView::DetailsHeight() const { return Parts().ContDetails->Height(); }

void TeamInfoView::SetData(const TeamEntity& team, std::int32_t weeklyDonations, int maxMembers,
                           ProfileEditState state, const IAssetManager* assets)
{
    const TeamInfoParts& parts = Parts();
    TeamLogoSprites::Draw(*parts.TeamLogo, team, assets);
    // Rich text is off for the name, tag and description, so markup inside them shows as plain
    // characters and cannot restyle the view.
    for (vexa::platform::Text* text :
         {parts.TxtTeamName.Get(), parts.TxtTeamTag.Get(), parts.TxtDescription.Get()})
        text->SetRichText(false);
    parts.TxtTeamName->SetText(team.name);
    parts.TxtTeamTag->SetText(team.tag);
    parts.TxtDescription->SetText(team.description);
    // The details follow the description, however long it is.
    if (const UiRect* description = parts.TxtDescription->GetRectTransform())
        parts.ContDetails->SetAnchoredPosition(
            {0.0f, description->AnchoredPosition().y - parts.TxtDescription->PreferredHeight()});
    parts.TxtTeamScore->SetText(std::to_string(team.trophies));
    parts.TxtTeamType->SetText(TeamTextRules::NamedText("label_team_type_", team.type));
    parts.TxtTeamRequirement->SetText(std::to_string(team.min_trophy_requirement));
    parts.TxtTeamLocation->SetText(TeamTextRules::NamedText("label_team_location_", team.location));
    parts.TxtTeamDonations->SetText(std::to_string(weeklyDonations));
    // The count stands to the right of its label, whose width depends on the language: a label 120
    // wide puts the count at x 144.
    if (UiRect* count = parts.TxtMembers->GetRectTransform())
        count->SetAnchoredPosition(
            {parts.TxtTeamMembersLabel->PreferredWidth() + PaddingMemberLabelToMemberCount, 0.0f});
    // A team of 12 with a limit of 50 reads (12/50).
    parts.TxtMembers->SetText(Translator::Format("({0}/{1})", team.member_count, maxMembers));
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.BtnEdit->GetGameObject().SetActive(state == ProfileEditState::Admin);
    parts.BtnJoin->GetGameObject().SetActive(state == ProfileEditState::Join);
    // The caption tells the player whether the tap joins at once or only asks;
    // TeamProfileMediator::OnJoin makes the same choice by team type.
    parts.TxtJoin->SetText(Translator::ToUpper(EnumUtils::ToTeamType(team.type) == TeamType::Request_Only
                                                   ? texts.label_send_join_request
                                                   : texts.label_join));
    // An admin is also a member, so Admin shows the leave button next to the edit button.
    parts.BtnLeave->GetGameObject().SetActive(state == ProfileEditState::Leave ||
                                              state == ProfileEditState::Admin);
    // Without an action button the block gives up the button's height and its padding, 170 + 58 =
    // 228. A default height of 900 becomes 672, and with the block at y -380 the members then
    // start at -1052 instead of -1280.
    const float height = state == ProfileEditState::None
                             ? _contDetailsDefaultHeight - ActionButtonHeight - PaddingActionButtonToDetails
                             : _contDetailsDefaultHeight;
    parts.ContDetails->SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, height);
    // The members follow the block, whose place and height change with the description and the state.
    parts.ContMemberList->SetAnchoredPosition(
        {parts.ContMemberList->AnchoredPosition().x, parts.ContDetails->AnchoredPosition().y - height});
}

void TeamInfoView::SetMembers(std::uint32_t ownUserId,
                              const std::vector<std::shared_ptr<ResultTeamMemberInfoEntity>>& members)
{
    const TeamInfoParts& parts = Parts();
    // The offset runs downwards and so is negative, while the height adds up as a positive number.
    // With rows 100 high and a gap of 6, three rows stand at 0, -106 and -212, and the list is 318
    // high, including the gap after the last row.
    float offset = 0.0f;
    float listHeight = 0.0f;
    for (std::size_t i = 0; i < members.size(); ++i)
    {
        const ResultTeamMemberInfoEntity& member = *members[i];
        // Rows from an earlier call are filled again by index; a new one is made only where none
        // is left to reuse.
        TeamMemberItem* row = i < _memberItems.size() ? _memberItems[i].Get() : nullptr;
        if (row == nullptr)
        {
            vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
                parts.MemberTemplate->GetGameObject(), &parts.ContMemberList->GetGameObject());
            // The template was switched off in Awake, so its copy has to be switched on.
            made->SetActive(true);
            row = made->GetComponent<TeamMemberItem>();
            // Only a new row is placed; a reused one keeps the position it got when it was made.
            if (UiRect* rect = row->RectTransform())
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, offset});
            _memberItems.emplace_back(row);
            // Connected once per row, when it is made. The row passes its current UserId at the
            // time of the tap, so reuse for another member needs no new connection, and connecting
            // again would report one tap twice.
            _memberClicks.Add(row->OnClick.Connect([this](std::uint32_t id) { OnMemberClick.Invoke(id); }));
        }
        // A reused row may have been hidden by a shorter list before.
        row->Show();
        row->UserId = member.user->id;
        // Positions count from 1 in the order of the list received; nothing is sorted here.
        row->SetData(static_cast<int>(i) + 1, member.user->name, member.role, member.donations,
                     member.trophies);
        row->SetBackgroundColor(member.user->id == ownUserId ? ColorConstants::BlueOwnEntry
                                                             : ColorConstants::DarkBlueTransparent);
        const float step = HeightOf(*row) + GapY;
        offset -= step;
        listHeight += step;
    }
    // Surplus rows are hidden, not destroyed: going from 30 members to 28 hides the rows at index
    // 28 and 29, ready for a longer list.
    for (std::size_t i = members.size(); i < _memberItems.size(); ++i)
        if (TeamMemberItem* row = _memberItems[i].Get()) row->Hide();
    parts.ContMemberList->SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, listHeight);
    if (UiRect* content = parts.ScrollRect->Content())
    {
        const UiRect* description = parts.TxtDescription->GetRectTransform();
        const float descriptionY = description != nullptr ? description->AnchoredPosition().y : 0.0f;
        // The description's y is negative below the top edge, so subtracting it adds the space
        // above. With y -300, a description 80 high, details of 900 and a list of 318, the content
        // is 80 + 300 + 900 + 318 + 200 = 1798 high.
        content->SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, parts.TxtDescription->PreferredHeight() -
                                                                       descriptionY + DetailsHeight() +
                                                                       listHeight + ScrollPadding);
    }
}

}  // namespace vexa::game::home::team
