#pragma once

// The real Home context with the garage's bindings on a Main stand-in, the card stores the screens read,
// a recording remote service, and the card tiles' templates behind the Home pools. Rows are made by the
// small factories below.

#include "app/LoginTestContext.h"
#include "data/IUiAnimationController.h"
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeTestContext.h"
#include "platform/audio/SoundManager.h"
#include "platform/device/AnalyticsStandIn.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{

// Counts the blocks of the reward animations.
class CountingAnimations final : public IUiAnimationController
{
public:
    void BlockAnimationForAllTypes() override { ++Blocks; }
    void UnblockAnimationForAllTypes() override { --Blocks; }
    void BlockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void UnblockAnimationForType(std::span<const UiAnimationTypes>) override {}
    void Clear() override {}
    UiAnimationVo GetData(UiAnimationTypes) const override { return {}; }
    void OnEntityChanged(UiAnimationTypes, EntityPtr) override {}
    void OnMultiEntityChanged(UiAnimationTypes, EntityPtr) override {}

    int Blocks = 0;
};

// The card getters of the asset manager without a bundle: tile templates built by the garage's builders,
// a sprite named after the card's key; everything else finds nothing.
class CardAssetsStandIn final : public IAssetManager
{
public:
    std::shared_ptr<AssetBundle> GetAssetBundle(std::uint32_t) const override { return nullptr; }
    std::optional<vexa::platform::Sprite> GetCardSprite(const std::optional<CardAssetKey>& card,
                                                        AssetSize size, bool coloured) const override;
    std::optional<vexa::platform::Sprite> GetPowerUpSpriteRace(std::string_view, AssetSize,
                                                               bool) const override
    {
        return std::nullopt;
    }
    std::optional<vexa::platform::Sprite> GetShopSprite(std::string_view) const override
    {
        return std::nullopt;
    }
    std::optional<vexa::platform::Sprite> GetLeagueRankSprite(std::string_view) const override
    {
        return std::nullopt;
    }
    std::optional<vexa::platform::Sprite> GetTeamLogoL1(int) const override { return std::nullopt; }
    std::optional<vexa::platform::Sprite> GetTeamLogoL2(int) const override { return std::nullopt; }
    std::optional<vexa::platform::Sprite> GetTeamLogoOverride(int) const override { return std::nullopt; }
    const vexa::platform::GameObject* GetCardItem(const std::optional<CardAssetKey>& card) const override;
    const vexa::platform::GameObject* GetShopOfferPrefab(std::string_view) const override { return nullptr; }
    const vexa::platform::GameObject* GetShopOfferPricePrefab(std::string_view) const override
    {
        return nullptr;
    }
    const vexa::platform::GameObject* GetShopOfferPurchasePrefab(std::string_view) const override
    {
        return nullptr;
    }
    std::optional<vexa::platform::Sprite> GetToolboxSprite(std::string_view) const override
    {
        return std::nullopt;
    }
    std::optional<vexa::platform::Sprite> GetToolboxSpriteHd(std::string_view) const override
    {
        return std::nullopt;
    }
    std::optional<vexa::platform::Sprite> GetTrackIcon(int, AssetSize) const override { return std::nullopt; }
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
    std::shared_ptr<TextureAsset> GetVehiclePatternAsset(std::string_view) const override { return nullptr; }
    std::shared_ptr<TrailAsset> GetVehicleTrailAsset(std::string_view) const override { return nullptr; }
    std::optional<vexa::platform::Sprite> GetPatternIcon(std::string_view) const override
    {
        return std::nullopt;
    }
    std::optional<vexa::platform::Sprite> GetTrailIcon(std::string_view) const override
    {
        return std::nullopt;
    }
    std::optional<vexa::platform::Sprite> GetHornIcon(std::string_view, AssetSize) const override
    {
        return std::nullopt;
    }
    std::optional<vexa::platform::Sprite> GetBoosterIcon(std::string_view) const override
    {
        return std::nullopt;
    }
    const vexa::platform::GameObject* GetToolbox(std::string_view) const override { return nullptr; }
    const vexa::platform::GameObject* GetPowerup(std::string_view) const override { return nullptr; }
    const vexa::platform::GameObject* GetRaceCar(std::string_view) const override { return nullptr; }
    std::optional<vexa::platform::Sprite> GetPerkSprite(std::string_view) const override
    {
        return std::nullopt;
    }
    std::shared_ptr<vexa::platform::Promise<void>> LoadAssetBundles() override { return nullptr; }
    void SetLoadingProgressSink(std::function<void(float)>) override {}

private:
    mutable std::map<std::string, std::unique_ptr<vexa::platform::GameObject>, std::less<>> _templates;
};

