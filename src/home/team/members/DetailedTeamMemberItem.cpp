/*
 * Fills one member's row from a performance entity and keeps it current. SetData stores the
 * entity, copies the role and the last change into fields and then draws the texts that depend on
 * the language. UpdateRole and UpdateLastChange alter those fields and redraw through the same
 * UpdateLocalization, so a change of language and a change of role share one path. Taps leave the
 * row as events; the row itself carries out no promotion or demotion.
 */
#include "home/team/members/DetailedTeamMemberItem.h"

#include "data/rows/AccountRows.h"
#include "data/rows/HomeShellRows.h"
#include "data/rows/TeamRows.h"
#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ColorConstants.h"
#include "home/shell/ServerUpdateInfoView.h"
#include "home/team/commands/TeamTextRules.h"
#include "home/team/members/TeamRoleActions.h"

namespace vexa::game::home::team
{
namespace
{
// The culture is read on each call, so redrawing after a language change also reformats the dates.
std::string ShortDate(DateTime date)
{
    return shell::ServerUpdateInfoView::ShortDate(date, Translator::Culture().Name);
}

// Zero is written as "0" and turns the background red at alpha 0.2; a number such as 15 sets the
// text and leaves the background alone.
void FillCell(vexa::platform::Image& background, vexa::platform::Text& value, std::int32_t number)
{
    value.SetText(std::to_string(number));
    if (number == 0)
    {
        vexa::platform::Color faint = ColorConstants::Red;
        faint.a = DetailedTeamMemberItem::EmptyCellAlpha;
        background.SetColor(faint);
    }
}
}  // namespace

void DetailedTeamMemberItem::Awake()
{
    if (HasParts())
    {
        Wire(Parts().BtnPromote->OnClick, [this] { OnPromote.Invoke(); });
        Wire(Parts().BtnDemote->OnClick, [this] { OnDemote.Invoke(); });
    }
    ViewWithParts::Awake();
}

void DetailedTeamMemberItem::SetData(std::shared_ptr<ResultTeamMemberPerformanceEntity> performance,
                                     const UserEntity& ownUser, const TeamMemberEntity* ownMember)
{
    ResultEntity = std::move(performance);
    // A null entity is stored too, and the other methods test for it: the row then ignores taps
    // and localisation until it gets data.
    if (ResultEntity == nullptr) return;
    const ResultTeamMemberPerformanceEntity& row = *ResultEntity;
    const DetailedTeamMemberItemParts& parts = Parts();
    // Rich text is switched off before the name is set, so that markup typed into a name shows as
    // plain characters instead of being applied.
    parts.TxtName->SetRichText(false);
    parts.TxtName->SetText(row.user->name);
    // Must precede ShowButtons and UpdateLocalization, which read the role from this field and not
    // from the entity.
    _role = row.role;
    FillCell(*parts.DonationsBg0, *parts.DonationsValue0, row.donations);
    FillCell(*parts.DonationsBg1, *parts.DonationsValue1, row.donations_last_week);
    FillCell(*parts.DonationsBg2, *parts.DonationsValue2, row.donations_week_before_last);
    FillCell(*parts.DonationsBg3, *parts.DonationsValue3, row.donations_two_weeks_before_last);
    FillCell(*parts.TokenBg0, *parts.TokenValue0, row.team_tokens);
    FillCell(*parts.TokenBg1, *parts.TokenValue1, row.team_tokens_last_week);
    FillCell(*parts.TokenBg2, *parts.TokenValue2, row.team_tokens_week_before_last);
    FillCell(*parts.TokenBg3, *parts.TokenValue3, row.team_tokens_two_weeks_before_last);
    ShowButtons(ownUser, ownMember);
    // An empty stamp string means that no role change is on record; the parsed date alone would
    // not tell. UpdateLocalization then leaves the text blank.
    _hasLastChange = !row.stamp_last_role_change.empty();
    _lastChangeType = row.last_role_change_type;
    _lastChangeDate = row.StampLastRoleChange;
    parts.TxtTrophies->SetText(std::to_string(row.trophies));
    // Comes last because it reads the role and the last change set above.
    UpdateLocalization();
}

void DetailedTeamMemberItem::ShowButtons(const UserEntity& ownUser, const TeamMemberEntity* ownMember)
{
    if (ResultEntity == nullptr) return;
    const TeamMemberRole role = EnumUtils::ToTeamRole(_role);
    const DetailedTeamMemberItemParts& parts = Parts();
    parts.BtnPromote->GetGameObject().SetActive(
        TeamRoleActions::ShowsPromote(ownMember, ownUser, *ResultEntity->user, role));
    parts.BtnDemote->GetGameObject().SetActive(
        TeamRoleActions::ShowsDemote(ownMember, ownUser, *ResultEntity->user, role));
}

void DetailedTeamMemberItem::UpdateRole(const std::string& role, const UserEntity& ownUser,
                                        const TeamMemberEntity* ownMember)
{
    _role = role;
    // The entity is kept in step with the field because the row's mediator reads the role from the
    // entity when it decides whether a promotion or demotion needs confirming.
    if (ResultEntity != nullptr) ResultEntity->role = role;
    ShowButtons(ownUser, ownMember);
    UpdateLocalization();
}

void DetailedTeamMemberItem::UpdateLastChange(DateTime date, const std::string& changeType)
{
    _hasLastChange = true;
    _lastChangeDate = date;
    _lastChangeType = changeType;
    UpdateLocalization();
}

void DetailedTeamMemberItem::UpdateLocalization()
{
    // Can be called before any data has arrived, in which case there is nothing to draw; SetData
    // calls it again once there is.
    if (!HasParts() || ResultEntity == nullptr) return;
    const DetailedTeamMemberItemParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    parts.TxtRole->SetText(TeamTextRules::NamedText("label_team_role_", _role));
    if (!_hasLastChange)
        parts.TxtLastChange->SetText("");
    else
        parts.TxtLastChange->SetText(Translator::Format(
            texts.label_last_role_change, ShortDate(_lastChangeDate),
            _lastChangeType == ChangeTypePromotion ? texts.label_promotion : texts.label_demotion));
    parts.TxtJoined->SetText(Translator::Format(texts.label_joined, ShortDate(ResultEntity->JoinedStamp)));
    parts.TxtLastOnline->SetText(
        Translator::Format(texts.label_last_online, ShortDate(ResultEntity->StampLastActive)));
}

void DetailedTeamMemberItem::OnPointerClick(vexa::platform::PointerEventData&)
{
    if (ResultEntity != nullptr) OnClick.Invoke(ResultEntity->user->id);
}

}  // namespace vexa::game::home::team
