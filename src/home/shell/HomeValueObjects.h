#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/TeamRows.h"
#include "framework/localisation/DateTime.h"
#include "platform/device/IStoreBilling.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::shell
{

// The value objects that travel in the Home signals and modal descriptors: plain data, created empty.

struct LevelUpCardVo
{
    std::uint32_t CollectionCardId = 0;
    bool Compensate = false;
    bool CompensateMissingCards = false;
};

// The data of the booster info dialog: the boost and the expiry of the running one.
struct BoosterInfoVo
{
    std::shared_ptr<BoostEntity> Boost;
    DateTime TimeRemaining;
};

// A shop offer to buy; a real-money offer also carries the store product and, once paid, the transaction.
struct PurchaseShopOfferVo
{
    std::shared_ptr<ShopOfferEntity> ShopOffer;
    std::optional<vexa::platform::StoreProduct> Product;
    std::optional<vexa::platform::StoreTransaction> Transaction;
};

// A team's logo as chosen in the logo chooser.
struct TeamLogoVo
{
    std::int32_t LogoIndex = 0;
    std::int32_t BackgroundColorIndex = 40;
    std::int32_t ForegroundColorIndex = 36;
};

struct TeamCreationVo
{
    std::string Name;
    std::string Description;
    std::string Location;
    std::int32_t Logo = 0;
    std::string Type;
    std::string MinTrophyRequirement;
    TeamLogoVo LogoVo;
};

struct TeamSearchVo
{
    std::string Name;
    std::string Location;
    std::int32_t MinTrophies = 0;
    std::int32_t MinMembers = 0;
    bool Joinable = false;
};

// One running home timer: its target on the server clock and its two callbacks, either of which may be
// empty.
struct TimerVo
{
    std::int32_t Id = 0;
    ::vexa::game::DateTime DateTime;
    std::function<void(TimeSpan)> UpdateCallback;
    std::function<void()> CompleteCallback;
};

// Where the user context menu was opened from.
enum class ScreenContext : std::int32_t
{
    Chat = 0,
    Friends = 1,
};

struct UserContextMenuVo
{
    ScreenContext Context = ScreenContext::Chat;
    std::shared_ptr<UserEntity> User;
};

// A player's profile as "/general/getUserInfo" returns it.
struct UserInfoVo
{
    std::vector<std::shared_ptr<ResultLoadOutEntity>> LoadOuts;
    std::shared_ptr<ProgressionEntity> Progression;
    std::shared_ptr<TrophiesEntity> Trophies;
    std::shared_ptr<TeamEntity> Team;
    std::shared_ptr<ResultTeamMemberInfoEntity> TeamMemberInfo;
    std::shared_ptr<UserEntity> User;
    std::shared_ptr<VictoriesEntity> Victories;
    std::shared_ptr<TokensEntity> Tokens;
    std::shared_ptr<ResultFriendsEntity> Friends;
    std::shared_ptr<VehicleEntity> Vehicle;
};

struct UserSearchVo
{
    std::string SearchUserTerm;
};

// The garage's ordered list of the player's cars.
struct VisualVehiclesVo
{
    std::vector<std::shared_ptr<VehicleEntity>> Vehicles;
};

}  // namespace vexa::game::home::shell
