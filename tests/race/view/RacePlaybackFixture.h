#pragma once

// What the race's playback controllers use, without a context: the race-bundle templates built by the
// race presentation's own builders, the car parts, the stores with two complete vehicles, a square track
// of four segments with ten sections each, the race model and signals, the sound manager and the
// projectile pools. The race clock is set by hand.

#include "data/AccountRows.h"
#include "data/CardRows.h"
#include "data/IEntityModel.h"
#include "data/RaceRows.h"
#include "framework/AssetTemplates.h"
#include "framework/CarVisualAssets.h"
#include "framework/GamePool.h"
#include "framework/IAssetManager.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/Injector.h"
#include "platform/tween/Tweens.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceModel.h"
#include "race/logic/RaceSetupModel.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/RaceTime.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{

// The asset manager's race and garage parts; every other getter finds nothing.
class RaceAssets final : public IAssetManager
{
public:
    RaceAssets()
    {
        for (const char* name : {"RaceCar_Player", "RaceCar_Opponent", "Explosion_Car", "EliminationWall"})
            AddTemplate(name);
        for (const auto& pool : logic::RaceElementNames::Pools) AddTemplate(std::string(pool.AssetName));
        Chassis["viper"] = std::make_shared<ChassisAsset>();
        Patterns["pattern_stripes"] = std::make_shared<TextureAsset>();
        Trails["basic"] = std::make_shared<TrailAsset>();
    }
    void AddTemplate(const std::string& name) { Templates[name] = AssetTemplates::Build(name, name); }

    std::shared_ptr<AssetBundle> GetAssetBundle(std::uint32_t) const override { return nullptr; }
    std::optional<vexa::platform::Sprite> GetCardSprite(const std::optional<CardAssetKey>&, AssetSize,
                                                        bool) const override
    {
        return std::nullopt;
    }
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
    std::shared_ptr<ChassisAsset> GetVehicleChassisAsset(std::string_view name) const override
    {
        return Find(Chassis, name);
    }
    std::shared_ptr<TextureAsset> GetVehiclePatternAsset(std::string_view name) const override
    {
        return Find(Patterns, name);
    }
    std::shared_ptr<TrailAsset> GetVehicleTrailAsset(std::string_view name) const override
    {
        return Find(Trails, name);
    }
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
    const vexa::platform::GameObject* GetPowerup(std::string_view name) const override
    {
        return Template(name);
    }
    const vexa::platform::GameObject* GetRaceCar(std::string_view name) const override
    {
        return Template(name);
    }
    std::optional<vexa::platform::Sprite> GetPerkSprite(std::string_view) const override
    {
        return std::nullopt;
    }
    std::shared_ptr<vexa::platform::Promise<void>> LoadAssetBundles() override { return nullptr; }
    void SetLoadingProgressSink(std::function<void(float)>) override {}

    const vexa::platform::GameObject* Template(std::string_view name) const
    {
        const auto found = Templates.find(std::string(name));
        return found != Templates.end() ? found->second.get() : nullptr;
    }

    std::map<std::string, std::unique_ptr<vexa::platform::GameObject>> Templates;
    std::map<std::string, std::shared_ptr<ChassisAsset>> Chassis;
    std::map<std::string, std::shared_ptr<TextureAsset>> Patterns;
    std::map<std::string, std::shared_ptr<TrailAsset>> Trails;

private:
    template <typename T>
    static std::shared_ptr<T> Find(const std::map<std::string, std::shared_ptr<T>>& assets,
                                   std::string_view name)
    {
        const auto found = assets.find(std::string(name));
        return found != assets.end() ? found->second : nullptr;
    }
};

// Copies of one race-bundle template, as the race entry's pools make them.
class TemplateCopies final : public vexa::platform::IInstanceProvider
{
public:
    TemplateCopies(const RaceAssets& assets, std::string name)
        : _assets(assets)
        , _name(std::move(name))
    {
    }
    using IInstanceProvider::GetInstance;
    vexa::platform::Object* GetInstance(std::type_index) override
    {
        const vexa::platform::GameObject* prototype = _assets.Template(_name);
        return prototype != nullptr ? vexa::platform::GameObject::Instantiate(*prototype, nullptr) : nullptr;
    }

private:
    const RaceAssets& _assets;
    std::string _name;
};