// What a card row is made of in a test.
struct CardSpec
{
    std::uint32_t Id = 0;
    std::string Type = "power_up";
    std::string Name = "missile";
    std::int32_t Level = 1;
    std::int32_t Amount = 0;
    std::int32_t UpgradeAmount = 10;
    std::int32_t UpgradeCost = 50;
    std::string Rarity = "common";
    std::int16_t Cost = 3;
    bool MinCost = false;
    std::uint32_t PowerUpId = 4;
    std::int32_t RewardLevel = 0;
    std::string PublishStamp{};
    std::int32_t MaxLevel = 10;
    std::vector<std::string> StatLabels{};
    std::vector<float> StatValues{};
    std::vector<float> StatValuesNext{};
    std::vector<std::string> BadStats{};
};

std::shared_ptr<CollectionCardEntity> MakeCard(const CardSpec& spec);
// The texts of the shipped language bundle, English first.
void UseShippedTexts();

class GarageFixture : public HomeFixture
{
protected:
    GarageFixture();

    // The Main stand-in, the Home context and the tile templates behind the pools.
    void StartGarage();
    void TearDown() override;

    std::shared_ptr<CollectionCardEntity> AddCard(const CardSpec& spec);
    std::shared_ptr<CardDeckEntity> AddCardDeck(std::uint32_t id, std::int32_t preset, bool active,
                                                std::vector<std::uint32_t> ids);
    std::shared_ptr<PerkDeckEntity> AddPerkDeck(std::uint32_t id, std::int32_t preset, bool active,
                                                std::vector<std::uint32_t> ids, std::int32_t unlockedSlots);
    // Loads a scene additively and steps until it runs; the first object of T in it.
    template <typename T>
    T* Load(std::int32_t sceneId)
    {
        engine.Scenes().LoadSceneAsync(sceneId, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(4);
        return engine.FindObjectOfType<T>();
    }
    // A signal of the Home context.
    template <typename TSignal>
    std::shared_ptr<TSignal> HomeSignal()
    {
        return Home().Get<TSignal>();
    }

    std::shared_ptr<vexa::game::testing::FakeRemoteService> remote =
        std::make_shared<vexa::game::testing::FakeRemoteService>();
    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    std::shared_ptr<EntityModel> gameData = std::make_shared<EntityModel>();
    std::shared_ptr<CountingAnimations> animations = std::make_shared<CountingAnimations>();
    std::shared_ptr<CardAssetsStandIn> assets = std::make_shared<CardAssetsStandIn>();
    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    std::shared_ptr<vexa::platform::AnalyticsStandIn> analytics =
        std::make_shared<vexa::platform::AnalyticsStandIn>();
    std::shared_ptr<ProgressionEntity> progression = std::make_shared<ProgressionEntity>();
    std::shared_ptr<BankEntity> bank = std::make_shared<BankEntity>();
    std::shared_ptr<GeneralConfigEntity> config = std::make_shared<GeneralConfigEntity>();
    std::shared_ptr<TeamConfigEntity> teamConfig = std::make_shared<TeamConfigEntity>();
};

}  // namespace vexa::game::home::testing
