/*
 * Lists the fields of each account row and finishes some rows once they have been read. Nested
 * rows start as default objects, and AfterRead turns some of those whose id is still 0 into null,
 * so later code tests the pointer. AfterRead also parses text stamps into the DateTime members,
 * which are derived and therefore appear in no field list. The constructors that create a team are
 * defined here because the header only forward-declares TeamEntity, and make_shared needs the
 * complete type.
 */
#include "data/rows/AccountRows.h"

#include "data/rows/TeamRows.h"

namespace vexa::game
{

VEXA_ROW_FIELDS(UserEntity, VEXA_FIELD(language) VEXA_FIELD(v_lang_file) VEXA_FIELD(location) VEXA_FIELD(name)
                                VEXA_FIELD(role) VEXA_FIELD(tag) VEXA_FIELD(team_id))
VEXA_ROW_FIELDS(AccountingEntity, VEXA_FIELD(v_facebook) VEXA_FIELD(v_google_play) VEXA_FIELD(v_game_center))
VEXA_ROW_FIELDS(AccountingExceptionEntity, VEXA_FIELD(code))
VEXA_ROW_FIELDS(LoginExceptionEntity, VEXA_FIELD(code) VEXA_FIELD(message))
VEXA_ROW_FIELDS(LoginTokenEntity, VEXA_FIELD(token))
VEXA_ROW_FIELDS(PreconditionExceptionEntity, VEXA_FIELD(message))
VEXA_ROW_FIELDS(BankEntity, VEXA_FIELD(hard) VEXA_FIELD(soft))
VEXA_ROW_FIELDS(ProgressionEntity, VEXA_FIELD(daily_victories) VEXA_FIELD(donations) VEXA_FIELD(found_cards)
                                       VEXA_FIELD(player_level) VEXA_FIELD(reward_level)
                                           VEXA_FIELD(xp_in_level) VEXA_FIELD(races))
VEXA_ROW_FIELDS(TrophiesEntity, VEXA_FIELD(highest_trophies) VEXA_FIELD(trophies))
VEXA_ROW_FIELDS(TutorialEntity, VEXA_FIELD(progress) VEXA_FIELD(races))

VEXA_ROW_FIELDS(MessageEntity,
                VEXA_FIELD(text) VEXA_FIELD(link) VEXA_FIELD(link_label) VEXA_FIELD(opened) VEXA_FIELD(sender)
                    VEXA_FIELD(type) VEXA_FIELD(stamp_created) VEXA_FIELD(v_decision) VEXA_FIELD(v_ok_button))

void MessageEntity::AfterRead()
{
    // An empty stamp is not parsed; CreatedTime then keeps the value it had before.
    if (!stamp_created.empty()) CreatedTime = ParseStamp(stamp_created);
}

VEXA_ROW_FIELDS(AchievementEntity,
                VEXA_FIELD(name) VEXA_FIELD(max_level) VEXA_FIELD(amount_1) VEXA_FIELD(amount_2)
                    VEXA_FIELD(amount_3) VEXA_FIELD(reward_hard_1) VEXA_FIELD(reward_hard_2)
                        VEXA_FIELD(reward_hard_3) VEXA_FIELD(reward_xp_1) VEXA_FIELD(reward_xp_2)
                            VEXA_FIELD(reward_xp_3))
VEXA_ROW_FIELDS(AchievementSlotEntity, VEXA_FIELD(completed) VEXA_FIELD(counter) VEXA_FIELD(fulfilled)
                                           VEXA_FIELD(level) VEXA_FIELD(v_achievement))

VEXA_ROW_FIELDS(UserConfigEntity,
                VEXA_FIELD(name_changed) VEXA_FIELD(receive_invite_messages) VEXA_FIELD(challenger_user)
                    VEXA_FIELD(challenged_user) VEXA_FIELD(team_challenged) VEXA_FIELD(rematch_user)
                        VEXA_FIELD(rematch_start_stamp) VEXA_FIELD(next_quest_replace_stamp)
                            VEXA_FIELD(challenged_race_mode))

void UserConfigEntity::AfterRead()
{
    // Only the rematch opponent becomes null: id 0 drops the row, id 42 keeps it. challenger_user
    // and challenged_user are left alone, so for those a caller checks the id instead of the
    // pointer.
    if (rematch_user && rematch_user->id == 0) rematch_user = nullptr;
    // Parsed whether or not rematch_user was just dropped, so a set RematchStartTime alone does
    // not prove that there is an opponent.
    if (!rematch_start_stamp.empty()) RematchStartTime = ParseStamp(rematch_start_stamp);
    // The source is the text field and the target the DateTime member; their names differ only in
    // case and underscores.
    if (!next_quest_replace_stamp.empty()) NextQuestReplaceStamp = ParseStamp(next_quest_replace_stamp);
}

VEXA_ROW_FIELDS(TokensEntity, VEXA_FIELD(all_time_sweeps))
VEXA_ROW_FIELDS(VictoriesEntity, VEXA_FIELD(all_time) VEXA_FIELD(daily) VEXA_FIELD(monthly) VEXA_FIELD(streak)
                                     VEXA_FIELD(best_streak) VEXA_FIELD(weekly) VEXA_FIELD(v_user))
VEXA_ROW_FIELDS(VirtualObjectEntity, VEXA_FIELD(type) VEXA_FIELD(parameters))
VEXA_ROW_FIELDS(DeletedEntity, VEXA_FIELD(type))
VEXA_ROW_FIELDS(UnreadTeamStreamEntity, VEXA_FIELD(amount))
VEXA_ROW_FIELDS(ResultFriendsEntity, VEXA_FIELD(friends) VEXA_FIELD(requested) VEXA_FIELD(requests))

ResultFriendListEntryEntity::ResultFriendListEntryEntity()
    : team(std::make_shared<TeamEntity>())
{
}

// Here trophies is a plain number, while the search and leaderboard rows below nest a
// TrophiesEntity under the same name.
VEXA_ROW_FIELDS(ResultFriendListEntryEntity, VEXA_FIELD(facebook_client_id) VEXA_FIELD(progression)
                                                 VEXA_FIELD(trophies) VEXA_FIELD(team) VEXA_FIELD(user))

void ResultFriendListEntryEntity::AfterRead()
{
    // The constructor's placeholder team has to last until the fields are read, so it is dropped
    // only here. The user and progression rows stay even with id 0.
    if (team && team->id == 0) team = nullptr;
}

ResultUserSearchEntity::ResultUserSearchEntity()
    : team(std::make_shared<TeamEntity>())
{
}

VEXA_ROW_FIELDS(ResultUserSearchEntity, VEXA_FIELD(user) VEXA_FIELD(team) VEXA_FIELD(trophies))

void ResultUserSearchEntity::AfterRead()
{
    // A player without a team ends with a null team, so check it before use.
    if (team && team->id == 0) team = nullptr;
}

ResultUserTrophyLeaderboardEntity::ResultUserTrophyLeaderboardEntity()
    : team(std::make_shared<TeamEntity>())
{
}

VEXA_ROW_FIELDS(ResultUserTrophyLeaderboardEntity, VEXA_FIELD(rank) VEXA_FIELD(own) VEXA_FIELD(progression)
                                                       VEXA_FIELD(trophies) VEXA_FIELD(team) VEXA_FIELD(user))

void ResultUserTrophyLeaderboardEntity::AfterRead()
{
    // Same rule as for the two rows above: team id 0 becomes null, and the other nested rows are
    // kept.
    if (team && team->id == 0) team = nullptr;
}

}  // namespace vexa::game
