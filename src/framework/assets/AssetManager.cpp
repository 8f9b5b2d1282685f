/*
 * Opens a fixed table of asset bundles over several frames, then answers lookups, mostly by
 * building an asset name from a prefix, a key and a suffix. LoadAssetBundles starts a coroutine
 * that walks the table; OpenStep puts each opened bundle into its own member and settles or
 * advances one shared promise. The getters read those members, so while a bundle is not open they
 * give none or null. Callers that need the whole set wait for the promise to resolve.
 */
#include "framework/assets/AssetManager.h"

#include "framework/assets/AssetBundle.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/NLog.h"
#include "framework/localisation/Translator.h"

#include <string>

namespace vexa::game
{
namespace
{
std::string Join(std::string_view a, std::string_view b)
{
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b);
    return joined;
}

// Colour counts at L alone: S and M both get the white small suffix, whatever the flag says.
std::string_view CardSuffix(AssetSize size, bool coloured)
{
    if (size != AssetSize::L) return AssetManager::WhiteSmallSuffix;
    return coloured ? AssetManager::ColorLargeSuffix : AssetManager::WhiteLargeSuffix;
}

std::string_view SizeName(AssetSize size)
{
    switch (size)
    {
        case AssetSize::S: return "s";
        case AssetSize::M: return "m";
        case AssetSize::L: return "l";
    }
    return "s";
}
}  // namespace

// Order matters: the entry marked last resolves the promise, so it has to stay at the end. An
// entry after it would open when the promise had already settled, and without one the promise
// would stay pending. The other 21 entries each add PROGRESS_VALUE, so adding or removing one
// shifts the highest progress reached.
const std::vector<AssetManager::LoadStep>& AssetManager::LoadSteps()
{
    static const std::vector<LoadStep> steps = {
        {.path = "AssetBundles/sprites/caricons", .handle = &AssetManager::_bundleCarIcons},
        {.path = "AssetBundles/sprites/componenticons", .handle = &AssetManager::_bundleComponentIcons},
        {.path = "AssetBundles/sprites/perks", .handle = &AssetManager::_bundlePerks},
        {.path = "AssetBundles/sprites/powerups", .handle = &AssetManager::_bundlePowerUps},
        {.path = "AssetBundles/sprites/shop", .handle = &AssetManager::_bundleShop},
        {.path = "AssetBundles/ui/leagueicons", .handle = &AssetManager::_bundleLeagueIcons},
        // Two bundles in one frame; the team-logo value goes straight to the loading bar.
        {.path = "AssetBundles/sprites/teamlogos",
         .handle = &AssetManager::_bundleTeamLogos,
         .sharesFrame = true,
         .reportsToSink = true},
        {.path = "AssetBundles/sprites/toolboxes", .handle = &AssetManager::_bundleToolboxIcons},
        {.path = "AssetBundles/sprites/tracks", .handle = &AssetManager::_bundleTracks},
        {.path = "AssetBundles/ui/teamchat", .handle = &AssetManager::_bundleTeam},
        {.path = "AssetBundles/ui/notifications", .handle = &AssetManager::_bundleNotifications},
        {.path = "AssetBundles/sprites/questrewardicons", .handle = &AssetManager::_bundleQuestRewardIcons},
        {.path = "AssetBundles/ui/challenges", .handle = &AssetManager::_bundleChallenges},
        {.path = "AssetBundles/ui/carditems",
         .handle = &AssetManager::_bundleCardItems,
         .bundleId = BUNDLE_CARD_ICONS},
        {.path = "AssetBundles/garage/cars", .handle = &AssetManager::_bundleGarageCars},
        {.path = "AssetBundles/garage/patterns", .handle = &AssetManager::_bundleGaragePatterns},
        {.path = "AssetBundles/garage/trails", .handle = &AssetManager::_bundleGarageTrails},
        {.path = "AssetBundles/garage/horns", .handle = &AssetManager::_bundleGarageHorns},
        {.path = "AssetBundles/sprites/booster", .handle = &AssetManager::_bundleBooster},
        {.path = "AssetBundles/fonts", .handle = &AssetManager::_bundleFonts},
        {.path = "AssetBundles/ui/toolboxes", .handle = &AssetManager::_bundleToolboxes},
        {.path = "AssetBundles/race",
         .handle = &AssetManager::_bundleRace,
         .bundleId = BUNDLE_RACE,
         .last = true},
    };
    return steps;
}

