/*
 * Lists the fields read into a team member's performance row and a card request donor, and turns
 * the member's three time texts into DateTime values once the row is read.
 */
#include "data/rows/HomeShellRows.h"

namespace vexa::game
{

VEXA_ROW_FIELDS(ResultTeamMemberPerformanceEntity,
                VEXA_FIELD(donations) VEXA_FIELD(donations_last_week)
                    VEXA_FIELD(donations_two_weeks_before_last) VEXA_FIELD(donations_week_before_last)
                        VEXA_FIELD(joined_stamp) VEXA_FIELD(last_role_change_type) VEXA_FIELD(role)
                            VEXA_FIELD(stamp_last_role_change) VEXA_FIELD(stamp_last_active)
                                VEXA_FIELD(team_tokens) VEXA_FIELD(team_tokens_last_week)
                                    VEXA_FIELD(team_tokens_two_weeks_before_last)
                                        VEXA_FIELD(team_tokens_week_before_last) VEXA_FIELD(trophies)
                                            VEXA_FIELD(user))

void ResultTeamMemberPerformanceEntity::AfterRead()
{
    // An empty text is not parsed and its DateTime keeps the value it had, so check the text to
    // tell whether a time was sent.
    if (!joined_stamp.empty()) JoinedStamp = ParseStamp(joined_stamp);
    if (!stamp_last_role_change.empty()) StampLastRoleChange = ParseStamp(stamp_last_role_change);
    if (!stamp_last_active.empty()) StampLastActive = ParseStamp(stamp_last_active);
}

const RowFields<TeamStreamCardRequestDonorVo>& TeamStreamCardRequestDonorVo::Fields()
{
    // Built once, on the first call, and then shared; the lambda lets the list be filled by
    // chained Add calls and still end up const.
    static const auto fields = [] {
        RowFields<TeamStreamCardRequestDonorVo> f;
        f.Add("user_id", &TeamStreamCardRequestDonorVo::user_id)
            .Add("amount", &TeamStreamCardRequestDonorVo::amount);
        return f;
    }();
    return fields;
}

}  // namespace vexa::game
