/*
 * Ties the members of the config rows to the server row members of the same names, and turns the
 * status row's texts into values that can be compared. Reading fills the listed members first and
 * then calls AfterRead, which derives the update window and the three minimum version numbers.
 * IsClientOutdated looks only at those numbers, so its answer follows a new row once AfterRead has
 * run. The other rows here add no derived values of their own and hold what was read.
 */
#include "data/rows/ServerConfigRows.h"

#include "platform/core/Log.h"

#include <charconv>
#include <functional>
#include <stdexcept>

namespace vexa::game
{
namespace
{
// Accepts a part only if all of it is a decimal number that fits 32 bits; otherwise it throws, and
// AfterRead catches that. The whole version text is passed along just for the message.
std::int32_t ParseVersionPart(std::string_view part, std::string_view whole)
{
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Both checks are needed. An empty part or an overflowing number sets the error, but "5b"
    // parses as 5 without one and is refused only because the end pointer stops before the "b".
    if (error != std::errc{} || end != part.data() + part.size())
        throw std::runtime_error("invalid client version '" + std::string(whole) + "'");
    return value;
}
}  // namespace

// A name here must match the server's spelling exactly: a row member without a field is skipped
// silently, and the field then keeps its value. UpdateStart, UpdateEnd and the three version
// numbers are not listed because AfterRead fills them.
VEXA_ROW_FIELDS(ZentravoxEntity,
                VEXA_FIELD(state) VEXA_FIELD(min_android_client_version) VEXA_FIELD(min_ios_client_version)
                    VEXA_FIELD(stamp_update_start) VEXA_FIELD(update_duration) VEXA_FIELD(races_active)
                        VEXA_FIELD(shop_active) VEXA_FIELD(shop_active_ios) VEXA_FIELD(shop_active_android)
                            VEXA_FIELD(ad_sale_active) VEXA_FIELD(facebook_active)
                                VEXA_FIELD(show_news_button) VEXA_FIELD(challenges_active))

bool ZentravoxEntity::IsInMaintenance() const { return state == "maintenance" || state == "updating"; }

// Compares part by part, and the first part that differs decides. With a minimum of 2.5.3, client
// 2.4.9 is outdated because 4 is less than 5, while 3.0.0 is not, although its later parts are
// smaller. A client equal to the minimum is not outdated.
bool ZentravoxEntity::IsClientOutdated(std::int32_t major, std::int32_t minor, std::int32_t hotfix) const
{
    if (major != MinMajorClientVerion) return major < MinMajorClientVerion;
    if (minor != MinMinorClientVerion) return minor < MinMinorClientVerion;
    return hotfix < MinHotfixClientVerion;
}

// Runs when the whole row has been read, so the order of the members in the server row does not
// matter. The stamp and the version are handled independently: a stamp that fails to parse is
// logged and the version is still taken.
void ZentravoxEntity::AfterRead()
{
    if (!stamp_update_start.empty())
    {
        // A bad stamp must not cost the row its maintenance state and feature switches: it counts as no
        // scheduled update.
        if (const auto start = DateTime::ParseIso8601(stamp_update_start))
        {
            UpdateStart = *start;
            // The duration counts in minutes: a start of 10:00 with a duration of 90 ends at
            // 11:30, and a duration of 0 gives an end equal to the start.
            UpdateEnd = UpdateStart + TimeSpan::FromMinutes(update_duration);
        }
        else
            vexa::platform::Log::Error("Received invalid 'stamp_update_start' -> {}", stamp_update_start);
    }
    if (min_android_client_version.empty())
    {
        // No text means no minimum: against 0.0.0 no client with non-negative numbers is outdated.
        // The return leaves the whole method, so a step unrelated to the version belongs above
        // this check.
        MinMajorClientVerion = MinMinorClientVerion = MinHotfixClientVerion = 0;
        return;
    }
    // The parts are views into min_android_client_version, so that string must not change while
    // they are in use.
    std::vector<std::string_view> parts;
    std::string_view rest = min_android_client_version;
    // Splits at each dot and keeps empty parts: "2.5.3" gives "2", "5" and "3", while "2..3" gives
    // an empty middle part that passes the count check and is refused by ParseVersionPart.
    for (;;)
    {
        const auto dot = rest.find('.');
        parts.push_back(rest.substr(0, dot));
        // The last part has no dot after it; substr has already taken the rest of the text, so the
        // loop ends here.
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    if (parts.size() != 3)
    {
        vexa::platform::Log::Error("Received invalid 'min_client_version' -> {}", min_android_client_version);
        return;
    }
    // A bad version text must not cost the client the whole status row (and with it maintenance and the
    // feature switches): the bad text is logged and the minimum stays as it was.
    try
    {
        // All three parts are parsed before any is stored. With "3.1.x" the third call throws, and
        // the old minimum stays whole instead of becoming a mix of new and old numbers.
        const std::int32_t major = ParseVersionPart(parts[0], min_android_client_version);
        const std::int32_t minor = ParseVersionPart(parts[1], min_android_client_version);
        const std::int32_t hotfix = ParseVersionPart(parts[2], min_android_client_version);
        MinMajorClientVerion = major;
        MinMinorClientVerion = minor;
        MinHotfixClientVerion = hotfix;
    }
    catch (const std::exception&)
    {
        vexa::platform::Log::Error("Received invalid 'min_client_version' -> {}", min_android_client_version);
    }
}

// Compares the members as read, not the values derived from them. facebook_active,
// show_news_button and challenges_active take no part, so rows that differ only in those are
// equal.
bool ZentravoxEntity::Equals(const Entity& other) const
{
    // The cast gives null for an entity of another type, which makes the two unequal.
    const auto* status = dynamic_cast<const ZentravoxEntity*>(&other);
    return status != nullptr && state == status->state &&
           min_android_client_version == status->min_android_client_version &&
           min_ios_client_version == status->min_ios_client_version &&
           stamp_update_start == status->stamp_update_start && update_duration == status->update_duration &&
           ad_sale_active == status->ad_sale_active && races_active == status->races_active &&
           shop_active == status->shop_active && shop_active_ios == status->shop_active_ios &&
           shop_active_android == status->shop_active_android;
}

// Combines the same ten members that Equals compares, so equal rows get equal hashes. A member
// added here must be added to Equals too, or equal rows could hash differently.
std::size_t ZentravoxEntity::GetHashCode() const
{
    std::size_t hash = std::hash<std::string>{}(state);
    // Multiplication comes before the exclusive or: a hash of 2 combined with 5 gives 794 ^ 5 =
    // 799. The multiplication makes the order count, so swapping the values of two switches
    // normally changes the result. Overflow wraps, as the type is unsigned.
    const auto combine = [&hash](std::size_t next) { hash = hash * 397 ^ next; };
    combine(std::hash<std::string>{}(min_android_client_version));
    combine(std::hash<std::string>{}(min_ios_client_version));
    combine(std::hash<std::string>{}(stamp_update_start));
    combine(std::hash<std::int32_t>{}(update_duration));
    combine(std::hash<bool>{}(ad_sale_active));
    combine(std::hash<bool>{}(races_active));
    combine(std::hash<bool>{}(shop_active));
    combine(std::hash<bool>{}(shop_active_ios));
    combine(std::hash<bool>{}(shop_active_android));
    return hash;
}

// The host becomes part of every later address, so a number is not taken for one.
VEXA_ROW_FIELDS(GatewayEntity, .AddStrictText("host", &E::host))

VEXA_ROW_FIELDS(CardCompensationEntity, VEXA_FIELD(active) VEXA_FIELD(prices)
                                            VEXA_FIELD(min_price_card_compensation_unlock) VEXA_FIELD(factor))

VEXA_ROW_FIELDS(AdSaleRewardConfigEntity,
                VEXA_FIELD(num_videos_per_day) VEXA_FIELD(num_videos_for_additional_reward)
                    VEXA_FIELD(best_soft_currency_amount) VEXA_FIELD(best_hard_currency_amount)
                        VEXA_FIELD(unlocking_time_reduction) VEXA_FIELD(num_unlocking_time_reduction_per_slot)
                            VEXA_FIELD(num_content_boost_per_slot) VEXA_FIELD(content_boost_min_max))

VEXA_ROW_FIELDS(GeneralConfigEntity,
                VEXA_FIELD(car_hp_for_player_level) VEXA_FIELD(languages) VEXA_FIELD(card_compensation_config)
                    VEXA_FIELD(max_display_name_length) VEXA_FIELD(min_display_name_length)
                        VEXA_FIELD(max_victory_money_rewards_per_day)
                            VEXA_FIELD(reward_level_to_max_racetrack) VEXA_FIELD(soft_per_hard_exchange_ratio)
                                VEXA_FIELD(trophy_reward_levels) VEXA_FIELD(tutorial_races)
                                    VEXA_FIELD(user_tag_length) VEXA_FIELD(user_tag_prefix)
                                        VEXA_FIELD(xp_levels) VEXA_FIELD(unlock_perk_slot_prices)
                                            VEXA_FIELD(unlock_perk_slot_levels)
                                                VEXA_FIELD(ad_sale_reward_config))

VEXA_ROW_FIELDS(AccountingConfigEntity, VEXA_FIELD(max_facebook_friends))

VEXA_ROW_FIELDS(CarConfigEntity, VEXA_FIELD(stats_labels) VEXA_FIELD(stats_values) VEXA_FIELD(stats_units))

VEXA_ROW_FIELDS(MarketingConfigEntity, VEXA_FIELD(tune_enabled))

VEXA_ROW_FIELDS(SeasonConfigEntity, VEXA_FIELD(start_trophy_threshold) VEXA_FIELD(trophy_reset)
                                        VEXA_FIELD(trophy_reset_max) VEXA_FIELD(end_trophy_reset_min)
                                            VEXA_FIELD(end_trophy_reset_max) VEXA_FIELD(reward_level_max))

VEXA_ROW_FIELDS(UrlConfigEntity,
                VEXA_FIELD(home) VEXA_FIELD(terms_of_service) VEXA_FIELD(privacy) VEXA_FIELD(help)
                    VEXA_FIELD(support) VEXA_FIELD(imprint) VEXA_FIELD(facebook) VEXA_FIELD(discord)
                        VEXA_FIELD(invite) VEXA_FIELD(news))

}  // namespace vexa::game
