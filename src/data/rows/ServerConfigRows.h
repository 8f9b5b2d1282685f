/*
 * Declares the rows that carry the server's status and configuration. The members in the server's
 * spelling are filled by name through the field lists in the .cpp, and the initial values matter
 * because a member the server leaves out keeps what it had. The status row also has derived
 * members, which AfterRead computes from its texts and IsClientOutdated compares with.
 * GeneralConfigEntity holds two of the other rows as nested objects.
 */
#pragma once

#include "data/rows/Entity.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{

// The server status: maintenance, minimum client version, update window and feature switches.
class ZentravoxEntity final : public Entity
{
    VEXA_ENTITY(ZentravoxEntity, "Zentravox")

public:
    static constexpr std::string_view StateLive = "live";

    std::string state;
    // Three numbers separated by dots, such as "2.5.3". AfterRead splits it into the three minimum
    // version numbers below.
    std::string min_android_client_version;
    std::string min_ios_client_version;
    // An ISO 8601 text. If it is empty or cannot be parsed, AfterRead leaves UpdateStart and
    // UpdateEnd as they were.
    std::string stamp_update_start;
    // In minutes, counted from stamp_update_start.
    std::int32_t update_duration = 0;
    bool races_active = false;
    bool shop_active = false;
    bool shop_active_ios = false;
    bool shop_active_android = false;
    bool ad_sale_active = false;
    bool facebook_active = false;
    bool show_news_button = false;
    bool challenges_active = false;

    // Derived by AfterRead; changing stamp_update_start or update_duration afterwards does not
    // move the window.
    DateTime UpdateStart;
    DateTime UpdateEnd;
    // The three numbers change together or not at all, and 0.0.0 stands for no minimum.
    std::int32_t MinMajorClientVerion = 0;
    std::int32_t MinMinorClientVerion = 0;
    std::int32_t MinHotfixClientVerion = 0;

    // True for the states "maintenance" and "updating" only. An empty or unknown state counts as
    // not in maintenance, and the update window is not consulted.
    bool IsInMaintenance() const;
    bool IsClientOutdated(std::int32_t major, std::int32_t minor, std::int32_t hotfix) const;
    void AfterRead() override;
    bool Equals(const Entity& other) const override;
    std::size_t GetHashCode() const;
};

class GatewayEntity final : public Entity
{
    VEXA_ENTITY(GatewayEntity, "Gateway")

public:
    // Empty until a row supplies it. A JSON number or boolean here fails the read of the row.
    std::string host;
};

class CardCompensationEntity final : public Entity
{
    VEXA_ENTITY(CardCompensationEntity, "CardCompensation")

public:
    bool active = false;
    // Reading replaces the list rather than appending to it, and a null in the row empties it.
    std::vector<std::int32_t> prices;
    std::int32_t min_price_card_compensation_unlock = 0;
    std::int32_t factor = 0;
};

class AdSaleRewardConfigEntity final : public Entity
{
    VEXA_ENTITY(AdSaleRewardConfigEntity, "AdSaleRewardConfig")

public:
    static constexpr std::string_view BoostTypeTime = "time";
    static constexpr std::string_view BoostTypeContent = "content";

    std::int32_t num_videos_per_day = 0;
    std::int32_t num_videos_for_additional_reward = 0;
    std::int32_t best_soft_currency_amount = 0;
    std::int32_t best_hard_currency_amount = 0;
    std::int32_t unlocking_time_reduction = 0;
    std::int32_t num_unlocking_time_reduction_per_slot = 0;
    std::int32_t num_content_boost_per_slot = 0;
    // Reading accepts a list of any length, so check its size before indexing it.
    std::vector<std::int32_t> content_boost_min_max;
};

// Reading stops at the first member that fails, in a nested row as well, and the members read
// before it keep their new values.
class GeneralConfigEntity final : public Entity
{
    VEXA_ENTITY(GeneralConfigEntity, "GeneralConfig")

public:
    std::vector<std::int32_t> car_hp_for_player_level;
    std::vector<std::string> languages;
    // Starts as a row of defaults, so it can be used before anything is read. Reading fills this
    // object in place while nobody else holds it; otherwise a new one takes its place, and the
    // other holder keeps the old values.
    std::shared_ptr<CardCompensationEntity> card_compensation_config =
        std::make_shared<CardCompensationEntity>();
    std::int32_t max_display_name_length = 0;
    std::int32_t min_display_name_length = 0;
    std::int32_t max_victory_money_rewards_per_day = 0;
    std::vector<std::int32_t> reward_level_to_max_racetrack;
    float soft_per_hard_exchange_ratio = 0.0f;
    std::vector<std::int32_t> trophy_reward_levels;
    std::int32_t tutorial_races = 0;
    std::int32_t user_tag_length = 0;
    std::string user_tag_prefix;
    std::vector<std::int32_t> xp_levels;
    std::vector<std::int32_t> unlock_perk_slot_prices;
    std::vector<std::int32_t> unlock_perk_slot_levels;
    // Handled like card_compensation_config: a missing or null member still leaves an object here,
    // not a null pointer.
    std::shared_ptr<AdSaleRewardConfigEntity> ad_sale_reward_config =
        std::make_shared<AdSaleRewardConfigEntity>();
};

class AccountingConfigEntity final : public Entity
{
    VEXA_ENTITY(AccountingConfigEntity, "AccountingConfig")

public:
    std::int32_t max_facebook_friends = 0;
};

class CarConfigEntity final : public Entity
{
    VEXA_ENTITY(CarConfigEntity, "CarConfig")

public:
    std::vector<std::string> stats_labels;
    // One element that cannot be read as a float fails the whole row, not just that element.
    std::vector<float> stats_values;
    std::vector<std::string> stats_units;
};

class MarketingConfigEntity final : public Entity
{
    VEXA_ENTITY(MarketingConfigEntity, "MarketingConfig")

public:
    bool tune_enabled = false;
};

class SeasonConfigEntity final : public Entity
{
    VEXA_ENTITY(SeasonConfigEntity, "SeasonConfig")

public:
    std::int32_t start_trophy_threshold = 0;
    std::int32_t trophy_reset = 0;
    std::int32_t trophy_reset_max = 0;
    std::int32_t end_trophy_reset_min = 0;
    std::int32_t end_trophy_reset_max = 0;
    std::int32_t reward_level_max = 0;
};

// Links the settings and info screens open.
class UrlConfigEntity final : public Entity
{
    VEXA_ENTITY(UrlConfigEntity, "UrlConfig")

public:
    std::string home;
    std::string terms_of_service;
    std::string privacy;
    std::string help;
    std::string support;
    std::string imprint;
    std::string facebook;
    std::string discord;
    std::string invite;
    std::string news;
};

}  // namespace vexa::game
