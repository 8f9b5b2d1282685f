/*
 * Maps a table name from a reply to a function that makes an empty row of the matching class. The
 * class list in Known() is expanded at compile time into one name and factory pair per class, and
 * the resulting map is built on first use and never changed afterwards. GetEntityTypeByName and
 * the two listing methods read that same map, so what they report always agrees. The factories
 * only create a row with its defaults; filling it from the reply is left to the caller.
 */
#include "data/rows/EntityTypeMapper.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/HomeShellRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/RowMemory.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"

#include <string>
#include <unordered_map>

namespace vexa::game
{
namespace
{
// Each row class gets its own instantiation, and all of them share one signature, so their
// addresses fit the plain Factory pointer. allocate_shared places the row and its reference count
// in one block taken from RowAllocator.
template <typename Row>
EntityPtr Make()
{
    return std::allocate_shared<Row>(RowAllocator<Row>());
}

// The pack expands to one entry per class, keyed by its TableName and not by the class name:
// RaceHistoryEntity is found as "ResultRaceHistory". Two classes with the same TableName would
// leave just one entry. The keys are views, so the names must live as long as the map.
template <typename... Rows>
std::unordered_map<std::string_view, EntityTypeMapper::Factory> Table()
{
    return {{Rows::TableName, &Make<Rows>}...};
}

// Row classes that are not tables of their own are left out, so rows arriving under their names are
// skipped: the bases, "CardCompensation" (it only arrives nested) and "TeamStreamNewMessages" (the client
// makes these itself).
const std::unordered_map<std::string_view, EntityTypeMapper::Factory>& Known()
{
    // A new row class has to be added here, otherwise its table counts as unknown. The order and
    // the groups have no effect on the lookup. As a function-local static the map is ready for the
    // first caller, even one that runs during static initialisation.
    static const auto table = Table<
        // Account and player
        AccountingEntity, AccountingExceptionEntity, AchievementEntity, AchievementSlotEntity, BankEntity,
        DeletedEntity, LoginExceptionEntity, LoginTokenEntity, MessageEntity, PreconditionExceptionEntity,
        ProgressionEntity, ResultFriendListEntryEntity, ResultFriendsEntity, ResultUserSearchEntity,
        ResultUserTrophyLeaderboardEntity, TokensEntity, TrophiesEntity, TutorialEntity,
        UnreadTeamStreamEntity, UserEntity, UserConfigEntity, VictoriesEntity, VirtualObjectEntity,
        // Cards, cars and decks
        CarEntity, CardEntity, CardDeckEntity, CollectionCardEntity, ComponentEntity, CustomizationEntity,
        OwnedCustomizationEntity, PropertiesEntity, PerkEntity, PerkDeckEntity, PowerUpEntity,
        ResultLoadOutEntity, VehicleEntity,
        // Races and seasons
        RaceEntity, RaceConfigEntity, RaceRewardEntity, RaceSubscriptionEntity, RacetrackEntity,
        RacetrackSegmentEntity, RaceHistoryEntity, SeasonEntity, SeasonParticipationEntity,
        // Toolboxes, quests and challenges
        AdSaleEntity, AdSaleRewardEntity, ChallengeEntity, ChallengeRewardEntity, ChallengeRewardSlotEntity,
        ChallengeSlotEntity, QuestEntity, QuestRewardEntity, QuestSlotEntity, ResultChallengeRewardEntity,
        ResultChallengeRewardCardEntity, ResultOpenToolboxEntity, ResultQuestRewardEntity,
        ResultQuestRewardCardEntity, SubQuestEntity, ToolboxEntity, ToolboxConfigEntity, ToolboxSlotEntity,
        // Teams
        CardDonateAmountEntity, CardRequestAmountEntity, ResultTeamMemberInfoEntity,
        ResultTeamMemberPerformanceEntity, ResultTeamTrophyLeaderboardEntity, TeamEntity, TeamConfigEntity,
        TeamMemberEntity, TeamStreamCardRequestEntity, TeamStreamFriendlyBattleRequestEntity,
        TeamStreamJoinRequestEntity, TeamStreamMemberChangeEntity, TeamStreamMessageEntity,
        TeamStreamRoleChangeEntity, TeamTokensToolboxEntity, WeeklyTeamDonationsEntity,
        // Shop
        ActiveBoostEntity, BoostEntity, CardOfferSlotEntity, OfferSlotEntity, ShopOfferEntity,
        SpecialShopOfferEntity, SpecialShopOfferSlotEntity,
        // Server status and configuration
        AccountingConfigEntity, AdSaleRewardConfigEntity, CarConfigEntity, GatewayEntity, GeneralConfigEntity,
        MarketingConfigEntity, SeasonConfigEntity, UrlConfigEntity, ZentravoxEntity>();
    return table;
}
}  // namespace

// Callers must test the result before calling it, since an unknown name gives a null function
// pointer.
EntityTypeMapper::Factory EntityTypeMapper::GetEntityTypeByName(std::string_view tableName)
{
    auto found = Known().find(tableName);
    return found == Known().end() ? nullptr : found->second;
}

std::size_t EntityTypeMapper::KnownTableCount() { return Known().size(); }

std::vector<std::string_view> EntityTypeMapper::KnownTableNames()
{
    // The views point at the names used as map keys, so they stay valid after the returned vector
    // is gone.
    std::vector<std::string_view> names;
    names.reserve(Known().size());
    for (const auto& [name, factory] : Known()) names.push_back(name);
    return names;
}

}  // namespace vexa::game
