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
#include "framework/assets/NoAssets.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeTestContext.h"
#include "platform/audio/SoundManager.h"
#include "platform/device/AnalyticsStandIn.h"

#include <cstdint>
#include <any>
#include <array>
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
class CardAssetsStandIn final : public vexa::game::testing::NoAssets
{
public:
    std::optional<vexa::platform::Sprite> GetCardSprite(const std::optional<CardAssetKey>& card,
                                                        AssetSize size, bool coloured) const override;
    const vexa::platform::GameObject* GetCardItem(const std::optional<CardAssetKey>& card) const override;

private:
    mutable std::map<std::string, std::unique_ptr<vexa::platform::GameObject>, std::less<>> _templates;
};

// Records the popups it is asked for; a test closes one by calling its callback.
class ScriptedPopupManager final : public IPopupManager
{
public:
    struct Shown
    {
        std::int32_t SceneId;
        vexa::platform::GameObject* Element;
        std::any Data;
        ModalCloseCallback OnClose;
    };
    void Show(std::int32_t sceneId, vexa::platform::GameObject*, vexa::platform::GameObject* contextElement,
              std::any data, ModalCloseCallback onCloseCallback) override
    {
        Requests.push_back({sceneId, contextElement, std::move(data), std::move(onCloseCallback)});
    }
    void Close(const ModalResult& returnValue) override
    {
        if (Requests.empty() || !Requests.back().OnClose) return;
        ModalCloseCallback close = std::move(Requests.back().OnClose);
        close(returnValue);
    }
    vexa::platform::Vector3 GetContextPosition() const override { return Position; }
    std::any RetrieveData() const override { return Requests.empty() ? std::any{} : Requests.back().Data; }
    void Hide() override {}
    void Show() override {}
    void OnSwitchContext(std::int32_t) override {}

    std::vector<Shown> Requests;
    vexa::platform::Vector3 Position;
};

// A car or component card with its stats at this level and the next.
struct CarCardSpec
{
    std::uint32_t Id = 0;
    std::string Type = "car";
    std::string Name = "falcon";
    std::uint32_t CarId = 1;
    std::int32_t Level = 1;
    std::int32_t Amount = 10;
    std::int32_t UpgradeAmount = 10;
    std::int32_t UpgradeCost = 50;
    std::vector<std::string> StatLabels{};
    std::vector<float> StatValues{};
    std::vector<float> StatValuesNext{};
};
std::shared_ptr<CollectionCardEntity> MakeCarCard(const CarCardSpec& spec);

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
    std::shared_ptr<CollectionCardEntity> AddCarCard(const CarCardSpec& spec);
    // The garage's rows: cars 3, 5 (active) and 7, each built from a car card (id * 10), an engine (+ 1)
    // and a hull (+ 2); colours 11 (owned), 12 and 13 (13 without data), patterns 21 (owned) and 22 of car
    // model 1 and 23 of model 2, trails 31 (owned) and 32, horns 41 (owned) and 42.
    void AddGarageRows();
    std::shared_ptr<VehicleEntity> AddVehicle(std::uint32_t id, bool active,
                                              std::array<std::uint32_t, 6> ids);
    std::shared_ptr<CustomizationEntity> AddCustomization(std::uint32_t id, std::string type,
                                                          std::int32_t price, std::vector<std::string> data,
                                                          std::int32_t carId = 0);
    void Own(std::uint32_t customizationId);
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
    std::shared_ptr<ScriptedPopupManager> popups = std::make_shared<ScriptedPopupManager>();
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
