/*
 * Fixes the text of request parameter names at compile time and holds no state or logic. Code that
 * builds the parameter object for a Call uses these constants as keys, and GameRemoteService
 * forwards that object under "params" after checking only that it is an object, so a wrong key is
 * not noticed on the client. A C++ name can be changed freely, but its quoted text is what goes
 * over the wire and must stay as the server expects it.
 */
#pragma once

#include <string_view>

namespace vexa::game
{

// The keys of request parameters, as the server spells them.
struct EntityParamKeys
{
    // Account, login and linking.
    static constexpr std::string_view LoginToken = "login_token";
    static constexpr std::string_view DisplayName = "display_name";
    static constexpr std::string_view GooglePlayPlayerId = "google_play_player_id";
    static constexpr std::string_view GameCenterPlayerId = "game_center_player_id";
    static constexpr std::string_view FacebookId = "facebook_id";
    // Differs from the key above by one letter. Both compile in either place, so a mix-up shows
    // only in the request that is sent.
    static constexpr std::string_view FacebookIds = "facebook_ids";
    static constexpr std::string_view FacebookEmail = "facebook_email";
    static constexpr std::string_view DeviceId = "device_id";
    static constexpr std::string_view DeviceModel = "device_model";
    static constexpr std::string_view RegCode = "reg_code";
    // A key of its own beside Language ("language") below: setting one does not fill the other.
    static constexpr std::string_view LangCode = "lang_code";
    static constexpr std::string_view Platform = "platform";
    // Travels inside "params" when a request sets it. GameRemoteService sends the client version
    // apart from this, as "clientVersion" in the envelope and as the "version" header.
    static constexpr std::string_view AppVersion = "app_version";
    static constexpr std::string_view BuildNumber = "build_number";
    static constexpr std::string_view Language = "language";
    static constexpr std::string_view Location = "location";
    static constexpr std::string_view SearchUserTerm = "search_user_term";
    static constexpr std::string_view Tag = "tag";
    static constexpr std::string_view UserId = "user_id";

    // Client error reports (with "platform", "app_version" and "device_model" above).
    static constexpr std::string_view Message = "message";
    static constexpr std::string_view StackTrace = "stack_trace";
    static constexpr std::string_view UnityVersion = "unity_version";
    // A third language key, separate from "lang_code" and "language" above.
    static constexpr std::string_view DeviceLanguage = "device_language";

    // Latency reports.
    static constexpr std::string_view LatenciesCallback = "latencies_callback";
    static constexpr std::string_view LatenciesActivation = "latencies_activation";
    static constexpr std::string_view ConnectionSlow = "connection_slow";
    static constexpr std::string_view ConnectionBad = "connection_bad";
    static constexpr std::string_view Clicks = "clicks";
    // Not a short form of LatenciesCallback: "callbacks" and "latencies_callback" are two keys.
    static constexpr std::string_view Callbacks = "callbacks";

    // Races.
    static constexpr std::string_view RacetrackId = "racetrack_id";
    static constexpr std::string_view RaceMode = "race_mode";
    static constexpr std::string_view Local = "local";

    // The garage.
    static constexpr std::string_view VehicleId = "vehicle_id";
    // The constant spells the number as a word while the key has a digit, so the key cannot be
    // derived from the name: ColorOneId is "color_1_id", not "color_one_id". The next two follow
    // the same pattern.
    static constexpr std::string_view ColorOneId = "color_1_id";
    static constexpr std::string_view ColorTwoId = "color_2_id";
    static constexpr std::string_view ColorThreeId = "color_3_id";
    static constexpr std::string_view PatternId = "pattern_id";
    static constexpr std::string_view TrailId = "trail_id";
    static constexpr std::string_view SignalHornId = "signal_horn_id";
    static constexpr std::string_view CustomizationId = "customization_id";

    // Cards and decks.
    static constexpr std::string_view CollectionCardId = "collection_card_id";
    // Singular and plural are separate keys here as well, and "card_id" at the end of this group
    // is a third one.
    static constexpr std::string_view CollectionCardIds = "collection_card_ids";
    static constexpr std::string_view Compensate = "compensate";
    // Starts with the whole text of Compensate, so a text search for the shorter key finds both.
    static constexpr std::string_view CompensateMissingCards = "compensate_missing_cards";
    static constexpr std::string_view Preset = "preset";
    static constexpr std::string_view CardDeckId = "card_deck_id";
    static constexpr std::string_view PerkDeckId = "perk_deck_id";
    static constexpr std::string_view CardId = "card_id";

    // Toolboxes, boosts, tutorial, quests and challenges.
    static constexpr std::string_view ToolboxSlotId = "toolbox_slot_id";
    static constexpr std::string_view Skip = "skip";
    static constexpr std::string_view BoostType = "boost_type";
    static constexpr std::string_view BoostId = "boost_id";
    static constexpr std::string_view BitField = "bit_field";
    static constexpr std::string_view QuestSlotId = "quest_slot_id";
    static constexpr std::string_view SubQuestId = "sub_quest_id";
    static constexpr std::string_view ChallengeSlotId = "challenge_slot_id";
    // Apart from "challenge_slot_id" above by one word in the middle; each takes its own id.
    static constexpr std::string_view ChallengeRewardSlotId = "challenge_reward_slot_id";

    // The shop.
    static constexpr std::string_view ShopOfferId = "shop_offer_id";
    static constexpr std::string_view OfferSlotId = "offer_slot_id";
    static constexpr std::string_view CardOfferId = "card_offer_id";
    // The team requests below use the same constant, so a new text here would change shop and team
    // requests alike.
    static constexpr std::string_view Amount = "amount";
    static constexpr std::string_view Currency = "currency";
    static constexpr std::string_view Price = "price";
    static constexpr std::string_view Data = "data";

    // Teams (with "message", "amount" and "user_id" above).
    static constexpr std::string_view TeamId = "team_id";
    // Name, like Type and Data, is a bare word without a prefix. A JSON object holds one value per
    // key, so a request that needs two names cannot use this constant for both.
    static constexpr std::string_view Name = "name";
    static constexpr std::string_view Description = "description";
    static constexpr std::string_view Type = "type";
    // MinTrophies ("min_trophies") below is another key, not an abbreviation of this one.
    static constexpr std::string_view MinTrophyRequirement = "min_trophy_requirement";
    static constexpr std::string_view Logo = "logo";
    static constexpr std::string_view MinTrophies = "min_trophies";
    static constexpr std::string_view MinMembers = "min_members";
    static constexpr std::string_view Joinable = "joinable";
    static constexpr std::string_view JoinRequestId = "join_request_id";
    static constexpr std::string_view FriendlyTeamBattleRequestId = "friendly_team_battle_request_id";
    static constexpr std::string_view CardRequestId = "card_request_id";

    // Inbox and achievements.
    static constexpr std::string_view MessageId = "message_id";
    static constexpr std::string_view AchievementSlotId = "achievement_slot_id";
    static constexpr std::string_view Active = "active";
};

}  // namespace vexa::game
