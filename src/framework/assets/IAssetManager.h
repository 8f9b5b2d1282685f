#pragma once

#include "framework/assets/AssetSize.h"
#include "platform/ioc/Promise.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::platform
{
class GameObject;
}

namespace vexa::game
{

class AssetBundle;
class ChassisAsset;
class TextureAsset;
class TrailAsset;

// What the card getters need of a collection card, taken from the card row by the data layer: its type
// text, its icon name and which of its four kind rows (power-up, perk, component, car) has a non-zero id.
struct CardAssetKey
{
    std::string Type;
    std::string IconName;
    bool HasPowerUp = false;
    bool HasPerk = false;
    bool HasComponent = false;
    bool HasCar = false;
};

// Opens the asset bundles at start and hands out sprites, templates and car parts by name. Callers pass
// the server's names; the manager adds the fixed prefixes and suffixes. Every getter gives none when its
// bundle holds no asset of that name, and all of them are valid once LoadAssetBundles has resolved.
class IAssetManager
{
public:
    virtual ~IAssetManager() = default;

    // Only 0 (card items) and 1 (race) exist.
    virtual std::shared_ptr<AssetBundle> GetAssetBundle(std::uint32_t bundleId) const = 0;
    // None for no card and for a card type other than "car", "component", "perk" and "power_up".
    virtual std::optional<vexa::platform::Sprite> GetCardSprite(const std::optional<CardAssetKey>& card,
                                                                AssetSize size, bool coloured) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetPowerUpSpriteRace(std::string_view name, AssetSize size,
                                                                       bool coloured) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetShopSprite(std::string_view name) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetLeagueRankSprite(std::string_view name) const = 0;
    // Falls back to the background layer when the bundle has no logo of that index.
    virtual std::optional<vexa::platform::Sprite> GetTeamLogoL1(int index) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetTeamLogoL2(int index) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetTeamLogoOverride(int index) const = 0;
    virtual const vexa::platform::GameObject* GetCardItem(const std::optional<CardAssetKey>& card) const = 0;
    virtual const vexa::platform::GameObject* GetShopOfferPrefab(std::string_view type) const = 0;
    virtual const vexa::platform::GameObject* GetShopOfferPricePrefab(std::string_view type) const = 0;
    virtual const vexa::platform::GameObject* GetShopOfferPurchasePrefab(std::string_view type) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetToolboxSprite(std::string_view name) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetToolboxSpriteHd(std::string_view name) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetTrackIcon(int trackId, AssetSize size) const = 0;
    virtual const vexa::platform::GameObject* GetQuestRewardIcon(std::string_view type,
                                                                 std::string_view subtype) const = 0;
    virtual const vexa::platform::GameObject* GetTeamStreamItem(std::string_view type) const = 0;
    virtual const vexa::platform::GameObject* GetNotificationItem(std::string_view type) const = 0;
    virtual const vexa::platform::GameObject* GetChallengeItem(std::string_view type) const = 0;
    virtual const vexa::platform::GameObject* GetChallengeRewardItem(std::string_view type) const = 0;
    virtual const vexa::platform::GameObject* GetChallengeRewardIconItem(std::string_view type) const = 0;
    virtual std::shared_ptr<ChassisAsset> GetVehicleChassisAsset(std::string_view name) const = 0;
    virtual std::shared_ptr<TextureAsset> GetVehiclePatternAsset(std::string_view pattern) const = 0;
    virtual std::shared_ptr<TrailAsset> GetVehicleTrailAsset(std::string_view name) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetPatternIcon(std::string_view pattern) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetTrailIcon(std::string_view trail) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetHornIcon(std::string_view horn,
                                                              AssetSize size) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetBoosterIcon(std::string_view name) const = 0;
    virtual const vexa::platform::GameObject* GetToolbox(std::string_view type) const = 0;
    virtual const vexa::platform::GameObject* GetPowerup(std::string_view name) const = 0;
    virtual const vexa::platform::GameObject* GetRaceCar(std::string_view name) const = 0;
    virtual std::optional<vexa::platform::Sprite> GetPerkSprite(std::string_view name) const = 0;

    // Opens the bundles over the coming frames. The promise reports the loading bar's progress and is
    // resolved when every bundle is open, or rejected with the reason when one fails to open.
    virtual std::shared_ptr<vexa::platform::Promise<void>> LoadAssetBundles() = 0;
    // Where progress values that do not go through the promise are sent: the loading bar's signal.
    virtual void SetLoadingProgressSink(std::function<void(float)> sink) = 0;
};

}  // namespace vexa::game
