#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/Entity.h"
#include "data/rows/TeamRows.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{

// A race the server has set up for the player.
class RaceEntity final : public Entity
{
    VEXA_ENTITY(RaceEntity, "Race")

public:
    std::int32_t racetrack_id = 0;
    std::string url;
    std::string type;
    std::string mode;
};

class RaceConfigEntity final : public Entity
{
    VEXA_ENTITY(RaceConfigEntity, "RaceConfig")

public:
    float energy_per_second = 0.0f;
    std::vector<float> energy_per_second_for_rewardlevels;
    std::int32_t max_laps_in_destruction_mode = 0;
    std::int32_t laps_per_race = 0;
    std::int32_t laps_per_training_race = 0;
    std::vector<std::int32_t> laps_per_tutorial_race;
    std::int32_t max_energy = 0;
    std::int32_t sections_per_segment = 0;
    std::int32_t simulation_factor = 0;
    std::int32_t start_energy = 0;
    std::int32_t race_victory_tokens = 0;
    std::int32_t optional_pve_delay = 0;
    std::vector<bool> optional_pve_active_for_reward_level;
    std::int32_t pve_trophies = 0;
    std::int32_t hp_factor_in_destruction_mode = 0;
    std::int32_t leading_car_repair_in_destruction_mode = 0;

    // Not sent: the race setup sets it to 1 / sections_per_segment.
    float SectionStepSize = 0.0f;

    // Refuses a row with fewer than one section per segment: every track position is divided by it.
    void AfterRead() override;
};

class RacetrackEntity final : public Entity
{
    VEXA_ENTITY(RacetrackEntity, "Racetrack")

public:
    std::int32_t direction = 0;

    // The scene of this track, or -1 for an unknown track. The reverse tracks are not in the order of the
    // forward ones.
    std::int32_t GetSceneId() const;
};

// One segment of a track's lane: its control point and the flag sets of its ten sections.
class RacetrackSegmentEntity final : public Entity
{
    VEXA_ENTITY(RacetrackSegmentEntity, "RacetrackSegment")

public:
    std::int16_t handler_x = 0;
    std::int16_t handler_y = 0;
    std::string lane;
    std::int16_t segment_number = 0;  // counted from 1
    std::int32_t t_sec_0 = 0;
    std::int32_t t_sec_10 = 0;
    std::int32_t t_sec_20 = 0;
    std::int32_t t_sec_30 = 0;
    std::int32_t t_sec_40 = 0;
    std::int32_t t_sec_50 = 0;
    std::int32_t t_sec_60 = 0;
    std::int32_t t_sec_70 = 0;
    std::int32_t t_sec_80 = 0;
    std::int32_t t_sec_90 = 0;

    static constexpr std::size_t SectionWordCount = 10;

    // Bit `flag` (modulo 32) is set in any of the ten section words.
    bool HasFlag(std::int32_t flag) const;
    // The ten section words, t_sec_0 first.
    std::array<std::int32_t, SectionWordCount> GetSectionFlags() const;
};

// A participant of a race.
class RaceSubscriptionEntity final : public Entity
{
    VEXA_ENTITY(RaceSubscriptionEntity, "RaceSubscription")

public:
    std::int32_t car = 0;
    std::shared_ptr<UserEntity> user = std::make_shared<UserEntity>();
    std::shared_ptr<TeamEntity> team = std::make_shared<TeamEntity>();  // none after reading without a team

    void AfterRead() override;
};

class RaceRewardEntity final : public Entity
{
    VEXA_ENTITY(RaceRewardEntity, "RaceReward")

public:
    bool collected = false;
    std::int32_t lap_tokens = 0;
    std::int32_t opponent_lap_tokens = 0;
    std::shared_ptr<UserEntity> opponent = std::make_shared<UserEntity>();
    std::string toolbox_type;
    std::int32_t toolbox_card_bonus = 0;
    std::int32_t soft = 0;
    std::int32_t soft_bonus = 0;
    std::int32_t trophies = 0;
    std::int32_t trophies_bonus = 0;
    std::int32_t opponent_trophies = 0;
    // None after reading when the opponent is in no team.
    std::shared_ptr<TeamEntity> v_opponent_team = std::make_shared<TeamEntity>();
    bool winner = false;
    bool photo_finish = false;
    std::string race_type;

    // A copy of every member; the nested rows are shared, not copied.
    static std::shared_ptr<RaceRewardEntity> Clone(const RaceRewardEntity& reward);
    void AfterRead() override;
};

// One past race. The team rows stay present with id 0 when a player has no team.
class RaceHistoryEntity final : public Entity
{
    VEXA_ENTITY(RaceHistoryEntity, "ResultRaceHistory")

public:
    std::shared_ptr<UserEntity> winner = std::make_shared<UserEntity>();
    std::shared_ptr<TeamEntity> winner_team = std::make_shared<TeamEntity>();
    std::shared_ptr<UserEntity> loser = std::make_shared<UserEntity>();
    std::shared_ptr<TeamEntity> loser_team = std::make_shared<TeamEntity>();
    std::string winner_power_up_ids;
    std::string loser_power_up_ids;
    std::string termination;
    std::string race_type;
};

class SeasonEntity final : public Entity
{
    VEXA_ENTITY(SeasonEntity, "Season")

public:
    std::shared_ptr<UserEntity> v_winner = std::make_shared<UserEntity>();
    std::int32_t max_trophies = 0;
};

class SeasonParticipationEntity final : public Entity
{
    VEXA_ENTITY(SeasonParticipationEntity, "SeasonParticipation")

public:
    std::int32_t highest_trophies = 0;
    // Both none after reading when the server sends no season.
    std::shared_ptr<SeasonEntity> v_season = std::make_shared<SeasonEntity>();
    std::shared_ptr<SeasonEntity> v_reward_season = std::make_shared<SeasonEntity>();
    std::string stamp_end;  // kept as text
    bool started = false;
    std::int32_t toolbox_level = 0;
    std::string toolbox_type;

    void AfterRead() override;
};

}  // namespace vexa::game