// The stores and assets a race's cars are built from, shared with the race-start tests.
struct RaceCarRows
{
    static constexpr std::uint32_t PlayerUserId = 42;
    static constexpr std::uint32_t OpponentUserId = 43;

    // Colour rows 1 and 2, pattern row 3, trail row 4; the first colour is the one vehicles differ in.
    static std::shared_ptr<VehicleEntity> Vehicle(std::uint32_t id, std::uint32_t userId,
                                                  std::uint32_t color1)
    {
        auto vehicle = std::make_shared<VehicleEntity>();
        vehicle->id = id;
        vehicle->user_id = userId;
        vehicle->v_car_name = "viper";
        vehicle->customization_id_color_1 = color1;
        vehicle->customization_id_color_2 = 2;
        vehicle->customization_id_color_3 = 1;
        vehicle->customization_id_pattern = 3;
        vehicle->customization_id_trail = 4;
        return vehicle;
    }
    static std::shared_ptr<CustomizationEntity> Customization(std::uint32_t id, std::string type,
                                                              std::vector<std::string> data)
    {
        auto row = std::make_shared<CustomizationEntity>();
        row->id = id;
        row->type = std::move(type);
        row->data = std::move(data);
        return row;
    }
    static void Fill(IEntityModel& account, IEntityModel& gameData, IEntityModel& setup)
    {
        auto user = std::make_shared<UserEntity>();
        user->id = PlayerUserId;
        account.AddOrUpdate(user);
        gameData.AddOrUpdate(
            Customization(1, "color", {"#ff0000", "#00ff00", "#0000ff", "#111111", "#222222"}));
        gameData.AddOrUpdate(
            Customization(2, "color", {"#333333", "#444444", "#555555", "#666666", "#777777"}));
        gameData.AddOrUpdate(Customization(3, "pattern", {"pattern_stripes"}));
        gameData.AddOrUpdate(Customization(4, "trail", {"basic"}));
        setup.AddOrUpdate(Vehicle(1, OpponentUserId, 2));
        setup.AddOrUpdate(Vehicle(2, PlayerUserId, 1));
    }
};

class RacePlaybackFixture : public ::testing::Test
{
protected:
    using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

    RacePlaybackFixture()
    {
        RacerAsset::RegisterShaders();
        logic::RaceTime::StartTime = logic::RaceTime::RunningTime = logic::RaceTime::DeltaTime = 0.0f;
        engine.Scenes().LoadScene(0);
        root = vexa::platform::GameObject::CreateInScene("Race", *engine.Scenes().GetActiveScene());
        for (const char* clip : {"sfx_race_car_destruction", "sfx_race_elimination_wall_countdown"})
            sound->RegisterClip(clip, 5.0f);

        auto config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        config->sections_per_segment = 10;
        gameData->AddOrUpdate(config);

        injector->Bind<vexa::platform::Injector>().ToValue(std::weak_ptr<vexa::platform::Injector>(injector));
        injector->Bind<vexa::platform::GameObject>().ToValue(*root).ToName(
            vexa::platform::ContextKeys::ContextView);
        injector->Bind<IEntityModel>()
            .ToValue(std::static_pointer_cast<IEntityModel>(account))
            .ToName(ModelTypes::Account);
        injector->Bind<IEntityModel>()
            .ToValue(std::static_pointer_cast<IEntityModel>(gameData))
            .ToName(ModelTypes::GameData);
        injector->Bind<IAssetManager>().ToValue(std::static_pointer_cast<IAssetManager>(assets));
        injector->Bind<vexa::platform::ISoundManager>().ToValue(
            std::static_pointer_cast<vexa::platform::ISoundManager>(sound));
        injector->Bind<logic::IRaceSetupModel>().To<logic::RaceSetupModel>().ToSingleton();
        injector->Bind<logic::IRaceModel>().To<logic::RaceModel>().ToSingleton();
        injector->Bind<logic::CarDestroyedSignal>().ToSingleton();
        injector->Bind<logic::FollowTargetSignal>().ToSingleton();
        injector->Bind<logic::EliminationDelaySignal>().ToSingleton();
        injector->Bind<logic::PowerUpEffectSignal>().ToSingleton();
        injector->Bind<logic::PitStopFlagChangedSignal>().ToSingleton();
        injector->Bind<logic::PowerUpEnergyChangedSignal>().ToSingleton();
        injector->Bind<logic::PowerUpSlotChangedSignal>().ToSingleton();
        injector->Bind<logic::UpcomingPowerUpChangedSignal>().ToSingleton();
        for (const auto& asset : logic::RaceElementNames::Pools)
        {
            auto pool = std::make_shared<GamePool>();
            pool->SetInstanceProvider(
                std::make_shared<TemplateCopies>(*assets, std::string(asset.AssetName)));
            injector->Bind<GameObjectPool>()
                .ToValue(std::shared_ptr<GameObjectPool>(pool))
                .ToName(asset.Element);
        }

        setup = injector->Get<logic::IRaceSetupModel>();
        setup->Init(SquareTrack(), PowerUps({4, 9, 13, 14, 16, 21, 33, 37, 38, 1021, 7}));
        RaceCarRows::Fill(*account, *gameData, *setup);
        setup->SetPlayerCarId(0);
        setup->SetNumOfCars(2);
        model = injector->Get<logic::IRaceModel>();
    }
    ~RacePlaybackFixture() override
    {
        vexa::platform::Log::SetSink(std::move(_previousSink));
        vexa::platform::Tweens::CancelAll();
        engine.Scenes().UnloadAllNow();
    }

