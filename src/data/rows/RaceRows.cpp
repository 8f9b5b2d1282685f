/*
 * Lists the fields read into the race, track, reward and season rows and completes some of those
 * rows after reading. Nested teams and seasons start as default rows with id 0, so an id still 0
 * after reading means that none was sent. The AfterRead steps for subscriptions, rewards and
 * season participations turn such a row into a null pointer, which means they must run after the
 * fields are filled. The track rows add lookups that work directly on the values read.
 */
#include "data/rows/RaceRows.h"

#include "framework/views/ValueConstants.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vexa::game
{

VEXA_ROW_FIELDS(RaceEntity, VEXA_FIELD(racetrack_id) VEXA_FIELD(url) VEXA_FIELD(type) VEXA_FIELD(mode))

VEXA_ROW_FIELDS(RaceConfigEntity,
                VEXA_FIELD(energy_per_second) VEXA_FIELD(energy_per_second_for_rewardlevels)
                    VEXA_FIELD(max_laps_in_destruction_mode) VEXA_FIELD(laps_per_race)
                        VEXA_FIELD(laps_per_training_race) VEXA_FIELD(laps_per_tutorial_race)
                            VEXA_FIELD(max_energy) VEXA_FIELD(sections_per_segment)
                                VEXA_FIELD(simulation_factor) VEXA_FIELD(start_energy)
                                    VEXA_FIELD(race_victory_tokens) VEXA_FIELD(optional_pve_delay)
                                        VEXA_FIELD(optional_pve_active_for_reward_level)
                                            VEXA_FIELD(pve_trophies) VEXA_FIELD(hp_factor_in_destruction_mode)
                                                VEXA_FIELD(leading_car_repair_in_destruction_mode))

void RaceConfigEntity::AfterRead()
{
    // Every track position is divided by the sections per segment. The row is kept, because the login
    // cannot do without it and Home needs no track; the race setup refuses to start a race with it.
    if (sections_per_segment < 1)
        vexa::platform::Log::Error(
            "RaceConfigEntity {}: sections_per_segment must be at least 1, is {}; races "
            "cannot start",
            id, sections_per_segment);
}

VEXA_ROW_FIELDS(RacetrackEntity, VEXA_FIELD(direction))

std::int32_t RacetrackEntity::GetSceneId() const
{
    // A reverse track's scene is its forward scene plus one, but the ids do not pair up by a fixed
    // offset: Metro is 2 and 7 (scenes 14 and 15), DustValley is 3 and 6 (scenes 12 and 13). The
    // scene can therefore not be calculated from the id. A row of defaults has id 0 and gives -1.
    switch (id)
    {
        case 1: return 16;  // "NewPort_QZ"
        case 2: return 14;  // "Metro_QZ"
        case 3: return 12;  // "DustValley_QZ"
        case 4: return 18;  // "Runway77_QZ"
        case 5: return 17;  // "NewPort_QZ_R"
        case 6: return 13;  // "DustValley_QZ_R"
        case 7: return 15;  // "Metro_QZ_R"
        case 8: return 19;  // "Runway77_QZ_R"
        default: return -1;
    }
}

VEXA_ROW_FIELDS(RacetrackSegmentEntity,
                VEXA_FIELD(handler_x) VEXA_FIELD(handler_y) VEXA_FIELD(lane) VEXA_FIELD(segment_number)
                    VEXA_FIELD(t_sec_0) VEXA_FIELD(t_sec_10) VEXA_FIELD(t_sec_20) VEXA_FIELD(t_sec_30)
                        VEXA_FIELD(t_sec_40) VEXA_FIELD(t_sec_50) VEXA_FIELD(t_sec_60) VEXA_FIELD(t_sec_70)
                            VEXA_FIELD(t_sec_80) VEXA_FIELD(t_sec_90))

bool RacetrackSegmentEntity::HasFlag(std::int32_t flag) const
{
    const auto words = GetSectionFlags();
    // Stops at the first word with the bit set, so a true result does not tell which section has
    // it; use GetSectionFlags for that.
    return std::any_of(words.begin(), words.end(),
                       [flag](std::int32_t word) { return CheckUtils::ContainsFlag(word, flag); });
}

std::array<std::int32_t, RacetrackSegmentEntity::SectionWordCount> RacetrackSegmentEntity::GetSectionFlags()
    const
{
    // The index is the number in the field name divided by ten, so t_sec_30 is at index 3. Keep
    // the order and the count: an initialiser left out would compile and leave a zero word at the
    // end.
    return {t_sec_0,  t_sec_10, t_sec_20, t_sec_30, t_sec_40,
            t_sec_50, t_sec_60, t_sec_70, t_sec_80, t_sec_90};
}

VEXA_ROW_FIELDS(RaceSubscriptionEntity, VEXA_FIELD(car) VEXA_FIELD(user) VEXA_FIELD(team))

void RaceSubscriptionEntity::AfterRead()
{
    // Code that uses a subscription after reading tests the pointer, not the id. The user gets no
    // such treatment and keeps its default row when none is sent.
    if (team && team->id == 0) team = nullptr;
}

VEXA_ROW_FIELDS(RaceRewardEntity,
                VEXA_FIELD(collected) VEXA_FIELD(lap_tokens) VEXA_FIELD(opponent_lap_tokens)
                    VEXA_FIELD(opponent) VEXA_FIELD(toolbox_type) VEXA_FIELD(toolbox_card_bonus)
                        VEXA_FIELD(soft) VEXA_FIELD(soft_bonus) VEXA_FIELD(trophies)
                            VEXA_FIELD(trophies_bonus) VEXA_FIELD(opponent_trophies)
                                VEXA_FIELD(v_opponent_team) VEXA_FIELD(winner) VEXA_FIELD(photo_finish)
                                    VEXA_FIELD(race_type))

std::shared_ptr<RaceRewardEntity> RaceRewardEntity::Clone(const RaceRewardEntity& reward)
{
    // The copy constructor copies the pointers of opponent and v_opponent_team, so an edit made
    // through the clone's opponent shows in the original too. Plain members such as trophies are
    // independent, and setting a nested pointer in one reward leaves the other as it was.
    return std::make_shared<RaceRewardEntity>(reward);
}

void RaceRewardEntity::AfterRead()
{
    // The pointer is tested first because it may already be null, which also makes a second call
    // harmless.
    if (v_opponent_team && v_opponent_team->id == 0) v_opponent_team = nullptr;
}

VEXA_ROW_FIELDS(RaceHistoryEntity,
                VEXA_FIELD(winner) VEXA_FIELD(winner_team) VEXA_FIELD(loser) VEXA_FIELD(loser_team)
                    VEXA_FIELD(winner_power_up_ids) VEXA_FIELD(loser_power_up_ids) VEXA_FIELD(termination)
                        VEXA_FIELD(race_type))

VEXA_ROW_FIELDS(SeasonEntity, VEXA_FIELD(v_winner) VEXA_FIELD(max_trophies))

VEXA_ROW_FIELDS(SeasonParticipationEntity,
                VEXA_FIELD(highest_trophies) VEXA_FIELD(v_season) VEXA_FIELD(v_reward_season)
                    VEXA_FIELD(stamp_end) VEXA_FIELD(started) VEXA_FIELD(toolbox_level)
                        VEXA_FIELD(toolbox_type))

void SeasonParticipationEntity::AfterRead()
{
    // The two seasons are cleared independently, so one can be null while the other is present;
    // test each before use.
    if (v_reward_season && v_reward_season->id == 0) v_reward_season = nullptr;
    if (v_season && v_season->id == 0) v_season = nullptr;
}

}  // namespace vexa::game