std::shared_ptr<vexa::platform::Promise<void>> AssetManager::LoadAssetBundles()
{
    // The promise doubles as the started flag. Repeated calls share one load, and a rejected
    // promise is kept too, so a later call gets the same failure and no second attempt.
    if (_loading) return _loading;
    _loading = std::make_shared<vexa::platform::Promise<void>>();
    std::shared_ptr<AssetManager> self = SharedFromThis<AssetManager>();
    if (!self || !RoutineRunner)
    {
        NLog::LogError("asset bundles not loaded: the asset manager was not made by its context");
        _loading->Reject("the asset manager has no routine runner");
        return _loading;
    }
    const vexa::platform::RoutineHandle handle = RoutineRunner->StartRoutine(LoadRoutine(self, _loading));
    // A routine that did not start would never settle the promise and would leave waiters hanging.
    // The pending check skips the rejection when the promise has already been settled.
    if (!handle.IsRunning() && _loading->IsPending())
        _loading->Reject(
            "the asset bundles could not be loaded: the routine runner did not start the loading");
    return _loading;
}

void AssetManager::SetLoadingProgressSink(std::function<void(float)> sink)
{
    // The sink has to be set before the team-logo step to get its value, which is sent once; with
    // no sink by then, the value goes to the promise.
    _progressSink = std::move(sink);
}

// Parameters are taken by value so that the coroutine frame owns them across its suspensions;
// references to the caller's locals would dangle once LoadAssetBundles has returned.
vexa::platform::Routine AssetManager::LoadRoutine(std::weak_ptr<AssetManager> weakSelf,
                                                  std::shared_ptr<vexa::platform::Promise<void>> promise)
{
    co_await vexa::platform::NextFrame{};
    for (const LoadStep& step : LoadSteps())
    {
        {
            // Locked anew for each step and released at the inner brace, before the wait. Held
            // across co_await, this strong reference would keep the manager alive while the
            // routine is suspended.
            std::shared_ptr<AssetManager> self = weakSelf.lock();
            if (!self)
            {
                promise->Reject("the asset manager went away while loading");
                co_return;
            }
            if (!self->OpenStep(step, *promise)) co_return;
        }
        if (!step.sharesFrame) co_await vexa::platform::NextFrame{};
    }
}

bool AssetManager::OpenStep(const LoadStep& step, vexa::platform::Promise<void>& promise)
{
    const std::filesystem::path folder =
        Paths ? Paths->StreamingAssetsPath : vexa::platform::ApplicationPaths::Defaults().StreamingAssetsPath;
    std::string error;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(folder / step.path, error);
    if (!bundle)
    {
        const std::string reason = "asset bundle \"" + std::string(step.path) + "\" did not open: " + error;
        NLog::LogError(reason);
        promise.Reject(reason);
        return false;
    }
    // Stored before the promise resolves or reports, so a callback run from there already finds
    // this bundle through the getters.
    this->*step.handle = bundle;
    if (step.bundleId) _assetBundles[*step.bundleId] = bundle;
    if (step.last)
    {
        promise.Resolve();
        return true;
    }
    // The last step has returned above, so completion shows as a resolved promise, not as a final
    // progress value. Team logos, the seventh step, send the sum after seven additions.
    _progress += PROGRESS_VALUE;
    if (step.reportsToSink && _progressSink)
        _progressSink(_progress);
    else
        promise.ReportProgress(_progress);
    return true;
}

// A null bundle means that its step has not run or has failed; to the caller this looks the same
// as a missing asset name.
std::optional<vexa::platform::Sprite> AssetManager::SpriteOf(const std::shared_ptr<AssetBundle>& bundle,
                                                             std::string_view assetName)
{
    return bundle ? bundle->LoadSprite(assetName) : std::nullopt;
}

// LoadTemplate may build the template at its first request, yet const getters can call this: the
// manager's constness does not reach through the shared pointer to the bundle.
const vexa::platform::GameObject* AssetManager::TemplateOf(const std::shared_ptr<AssetBundle>& bundle,
                                                           std::string_view assetName)
{
    return bundle ? bundle->LoadTemplate(assetName) : nullptr;
}

std::shared_ptr<AssetBundle> AssetManager::GetAssetBundle(std::uint32_t bundleId) const
{
    auto found = _assetBundles.find(bundleId);
    return found == _assetBundles.end() ? nullptr : found->second;
}

