#pragma once

#include "data/rows/Entity.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{

// Defined in data/TeamRows.h; the team rows nest users, so this header only names it.
class TeamEntity;

// A player; also nested in many other rows.
class UserEntity final : public Entity
{
    VEXA_ENTITY(UserEntity, "User")

public:
    std::string language;
    std::string v_lang_file;
    std::string location;
    std::string name;
    std::string role;
    std::string tag;
    std::uint32_t team_id = 0;

    bool HasTeam() const { return team_id != 0; }
};

// Which outside accounts are linked.
class AccountingEntity final : public Entity
{
    VEXA_ENTITY(AccountingEntity, "Accounting")

public:
    bool v_facebook = false;
    bool v_google_play = false;
    bool v_game_center = false;

    bool ConnectedToGameService() const { return v_google_play; }
};

class AccountingExceptionEntity final : public Entity
{
    VEXA_ENTITY(AccountingExceptionEntity, "AccountingException")

public:
    static constexpr std::int32_t StatusOverrideAccount = 1;
    std::int32_t code = 0;
};

enum class LoginExceptionCodes : std::int32_t
{
    Unauthorized = 0,
    InvalidLoginToken = 205,
    LoginTokenExpired = 206,
    NoDeviceIdGiven = 207,
};

class LoginExceptionEntity final : public Entity
{
    VEXA_ENTITY(LoginExceptionEntity, "LoginException")

public:
    std::int32_t code = 0;
    std::string message;
};

// The token the client stores for its next login.
class LoginTokenEntity final : public Entity
{
    VEXA_ENTITY(LoginTokenEntity, "LoginToken")

public:
    std::string token;
};

// A refused action; its message is shown as a floating info text.
class PreconditionExceptionEntity final : public Entity
{
    VEXA_ENTITY(PreconditionExceptionEntity, "PreconditionException")

public:
    std::string message;
};

// The player's currencies.
class BankEntity final : public Entity
{
    VEXA_ENTITY(BankEntity, "Bank")

public:
    std::int32_t hard = 0;  // antimatter
    std::int32_t soft = 0;  // credits
};

class ProgressionEntity final : public Entity
{
    VEXA_ENTITY(ProgressionEntity, "Progression")

public:
    std::int32_t daily_victories = 0;
    std::uint32_t donations = 0;
    std::uint16_t found_cards = 0;
    std::uint16_t player_level = 0;
    std::int32_t reward_level = 0;
    std::int32_t xp_in_level = 0;
    std::uint32_t races = 0;
};

class TrophiesEntity final : public Entity
{
    VEXA_ENTITY(TrophiesEntity, "Trophies")

public:
    std::uint32_t highest_trophies = 0;
    std::int32_t trophies = 0;
};

// The tutorial steps held in TutorialEntity::progress. The home and quest steps are single bits; Race11 to
// Race35 number the sub-steps of the race tutorial and are not bits.
enum class TutorialSteps : std::int32_t
{
    None = 0,
    Race1 = 1,
    Home1 = 2,
    Home2 = 4,
    Race2 = 8,
    Home3 = 16,
    Home4 = 32,
    Race3 = 64,
    Race4 = 128,
    Congratulations = 256,
    ChooseName = 512,
    Garage = 1024,
    Upgrade = 2048,
    Loadout = 4096,
    Social = 8192,
    Perks = 2097152,
    SignalHorn = 4194304,
    Race11 = 11,
    Race12 = 12,
    Race13 = 13,
    Race21 = 21,
    Race22 = 22,
    Race23 = 23,
    Race31 = 31,
    Race32 = 32,
    Race33 = 33,
    Race34 = 34,
    Race35 = 35,
    QuestOnboardingOpensQuestSystem = 16384,
    QuestOnboardingAfterFirstRaceQuestWon = 32768,
    QuestOnboardingAfterFirstRaceQuestLose = 65536,
    QuestOnboardingAfterWonRace = 262144,
    QuestOnboardingTrophiesReached = 524288,
    QuestOnboardingNewReachedLeague2 = 1048576,
};

class TutorialEntity final : public Entity
{
    VEXA_ENTITY(TutorialEntity, "Tutorial")

public:
    std::int32_t progress = 0;  // TutorialSteps bits
    std::int32_t races = 0;
};

// An inbox message.
class MessageEntity final : public Entity
{
    VEXA_ENTITY(MessageEntity, "Message")

public:
    std::string text;
    std::string link;
    std::string link_label;
    bool opened = false;
    std::uint32_t sender = 0;
    std::string type;
    std::string stamp_created;
    bool v_decision = false;
    bool v_ok_button = false;

    DateTime CreatedTime;

    void AfterRead() override;
};

