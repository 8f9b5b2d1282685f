#pragma once

#include "framework/assets/IAssetManager.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/core/Routine.h"
#include "platform/device/ApplicationPaths.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{

// The one IAssetManager of the run, bound in the Main context. Opens the 22 content bundles from the
// read-only data folder, about one per frame so that the loading bar moves, and keeps them open for the
// whole run. The bundle files are fixed paths; asset names are only looked up inside the bundles.
class AssetManager : public IAssetManager, public vexa::platform::Injectable
{
public:
    static constexpr std::uint32_t BUNDLE_CARD_ICONS = 0;
    static constexpr std::uint32_t BUNDLE_RACE = 1;
    static constexpr float PROGRESS_VALUE = 0.015f;
    // Where the loading overlay stands when the bundles start loading.
    static constexpr float InitialProgress = 0.3f;

    static constexpr std::string_view WhiteSmallSuffix = "_w_s";
    static constexpr std::string_view WhiteLargeSuffix = "_w_l";
    static constexpr std::string_view ColorLargeSuffix = "_c_l";
    static constexpr std::string_view CollectionCardItemSuffix = "CollectionCardItem";
    static constexpr std::string_view IconPrefix = "ic_";
    static constexpr std::string_view LeagueIconPrefix = "league_";
    static constexpr std::string_view TeamlogoL1Prefix = "teamlogol1_";
    static constexpr std::string_view TeamlogoL2Prefix = "teamlogol2_";
    static constexpr std::string_view TeamlogoOverridePrefix = "teamlogoOverride_";
    static constexpr std::string_view QuestRewardiconPrefix = "QuestRewardIcon_";
    static constexpr std::string_view ShopOfferPricePrefix = "ShopOfferPrice_";
    static constexpr std::string_view ShopOfferPrefix = "ShopOffer_";
    static constexpr std::string_view ShopOfferPurchasePrefix = "ShopOfferPurchase_";
    static constexpr std::string_view TeamStreamItemPrefix = "TeamStreamItem_";
    static constexpr std::string_view NotificationItemPrefix = "NotificationHeader_";
    static constexpr std::string_view ChallengeItemPrefix = "ChallengeItem_";
    static constexpr std::string_view ChallengeRewardItemPrefix = "ChallengeRewardItem_";
    static constexpr std::string_view ChallengeRewardIconItemPrefix = "ChallengeRewardIconItem_";
    // Pattern assets are looked up by the name as given; no getter adds this prefix.
    static constexpr std::string_view VehiclePatternPrefix = "pattern_";
    static constexpr std::string_view PatternIconPrefix = "ic_";
    static constexpr std::string_view TrailIconPrefix = "ic_trail_";
    static constexpr std::string_view HornIconPrefix = "ic_horn_";
    static constexpr std::string_view BoosterIconPrefix = "ic_booster_";
    static constexpr std::string_view ToolboxPrefix = "toolbox_";
    static constexpr std::string_view PerkPrefix = "perk_";
    static constexpr std::string_view ToolboxSpritePrefix = "img_toolbox_";
    static constexpr std::string_view TeamlogoL1Default = "teamlogol1_bg";

    vexa::platform::Inject<IRoutineRunner> RoutineRunner{this};
    // The host's folders; the bundles are read from its read-only data folder.
    vexa::platform::Inject<vexa::platform::ApplicationPaths> Paths{this};

    std::shared_ptr<AssetBundle> GetAssetBundle(std::uint32_t bundleId) const override;
    std::optional<vexa::platform::Sprite> GetCardSprite(const std::optional<CardAssetKey>& card,
                                                        AssetSize size, bool coloured) const override;
    std::optional<vexa::platform::Sprite> GetPowerUpSpriteRace(std::string_view name, AssetSize size,
                                                               bool coloured) const override;
    std::optional<vexa::platform::Sprite> GetShopSprite(std::string_view name) const override;
    std::optional<vexa::platform::Sprite> GetLeagueRankSprite(std::string_view name) const override;
    std::optional<vexa::platform::Sprite> GetTeamLogoL1(int index) const override;
    std::optional<vexa::platform::Sprite> GetTeamLogoL2(int index) const override;
    std::optional<vexa::platform::Sprite> GetTeamLogoOverride(int index) const override;
    const vexa::platform::GameObject* GetCardItem(const std::optional<CardAssetKey>& card) const override;
    const vexa::platform::GameObject* GetShopOfferPrefab(std::string_view type) const override;
    const vexa::platform::GameObject* GetShopOfferPricePrefab(std::string_view type) const override;
    const vexa::platform::GameObject* GetShopOfferPurchasePrefab(std::string_view type) const override;
    std::optional<vexa::platform::Sprite> GetToolboxSprite(std::string_view name) const override;
    std::optional<vexa::platform::Sprite> GetToolboxSpriteHd(std::string_view name) const override;
    std::optional<vexa::platform::Sprite> GetTrackIcon(int trackId, AssetSize size) const override;
    const vexa::platform::GameObject* GetQuestRewardIcon(std::string_view type,
                                                         std::string_view subtype) const override;
    const vexa::platform::GameObject* GetTeamStreamItem(std::string_view type) const override;
    const vexa::platform::GameObject* GetNotificationItem(std::string_view type) const override;
    const vexa::platform::GameObject* GetChallengeItem(std::string_view type) const override;
    const vexa::platform::GameObject* GetChallengeRewardItem(std::string_view type) const override;
    const vexa::platform::GameObject* GetChallengeRewardIconItem(std::string_view type) const override;
    std::shared_ptr<ChassisAsset> GetVehicleChassisAsset(std::string_view name) const override;
    std::shared_ptr<TextureAsset> GetVehiclePatternAsset(std::string_view pattern) const override;
    std::shared_ptr<TrailAsset> GetVehicleTrailAsset(std::string_view name) const override;
    std::optional<vexa::platform::Sprite> GetPatternIcon(std::string_view pattern) const override;
    std::optional<vexa::platform::Sprite> GetTrailIcon(std::string_view trail) const override;
    std::optional<vexa::platform::Sprite> GetHornIcon(std::string_view horn, AssetSize size) const override;
    std::optional<vexa::platform::Sprite> GetBoosterIcon(std::string_view name) const override;
    const vexa::platform::GameObject* GetToolbox(std::string_view type) const override;
    const vexa::platform::GameObject* GetPowerup(std::string_view name) const override;
    const vexa::platform::GameObject* GetRaceCar(std::string_view name) const override;
    std::optional<vexa::platform::Sprite> GetPerkSprite(std::string_view name) const override;