// The type text picks the bundle, while the name is built the same way for all four. IconName
// "turbo" with type "perk", size M and coloured true asks the perk bundle for "turbo" plus the
// white small suffix. Another type gives none.
std::optional<vexa::platform::Sprite> AssetManager::GetCardSprite(const std::optional<CardAssetKey>& card,
                                                                  AssetSize size, bool coloured) const
{
    if (!card) return std::nullopt;
    const std::string name = Join(card->IconName, CardSuffix(size, coloured));
    if (card->Type == "car") return SpriteOf(_bundleCarIcons, name);
    if (card->Type == "component") return SpriteOf(_bundleComponentIcons, name);
    if (card->Type == "perk") return SpriteOf(_bundlePerks, name);
    if (card->Type == "power_up") return SpriteOf(_bundlePowerUps, name);
    return std::nullopt;
}

std::optional<vexa::platform::Sprite> AssetManager::GetPowerUpSpriteRace(std::string_view name,
                                                                         AssetSize size, bool coloured) const
{
    return SpriteOf(_bundlePowerUps, Join(name, CardSuffix(size, coloured)));
}

std::optional<vexa::platform::Sprite> AssetManager::GetShopSprite(std::string_view name) const
{
    return SpriteOf(_bundleShop, Join(IconPrefix, name));
}

std::optional<vexa::platform::Sprite> AssetManager::GetLeagueRankSprite(std::string_view name) const
{
    return SpriteOf(_bundleLeagueIcons, Join(LeagueIconPrefix, name));
}

// A missing numbered sprite falls back to the default logo. GetTeamLogoL2 and GetTeamLogoOverride
// have no such fallback, so their callers must handle none for an unknown index.
std::optional<vexa::platform::Sprite> AssetManager::GetTeamLogoL1(int index) const
{
    if (auto sprite = SpriteOf(_bundleTeamLogos, Join(TeamlogoL1Prefix, std::to_string(index))))
        return sprite;
    return SpriteOf(_bundleTeamLogos, TeamlogoL1Default);
}

std::optional<vexa::platform::Sprite> AssetManager::GetTeamLogoL2(int index) const
{
    return SpriteOf(_bundleTeamLogos, Join(TeamlogoL2Prefix, std::to_string(index)));
}

std::optional<vexa::platform::Sprite> AssetManager::GetTeamLogoOverride(int index) const
{
    return SpriteOf(_bundleTeamLogos, Join(TeamlogoOverridePrefix, std::to_string(index)));
}

const vexa::platform::GameObject* AssetManager::GetCardItem(const std::optional<CardAssetKey>& card) const
{
    if (!card) return nullptr;
    // Flags are tested in order, so a card with both HasPowerUp and HasPerk counts as a power-up.
    // Components share the car template. With no flag set, kind stays empty and the lookup asks
    // for the bare suffix.
    std::string_view kind;
    if (card->HasPowerUp)
        kind = "Powerup";
    else if (card->HasPerk)
        kind = "Perk";
    else if (card->HasComponent || card->HasCar)
        kind = "Car";
    return TemplateOf(_bundleCardItems, Join(kind, CollectionCardItemSuffix));
}

const vexa::platform::GameObject* AssetManager::GetShopOfferPrefab(std::string_view type) const
{
    return TemplateOf(_bundleShop, Join(ShopOfferPrefix, type));
}

const vexa::platform::GameObject* AssetManager::GetShopOfferPricePrefab(std::string_view type) const
{
    return TemplateOf(_bundleShop, Join(ShopOfferPricePrefix, type));
}

const vexa::platform::GameObject* AssetManager::GetShopOfferPurchasePrefab(std::string_view type) const
{
    return TemplateOf(_bundleShop, Join(ShopOfferPurchasePrefix, type));
}

std::optional<vexa::platform::Sprite> AssetManager::GetToolboxSprite(std::string_view name) const
{
    return SpriteOf(_bundleToolboxIcons, Join(ToolboxSpritePrefix, name));
}

std::optional<vexa::platform::Sprite> AssetManager::GetToolboxSpriteHd(std::string_view name) const
{
    return SpriteOf(_bundleToolboxIcons, Join(Join(ToolboxSpritePrefix, name), "_hd"));
}

// M counts as large here, unlike card sprites, where M takes the small suffix: track 3 at M asks
// for "ic_track_3_large".
std::optional<vexa::platform::Sprite> AssetManager::GetTrackIcon(int trackId, AssetSize size) const
{
    const std::string_view format = size == AssetSize::S ? "ic_track_{0}_small" : "ic_track_{0}_large";
    return SpriteOf(_bundleTracks, Translator::Format(format, trackId));
}

