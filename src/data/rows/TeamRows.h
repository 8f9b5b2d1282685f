#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/Entity.h"
#include "data/rows/HomeShellRows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{

// A team. Its logo packs three 10-bit indices into one number: design, background colour, foreground colour.
class TeamEntity final : public Entity
{
    VEXA_ENTITY(TeamEntity, "Team")

public:
    std::int32_t founder_user_id = 0;
    std::string stamp_created;  // kept as text
    std::string name;
    std::string tag;
    std::string description;
    std::int32_t min_trophy_requirement = 0;
    std::int32_t member_count = 0;
    std::string location;
    std::int32_t logo = 0;
    std::int32_t logo_override = 0;
    std::uint32_t trophies = 0;
    std::string type;

    // Unpacked from `logo` and `logo_override` after reading; the team screens may set them.
    std::int32_t LogoIndex = 0;
    std::int32_t BackgroundColorIndex = 0;
    std::int32_t ForegroundColorIndex = 0;
    std::int32_t LogoOverrideIndex = 0;

    void AfterRead() override;
};

// The player's own membership.
class TeamMemberEntity final : public Entity
{
    VEXA_ENTITY(TeamMemberEntity, "TeamMember")

public:
    std::string role;
    bool request_epic = false;
    std::uint32_t v_user_id = 0;
    std::int32_t daily_donations = 0;
    std::string stamp_last_promote_demote_action;
    std::string stamp_next_card_donation;
    std::string stamp_next_card_request;

    DateTime LastPromoteDemoteAction;
    DateTime NextCardDonationDateTime;
    DateTime NextCardRequestDateTime;

    void AfterRead() override;
};

// How many cards of a rarity may be requested, by reward level.
class CardRequestAmountEntity final : public Entity
{
    VEXA_ENTITY(CardRequestAmountEntity, "CardRequestAmount")

public:
    std::int32_t reward_level = 0;
    std::int32_t common = 0;
    std::int32_t rare = 0;
    std::int32_t epic = 0;
    std::int32_t legendary = 0;
};

class TeamConfigEntity final : public Entity
{
    VEXA_ENTITY(TeamConfigEntity, "TeamConfig")

public:
    std::shared_ptr<CardRequestAmountEntity> card_request_amount =
        std::make_shared<CardRequestAmountEntity>();
    std::vector<std::int32_t> daily_donation_limit_by_reward_level;
    std::vector<std::string> locations;
    std::vector<std::string> search_locations;
    std::int16_t max_members = 0;
    std::int16_t max_team_stream_message_length = 0;
    std::int32_t min_player_level = 0;
    std::vector<std::string> min_trophy_requirement;
    std::int32_t search_min_trophies_min = 0;
    std::int32_t search_min_trophies_max = 0;
    std::int32_t search_min_trophies_step_size = 0;
    std::vector<std::string> types;
    std::int32_t creation_fee = 0;
    std::int32_t min_name_length = 0;
    std::int32_t max_name_length = 0;
    std::int32_t min_descr_length = 0;
    std::int32_t max_descr_length = 0;
    std::int32_t promote_demote_cool_down = 0;
};

// The shared team box.
class TeamTokensToolboxEntity final : public Entity
{
    VEXA_ENTITY(TeamTokensToolboxEntity, "TeamTokensToolbox")

public:
    std::int32_t counter = 0;
    std::int32_t level = 0;
    std::string end_stamp;
    std::string start_stamp;

    DateTime EndDateTime;
    DateTime StartDateTime;

    void AfterRead() override;
};

class WeeklyTeamDonationsEntity final : public Entity
{
    VEXA_ENTITY(WeeklyTeamDonationsEntity, "WeeklyTeamDonations")

public:
    std::int32_t donations = 0;
};

// How many cards of a rarity one member may donate, by reward level.
class CardDonateAmountEntity final : public Entity
{
    VEXA_ENTITY(CardDonateAmountEntity, "CardDonateAmount")

public:
    // Looked up with a 32-bit reward level.
    static constexpr std::string_view TypeRewardLevelKey = "reward_level";

    std::int16_t reward_level = 0;
    std::int16_t common = 0;
    std::int16_t rare = 0;
    std::int16_t epic = 0;

    // Legendary cards, and any other rarity, cannot be donated: 0.
    std::int16_t GetAmountForRarity(std::string_view rarity) const;
};

// Base of the team stream items; not a table of its own. Every stream class parses its creation stamp.
class TeamStreamEntity : public Entity
{
public:
    std::string stamp_created;
    std::shared_ptr<UserEntity> user = std::make_shared<UserEntity>();  // the author

    DateTime CreatedDateTime;

    void AfterRead() override;
};

class TeamStreamMessageEntity final : public TeamStreamEntity
{
    VEXA_ENTITY(TeamStreamMessageEntity, "TeamStreamMessage")

public:
    std::string message;
};

class TeamStreamCardRequestEntity final : public TeamStreamEntity
{
    VEXA_ENTITY(TeamStreamCardRequestEntity, "TeamStreamCardRequest")

public:
    std::shared_ptr<CardEntity> v_card = std::make_shared<CardEntity>();
    std::int32_t amount = 0;
    std::int32_t max = 0;
    std::int32_t xp_per_donation = 0;
    std::int32_t money_per_donation = 0;
    std::vector<TeamStreamCardRequestDonorVo> donors;
};

class TeamStreamFriendlyBattleRequestEntity final : public TeamStreamEntity
{
    VEXA_ENTITY(TeamStreamFriendlyBattleRequestEntity, "TeamStreamFriendlyBattleRequest")

public:
    std::string race_mode;
};

class TeamStreamJoinRequestEntity final : public TeamStreamEntity
{
    VEXA_ENTITY(TeamStreamJoinRequestEntity, "TeamStreamJoinRequest")
};

class TeamStreamMemberChangeEntity final : public TeamStreamEntity
{
    VEXA_ENTITY(TeamStreamMemberChangeEntity, "TeamStreamMemberChange")

public:
    std::string join_state;
    std::shared_ptr<UserEntity> moderator = std::make_shared<UserEntity>();
};

class TeamStreamRoleChangeEntity final : public TeamStreamEntity
{
    VEXA_ENTITY(TeamStreamRoleChangeEntity, "TeamStreamRoleChange")

public:
    std::string change_type;
    std::string new_role;
    std::shared_ptr<UserEntity> moderator = std::make_shared<UserEntity>();
};

// The marker the team chat puts before the first unread item. The server never sends it, so the table
// mapper does not know its name.
class TeamStreamNewMessagesEntity final : public TeamStreamEntity
{
    VEXA_ENTITY(TeamStreamNewMessagesEntity, "TeamStreamNewMessages")

public:
    std::string message;
};

class ResultTeamMemberInfoEntity final : public Entity
{
    VEXA_ENTITY(ResultTeamMemberInfoEntity, "ResultTeamMemberInfo")

public:
    std::int32_t donations = 0;
    std::string role;
    std::int32_t team_tokens = 0;
    std::int32_t trophies = 0;
    std::shared_ptr<UserEntity> user = std::make_shared<UserEntity>();
};

class ResultTeamTrophyLeaderboardEntity final : public Entity
{
    VEXA_ENTITY(ResultTeamTrophyLeaderboardEntity, "ResultTeamTrophyLeaderboard")

public:
    std::int32_t rank = 0;
    bool own = false;
    std::shared_ptr<TeamEntity> team = std::make_shared<TeamEntity>();
};

}  // namespace vexa::game