    // The first bundle opens in the frame after the call, not during it: the caller subscribes to the
    // progress after the call returns, and the promise hands progress only to those already listening.
    // A second call while loading or after it returns the same promise.
    std::shared_ptr<vexa::platform::Promise<void>> LoadAssetBundles() override;
    // The team-logo step reports here instead of through the promise; without a sink it goes through
    // the promise like the others.
    void SetLoadingProgressSink(std::function<void(float)> sink) override;

private:
    using BundleHandle = std::shared_ptr<AssetBundle> AssetManager::*;
    struct LoadStep
    {
        std::string_view path;
        BundleHandle handle;
        // Opened in the same frame as the next step.
        bool sharesFrame = false;
        // Its progress goes to the loading-progress sink.
        bool reportsToSink = false;
        // Entered in the id map under this id.
        std::optional<std::uint32_t> bundleId = std::nullopt;
        // The last bundle: no progress step, it resolves the promise.
        bool last = false;
    };
    static const std::vector<LoadStep>& LoadSteps();
    static vexa::platform::Routine LoadRoutine(std::weak_ptr<AssetManager> weakSelf,
                                               std::shared_ptr<vexa::platform::Promise<void>> promise);
    // Opens one bundle; a failure rejects the promise and logs why.
    bool OpenStep(const LoadStep& step, vexa::platform::Promise<void>& promise);

    static std::optional<vexa::platform::Sprite> SpriteOf(const std::shared_ptr<AssetBundle>& bundle,
                                                          std::string_view assetName);
    static const vexa::platform::GameObject* TemplateOf(const std::shared_ptr<AssetBundle>& bundle,
                                                        std::string_view assetName);

    std::shared_ptr<AssetBundle> _bundleCarIcons;
    std::shared_ptr<AssetBundle> _bundleComponentIcons;
    std::shared_ptr<AssetBundle> _bundlePerks;
    std::shared_ptr<AssetBundle> _bundlePowerUps;
    std::shared_ptr<AssetBundle> _bundleShop;
    std::shared_ptr<AssetBundle> _bundleLeagueIcons;
    std::shared_ptr<AssetBundle> _bundleTeamLogos;
    std::shared_ptr<AssetBundle> _bundleToolboxIcons;
    std::shared_ptr<AssetBundle> _bundleTracks;
    std::shared_ptr<AssetBundle> _bundleQuestRewardIcons;
    std::shared_ptr<AssetBundle> _bundleTeam;
    std::shared_ptr<AssetBundle> _bundleNotifications;
    std::shared_ptr<AssetBundle> _bundleChallenges;
    std::shared_ptr<AssetBundle> _bundleCardItems;
    std::shared_ptr<AssetBundle> _bundleGarageCars;
    std::shared_ptr<AssetBundle> _bundleGaragePatterns;
    std::shared_ptr<AssetBundle> _bundleGarageTrails;
    std::shared_ptr<AssetBundle> _bundleGarageHorns;
    std::shared_ptr<AssetBundle> _bundleBooster;
    std::shared_ptr<AssetBundle> _bundleFonts;
    std::shared_ptr<AssetBundle> _bundleToolboxes;
    std::shared_ptr<AssetBundle> _bundleRace;
    std::map<std::uint32_t, std::shared_ptr<AssetBundle>> _assetBundles;

    std::shared_ptr<vexa::platform::Promise<void>> _loading;
    std::function<void(float)> _progressSink;
    float _progress = InitialProgress;
};

}  // namespace vexa::game
