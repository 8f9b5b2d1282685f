/*
 * Answers each lookup with nothing at all, so a test can hand over an asset manager and supply
 * just the assets it cares about. Keys are ignored and no state is kept, so call order does not
 * matter and repeated calls give the same answer. Because the methods are marked override, a
 * changed signature in IAssetManager stops the build here instead of silently leaving a method
 * that no longer overrides.
 */
#pragma once

#include "framework/assets/IAssetManager.h"

namespace vexa::game::testing
{

// An asset manager that finds nothing: stand-ins derive from it and override only the getters they serve.
class NoAssets : public IAssetManager
{
public:
    // A null pointer stands for "not found", whatever the number asked for.
    std::shared_ptr<AssetBundle> GetAssetBundle(std::uint32_t) const override { return nullptr; }
    // The empty braces give an optional without a value, not one holding a default sprite, so a
    // caller's has_value() check is false. This goes for the other sprite and icon getters too.
    std::optional<vexa::platform::Sprite> GetCardSprite(const std::optional<CardAssetKey>&, AssetSize,
                                                        bool) const override
    {
        return {};
    }
    std::optional<vexa::platform::Sprite> GetPowerUpSpriteRace(std::string_view, AssetSize,
                                                               bool) const override
    {
        return {};
    }
    std::optional<vexa::platform::Sprite> GetShopSprite(std::string_view) const override { return {}; }
    std::optional<vexa::platform::Sprite> GetLeagueRankSprite(std::string_view) const override { return {}; }
    std::optional<vexa::platform::Sprite> GetTeamLogoL1(int) const override { return {}; }
    std::optional<vexa::platform::Sprite> GetTeamLogoL2(int) const override { return {}; }
    std::optional<vexa::platform::Sprite> GetTeamLogoOverride(int) const override { return {}; }
    // Prefab getters return a plain null pointer, so code under test has to check before it
    // creates anything from the result.
    const vexa::platform::GameObject* GetCardItem(const std::optional<CardAssetKey>&) const override
    {
        return nullptr;
    }
    const vexa::platform::GameObject* GetShopOfferPrefab(std::string_view) const override { return nullptr; }
    const vexa::platform::GameObject* GetShopOfferPricePrefab(std::string_view) const override
    {
        return nullptr;
    }
    const vexa::platform::GameObject* GetShopOfferPurchasePrefab(std::string_view) const override
    {
        return nullptr;
    }
    std::optional<vexa::platform::Sprite> GetToolboxSprite(std::string_view) const override { return {}; }
    std::optional<vexa::platform::Sprite> GetToolboxSpriteHd(std::string_view) const override { return {}; }
    std::optional<vexa::platform::Sprite> GetTrackIcon(int, AssetSize) const override { return {}; }
    const vexa::platform::GameObject* GetQuestRewardIcon(std::string_view, std::string_view) const override
    {
        return nullptr;
    }
    const vexa::platform::GameObject* GetTeamStreamItem(std::string_view) const override { return nullptr; }
    const vexa::platform::GameObject* GetNotificationItem(std::string_view) const override { return nullptr; }
    const vexa::platform::GameObject* GetChallengeItem(std::string_view) const override { return nullptr; }
    const vexa::platform::GameObject* GetChallengeRewardItem(std::string_view) const override
    {
        return nullptr;
    }
    const vexa::platform::GameObject* GetChallengeRewardIconItem(std::string_view) const override
    {
        return nullptr;
    }
    std::shared_ptr<ChassisAsset> GetVehicleChassisAsset(std::string_view) const override { return nullptr; }
    // Null fits the car code directly: RacerAsset::SetPattern takes it as "no pattern" and writes
    // nothing to the paint.
    std::shared_ptr<TextureAsset> GetVehiclePatternAsset(std::string_view) const override { return nullptr; }
    // RacerAsset::SetTrail accepts this null as well and leaves the car without a trail.
    std::shared_ptr<TrailAsset> GetVehicleTrailAsset(std::string_view) const override { return nullptr; }
    std::optional<vexa::platform::Sprite> GetPatternIcon(std::string_view) const override { return {}; }
    std::optional<vexa::platform::Sprite> GetTrailIcon(std::string_view) const override { return {}; }
    std::optional<vexa::platform::Sprite> GetHornIcon(std::string_view, AssetSize) const override
    {
        return {};
    }
    std::optional<vexa::platform::Sprite> GetBoosterIcon(std::string_view) const override { return {}; }
    const vexa::platform::GameObject* GetToolbox(std::string_view) const override { return nullptr; }
    const vexa::platform::GameObject* GetPowerup(std::string_view) const override { return nullptr; }
    const vexa::platform::GameObject* GetRaceCar(std::string_view) const override { return nullptr; }
    std::optional<vexa::platform::Sprite> GetPerkSprite(std::string_view) const override { return {}; }
    std::shared_ptr<vexa::platform::Promise<void>> LoadAssetBundles() override { return nullptr; }
    // The sink is dropped without being called, so a test that waits for loading progress gets
    // none from here.
    void SetLoadingProgressSink(std::function<void(float)>) override {}
};

}  // namespace vexa::game::testing
