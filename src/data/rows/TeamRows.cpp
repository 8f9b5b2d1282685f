/*
 * Names the members that are read for each team row and derives the rest from them. Once the
 * listed members are filled, AfterRead splits a team's packed logo number into three indices and
 * turns non-empty stamp texts into date-times. The derived members appear in no field list, so
 * they hold only their defaults until AfterRead has run. The stream classes share one AfterRead
 * and one list of base members, while plain rows such as the team configuration need nothing
 * beyond their list.
 */
#include "data/rows/TeamRows.h"

namespace vexa::game
{
namespace
{
constexpr std::uint32_t LogoIndexBits = 10;
// Ten set bits, 1023, so an unpacked index lies between 0 and 1023.
constexpr std::uint32_t LogoIndexMask = (1u << LogoIndexBits) - 1;

// Bits 30 and 31 of the packed logo carry nothing; unsigned shifts keep a negative number harmless.
std::int32_t LogoPart(std::int32_t logo, std::uint32_t part)
{
    // Part 0 is the lowest ten bits, so the shift is 0, 10 or 20. A logo of 7343109 is 5 + 3 *
    // 1024 + 7 * 1048576 and gives 5, 3 and 7 for parts 0, 1 and 2. A part of 4 or more would
    // shift by at least the width of the type, which is undefined.
    const std::uint32_t bits = static_cast<std::uint32_t>(logo) >> (part * LogoIndexBits);
    // The masked value is at most 1023, so the cast back to signed cannot change it.
    return static_cast<std::int32_t>(bits & LogoIndexMask);
}
}  // namespace

VEXA_ROW_FIELDS(TeamEntity, VEXA_FIELD(founder_user_id) VEXA_FIELD(stamp_created) VEXA_FIELD(name)
                                VEXA_FIELD(tag) VEXA_FIELD(description) VEXA_FIELD(min_trophy_requirement)
                                    VEXA_FIELD(member_count) VEXA_FIELD(location) VEXA_FIELD(logo)
                                        VEXA_FIELD(logo_override) VEXA_FIELD(trophies) VEXA_FIELD(type))

void TeamEntity::AfterRead()
{
    // Running this again overwrites the indices, including values a screen has set on them since
    // the last read.
    LogoIndex = LogoPart(logo, 0);
    BackgroundColorIndex = LogoPart(logo, 1);
    ForegroundColorIndex = LogoPart(logo, 2);
    // The override is a number of its own and not packed: it is copied whole, with no mask, and
    // may lie outside 0 to 1023.
    LogoOverrideIndex = logo_override;
}

VEXA_ROW_FIELDS(TeamMemberEntity,
                VEXA_FIELD(role) VEXA_FIELD(request_epic) VEXA_FIELD(v_user_id) VEXA_FIELD(daily_donations)
                    VEXA_FIELD(stamp_last_promote_demote_action) VEXA_FIELD(stamp_next_card_donation)
                        VEXA_FIELD(stamp_next_card_request))

void TeamMemberEntity::AfterRead()
{
    // An empty text leaves its date-time as it was, which on a new row is the default value. The
    // three stamps are handled separately, so one may be set while the others are not.
    if (!stamp_last_promote_demote_action.empty())
        LastPromoteDemoteAction = ParseStamp(stamp_last_promote_demote_action);
    if (!stamp_next_card_donation.empty()) NextCardDonationDateTime = ParseStamp(stamp_next_card_donation);
    if (!stamp_next_card_request.empty()) NextCardRequestDateTime = ParseStamp(stamp_next_card_request);
}

VEXA_ROW_FIELDS(CardRequestAmountEntity, VEXA_FIELD(reward_level) VEXA_FIELD(common) VEXA_FIELD(rare)
                                             VEXA_FIELD(epic) VEXA_FIELD(legendary))

VEXA_ROW_FIELDS(TeamConfigEntity,
                VEXA_FIELD(card_request_amount) VEXA_FIELD(daily_donation_limit_by_reward_level)
                    VEXA_FIELD(locations) VEXA_FIELD(search_locations) VEXA_FIELD(max_members)
                        VEXA_FIELD(max_team_stream_message_length) VEXA_FIELD(min_player_level)
                            VEXA_FIELD(min_trophy_requirement) VEXA_FIELD(search_min_trophies_min)
                                VEXA_FIELD(search_min_trophies_max) VEXA_FIELD(search_min_trophies_step_size)
                                    VEXA_FIELD(types) VEXA_FIELD(creation_fee) VEXA_FIELD(min_name_length)
                                        VEXA_FIELD(max_name_length) VEXA_FIELD(min_descr_length)
                                            VEXA_FIELD(max_descr_length) VEXA_FIELD(promote_demote_cool_down))

VEXA_ROW_FIELDS(TeamTokensToolboxEntity,
                VEXA_FIELD(counter) VEXA_FIELD(level) VEXA_FIELD(end_stamp) VEXA_FIELD(start_stamp))

void TeamTokensToolboxEntity::AfterRead()
{
    // A box with a start text but no end text gets only StartDateTime.
    if (!end_stamp.empty()) EndDateTime = ParseStamp(end_stamp);
    if (!start_stamp.empty()) StartDateTime = ParseStamp(start_stamp);
}

VEXA_ROW_FIELDS(WeeklyTeamDonationsEntity, VEXA_FIELD(donations))

VEXA_ROW_FIELDS(CardDonateAmountEntity,
                VEXA_FIELD(reward_level) VEXA_FIELD(common) VEXA_FIELD(rare) VEXA_FIELD(epic))

std::int16_t CardDonateAmountEntity::GetAmountForRarity(std::string_view rarity) const
{
    // The comparison is exact and case-sensitive, so "Common" falls through to 0. A caller cannot
    // tell that 0 from a row whose amount is itself 0.
    if (rarity == "common") return common;
    if (rarity == "rare") return rare;
    if (rarity == "epic") return epic;
    return 0;
}

// The stream classes do not override this, so it runs for all of them. One that adds its own
// AfterRead must call this one too, or its CreatedDateTime stays at the default.
void TeamStreamEntity::AfterRead()
{
    if (!stamp_created.empty()) CreatedDateTime = ParseStamp(stamp_created);
}

// The members of the stream base, listed once for every stream class.
#define VEXA_TEAM_STREAM_FIELDS VEXA_FIELD(stamp_created) VEXA_FIELD(user)
// A member added to TeamStreamEntity must also go into the shared list above, which then passes it
// on to every stream class here.
VEXA_ROW_FIELDS(TeamStreamMessageEntity, VEXA_TEAM_STREAM_FIELDS VEXA_FIELD(message))
VEXA_ROW_FIELDS(TeamStreamCardRequestEntity,
                VEXA_TEAM_STREAM_FIELDS VEXA_FIELD(v_card) VEXA_FIELD(amount) VEXA_FIELD(max)
                    VEXA_FIELD(xp_per_donation) VEXA_FIELD(money_per_donation) VEXA_FIELD(donors))
VEXA_ROW_FIELDS(TeamStreamFriendlyBattleRequestEntity, VEXA_TEAM_STREAM_FIELDS VEXA_FIELD(race_mode))
VEXA_ROW_FIELDS(TeamStreamJoinRequestEntity, VEXA_TEAM_STREAM_FIELDS)
VEXA_ROW_FIELDS(TeamStreamMemberChangeEntity,
                VEXA_TEAM_STREAM_FIELDS VEXA_FIELD(join_state) VEXA_FIELD(moderator))
VEXA_ROW_FIELDS(TeamStreamRoleChangeEntity,
                VEXA_TEAM_STREAM_FIELDS VEXA_FIELD(change_type) VEXA_FIELD(new_role) VEXA_FIELD(moderator))
VEXA_ROW_FIELDS(TeamStreamNewMessagesEntity, VEXA_TEAM_STREAM_FIELDS VEXA_FIELD(message))
#undef VEXA_TEAM_STREAM_FIELDS

VEXA_ROW_FIELDS(ResultTeamMemberInfoEntity, VEXA_FIELD(donations) VEXA_FIELD(role) VEXA_FIELD(team_tokens)
                                                VEXA_FIELD(trophies) VEXA_FIELD(user))
VEXA_ROW_FIELDS(ResultTeamTrophyLeaderboardEntity, VEXA_FIELD(rank) VEXA_FIELD(own) VEXA_FIELD(team))

}  // namespace vexa::game
