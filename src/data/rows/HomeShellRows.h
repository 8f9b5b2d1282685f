#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/Entity.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexa::game
{

// A team member's standing and contributions, as the team screens list them.
class ResultTeamMemberPerformanceEntity final : public Entity
{
    VEXA_ENTITY(ResultTeamMemberPerformanceEntity, "ResultTeamMemberPerformance")

public:
    std::int32_t donations = 0;
    std::int32_t donations_last_week = 0;
    std::int32_t donations_two_weeks_before_last = 0;
    std::int32_t donations_week_before_last = 0;
    std::string joined_stamp;
    std::string last_role_change_type;
    std::string role;
    std::string stamp_last_role_change;
    std::string stamp_last_active;
    std::int32_t team_tokens = 0;
    std::int32_t team_tokens_last_week = 0;
    std::int32_t team_tokens_two_weeks_before_last = 0;
    std::int32_t team_tokens_week_before_last = 0;
    std::int32_t trophies = 0;
    std::shared_ptr<UserEntity> user = std::make_shared<UserEntity>();

    DateTime JoinedStamp;
    DateTime StampLastRoleChange;
    DateTime StampLastActive;

    void AfterRead() override;
};

// One donor of a team card request, nested as "donors" in the card-request row.
struct TeamStreamCardRequestDonorVo
{
    std::int32_t user_id = 0;
    std::int32_t amount = 0;

    static const RowFields<TeamStreamCardRequestDonorVo>& Fields();
};

// The shop section to bring into view.
enum class ShopContentType : std::int32_t
{
    None = 0,
    Antimatter = 1,
    Credits = 2,
};

}  // namespace vexa::game