// The underscore is added even when the subtype is empty: type "coins" alone asks for the prefix
// plus "coins_", and the manifest name has to match that.
const vexa::platform::GameObject* AssetManager::GetQuestRewardIcon(std::string_view type,
                                                                   std::string_view subtype) const
{
    return TemplateOf(_bundleQuestRewardIcons, Join(Join(QuestRewardiconPrefix, type), Join("_", subtype)));
}

const vexa::platform::GameObject* AssetManager::GetTeamStreamItem(std::string_view type) const
{
    return TemplateOf(_bundleTeam, Join(TeamStreamItemPrefix, type));
}

const vexa::platform::GameObject* AssetManager::GetNotificationItem(std::string_view type) const
{
    return TemplateOf(_bundleNotifications, Join(NotificationItemPrefix, type));
}

const vexa::platform::GameObject* AssetManager::GetChallengeItem(std::string_view type) const
{
    return TemplateOf(_bundleChallenges, Join(ChallengeItemPrefix, type));
}

const vexa::platform::GameObject* AssetManager::GetChallengeRewardItem(std::string_view type) const
{
    return TemplateOf(_bundleChallenges, Join(ChallengeRewardItemPrefix, type));
}

const vexa::platform::GameObject* AssetManager::GetChallengeRewardIconItem(std::string_view type) const
{
    return TemplateOf(_bundleChallenges, Join(ChallengeRewardIconItemPrefix, type));
}

// Chassis, pattern and trail names go to their bundles unchanged, while the icon getters for
// patterns and trails put a prefix before the same key.
std::shared_ptr<ChassisAsset> AssetManager::GetVehicleChassisAsset(std::string_view name) const
{
    return _bundleGarageCars ? _bundleGarageCars->LoadChassisAsset(name) : nullptr;
}

std::shared_ptr<TextureAsset> AssetManager::GetVehiclePatternAsset(std::string_view pattern) const
{
    return _bundleGaragePatterns ? _bundleGaragePatterns->LoadTextureAsset(pattern) : nullptr;
}

std::shared_ptr<TrailAsset> AssetManager::GetVehicleTrailAsset(std::string_view name) const
{
    return _bundleGarageTrails ? _bundleGarageTrails->LoadTrailAsset(name) : nullptr;
}

std::optional<vexa::platform::Sprite> AssetManager::GetPatternIcon(std::string_view pattern) const
{
    return SpriteOf(_bundleGaragePatterns, Join(PatternIconPrefix, pattern));
}

std::optional<vexa::platform::Sprite> AssetManager::GetTrailIcon(std::string_view trail) const
{
    return SpriteOf(_bundleGarageTrails, Join(TrailIconPrefix, trail));
}

// Each size has its own name here, M included: horn "duck" at M asks for the prefix, then
// "duck_m".
std::optional<vexa::platform::Sprite> AssetManager::GetHornIcon(std::string_view horn, AssetSize size) const
{
    return SpriteOf(_bundleGarageHorns, Join(Join(HornIconPrefix, horn), Join("_", SizeName(size))));
}

std::optional<vexa::platform::Sprite> AssetManager::GetBoosterIcon(std::string_view name) const
{
    return SpriteOf(_bundleBooster, Join(BoosterIconPrefix, name));
}

const vexa::platform::GameObject* AssetManager::GetToolbox(std::string_view type) const
{
    return TemplateOf(_bundleToolboxes, Join(ToolboxPrefix, type));
}

const vexa::platform::GameObject* AssetManager::GetPowerup(std::string_view name) const
{
    return TemplateOf(_bundleRace, name);
}

// Makes the same lookup as GetPowerup, so nothing here checks the kind: a power-up's name passed
// in gives the power-up's template.
const vexa::platform::GameObject* AssetManager::GetRaceCar(std::string_view name) const
{
    return TemplateOf(_bundleRace, name);
}

// Reads the race bundle, not the perk bundle that GetCardSprite uses, and takes the white small
// variant. The race bundle opens last, so this gives none until the final loading step.
std::optional<vexa::platform::Sprite> AssetManager::GetPerkSprite(std::string_view name) const
{
    return SpriteOf(_bundleRace, Join(Join(PerkPrefix, name), WhiteSmallSuffix));
}

}  // namespace vexa::game