// Three levels, each with the amount to reach and its antimatter and experience reward.
class AchievementEntity final : public Entity
{
    VEXA_ENTITY(AchievementEntity, "Achievement")

public:
    std::string name;
    std::int32_t max_level = 0;
    std::int32_t amount_1 = 0;
    std::int32_t amount_2 = 0;
    std::int32_t amount_3 = 0;
    std::int32_t reward_hard_1 = 0;
    std::int32_t reward_hard_2 = 0;
    std::int32_t reward_hard_3 = 0;
    std::int32_t reward_xp_1 = 0;
    std::int32_t reward_xp_2 = 0;
    std::int32_t reward_xp_3 = 0;
};

// The player's progress on one achievement.
class AchievementSlotEntity final : public Entity
{
    VEXA_ENTITY(AchievementSlotEntity, "AchievementSlot")

public:
    bool completed = false;
    std::int32_t counter = 0;
    bool fulfilled = false;
    std::int32_t level = 0;
    std::shared_ptr<AchievementEntity> v_achievement = std::make_shared<AchievementEntity>();
};

class UserConfigEntity final : public Entity
{
    VEXA_ENTITY(UserConfigEntity, "UserConfig")

public:
    bool name_changed = false;
    bool receive_invite_messages = false;
    // The pending friendly challenges to and by the player; id 0 when there is none (never dropped).
    std::shared_ptr<UserEntity> challenger_user = std::make_shared<UserEntity>();
    std::shared_ptr<UserEntity> challenged_user = std::make_shared<UserEntity>();
    bool team_challenged = false;
    // None after reading when the server sends no rematch.
    std::shared_ptr<UserEntity> rematch_user = std::make_shared<UserEntity>();
    std::string rematch_start_stamp;
    std::string next_quest_replace_stamp;
    std::string challenged_race_mode;

    DateTime RematchStartTime;
    DateTime NextQuestReplaceStamp;

    void AfterRead() override;
};

class TokensEntity final : public Entity
{
    VEXA_ENTITY(TokensEntity, "Tokens")

public:
    std::int32_t all_time_sweeps = 0;
};

class VictoriesEntity final : public Entity
{
    VEXA_ENTITY(VictoriesEntity, "Victories")

public:
    std::uint32_t all_time = 0;
    std::uint32_t daily = 0;
    std::uint32_t monthly = 0;
    std::uint32_t streak = 0;
    std::uint32_t best_streak = 0;
    std::uint32_t weekly = 0;
    std::shared_ptr<UserEntity> v_user = std::make_shared<UserEntity>();
};

// A command the server pushes as a row ("TickConfig", "RematchRequest", "ShowMessage", ...).
class VirtualObjectEntity final : public Entity
{
    VEXA_ENTITY(VirtualObjectEntity, "VirtualObject")

public:
    std::string type;
    std::vector<std::string> parameters;
};

// A deletion: the row of table `type` with this row's id is gone.
class DeletedEntity final : public Entity
{
    VEXA_ENTITY(DeletedEntity, "Deleted")

public:
    std::string type;
};

class UnreadTeamStreamEntity final : public Entity
{
    VEXA_ENTITY(UnreadTeamStreamEntity, "UnreadTeamStream")

public:
    std::int32_t amount = 0;
};

class ResultFriendsEntity final : public Entity
{
    VEXA_ENTITY(ResultFriendsEntity, "ResultFriends")

public:
    bool friends = false;
    bool requested = false;
    bool requests = false;
};

// The `team` rows below are none after reading when the player is in no team; include data/TeamRows.h to
// read them.
class ResultFriendListEntryEntity final : public Entity
{
    VEXA_ENTITY(ResultFriendListEntryEntity, "ResultFriendListEntry")

public:
    ResultFriendListEntryEntity();

    std::string facebook_client_id;
    std::shared_ptr<ProgressionEntity> progression = std::make_shared<ProgressionEntity>();
    std::int32_t trophies = 0;
    std::shared_ptr<TeamEntity> team;
    std::shared_ptr<UserEntity> user = std::make_shared<UserEntity>();

    void AfterRead() override;
};

// The table name itself ends in "Entity".
class ResultUserSearchEntity final : public Entity
{
    VEXA_ENTITY(ResultUserSearchEntity, "ResultUserSearchEntity")

public:
    ResultUserSearchEntity();

    std::shared_ptr<UserEntity> user = std::make_shared<UserEntity>();
    std::shared_ptr<TeamEntity> team;
    std::shared_ptr<TrophiesEntity> trophies = std::make_shared<TrophiesEntity>();

    void AfterRead() override;
};

class ResultUserTrophyLeaderboardEntity final : public Entity
{
    VEXA_ENTITY(ResultUserTrophyLeaderboardEntity, "ResultUserTrophyLeaderboard")

public:
    ResultUserTrophyLeaderboardEntity();

    std::int32_t rank = 0;
    bool own = false;
    std::shared_ptr<ProgressionEntity> progression = std::make_shared<ProgressionEntity>();
    std::shared_ptr<TrophiesEntity> trophies = std::make_shared<TrophiesEntity>();
    std::shared_ptr<TeamEntity> team;
    std::shared_ptr<UserEntity> user = std::make_shared<UserEntity>();

    void AfterRead() override;
};

}  // namespace vexa::game