    // The square race lane (side 60) and a pit lane inside it.
    static logic::IRaceSetupModel::Segments SquareTrack()
    {
        logic::IRaceSetupModel::Segments segments;
        const std::vector<std::pair<std::int16_t, std::int16_t>> race{{0, 0}, {60, 0}, {60, 60}, {0, 60}};
        std::int16_t number = 1;
        for (const auto& [x, y] : race)
        {
            auto segment = std::make_shared<RacetrackSegmentEntity>();
            segment->id = static_cast<std::uint32_t>(number);
            segment->segment_number = number++;
            segment->lane = "race";
            segment->handler_x = x;
            segment->handler_y = y;
            segments.push_back(segment);
        }
        return segments;
    }
    static logic::IRaceSetupModel::PowerUps PowerUps(const std::vector<std::uint32_t>& ids)
    {
        logic::IRaceSetupModel::PowerUps rows;
        for (std::uint32_t id : ids)
        {
            auto row = std::make_shared<PowerUpEntity>();
            row->id = id;
            row->power_up_id = id;
            rows.push_back(row);
        }
        return rows;
    }

    // Injects a controller of this set-up.
    template <typename T>
    std::shared_ptr<T> Make()
    {
        auto controller = std::make_shared<T>();
        injector->InjectInto(*controller);
        return controller;
    }
    // Moves the race clock on by `seconds` and runs `update` as the race loop would.
    template <typename F>
    void Frame(float seconds, F&& update)
    {
        logic::RaceTime::DeltaTime = seconds;
        logic::RaceTime::RunningTime += seconds;
        update();
    }
    std::shared_ptr<GameObjectPool> Pool(logic::RaceElement element)
    {
        return injector->Get<GameObjectPool>(element);
    }
    // Error lines logged from now on.
    void CaptureErrors()
    {
        _previousSink =
            vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                if (level == vexa::platform::LogLevel::Error) errors.emplace_back(line);
            });
    }
    std::vector<std::string> Heard(vexa::platform::SoundEventKind kind) const
    {
        std::vector<std::string> names;
        for (const auto& event : sound->Events())
            if (event.Kind == kind) names.push_back(event.Name);
        return names;
    }

    vexa::platform::Engine engine;
    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    std::shared_ptr<RaceAssets> assets = std::make_shared<RaceAssets>();
    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    std::shared_ptr<vexa::platform::Injector> injector = std::make_shared<vexa::platform::Injector>();
    vexa::platform::GameObject* root = nullptr;
    std::shared_ptr<logic::IRaceSetupModel> setup;
    std::shared_ptr<logic::IRaceModel> model;
    std::vector<std::string> errors;

private:
    vexa::platform::Log::Sink _previousSink;
};

}  // namespace vexa::game::race::testing
