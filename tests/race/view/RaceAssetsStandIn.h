/*
 * Supplies templates, rows and injector bindings from which cars and pooled race objects can be
 * made in memory. The pieces are tied together by names and ids: a user leads to the vehicle with
 * its user id, the vehicle to customization rows by id, and the strings in the pattern and trail
 * rows to entries of RaceAssets. BindRaceStandIns puts the stores, assets and sound manager into
 * an injector and gives each race pool a TemplateCopies, which looks up its template whenever an
 * instance is asked for. A key changed on one side has to be changed on the other.
 */
#pragma once

// The race presentation's assets without an asset bundle: the race-bundle templates built by the
// presentation's own builders, one chassis, pattern and trail, and the stores two complete vehicles are built
// from. Shared by the race presentation's tests and the race frame benchmark.

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/stores/IEntityModel.h"
#include "data/rows/RaceRows.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/pools/GamePool.h"
#include "framework/assets/IAssetManager.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/IPool.h"
#include "platform/ioc/Injector.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/RaceEnums.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::game::race::testing
{

// The asset manager's race and garage parts; every other getter finds nothing.
class RaceAssets final : public IAssetManager
{
public:
    RaceAssets()
    {
        // Cars, explosion and wall go into the same map as the pool templates, so GetRaceCar and
        // GetPowerup can each find any of them.
        for (const char* name : {"RaceCar_Player", "RaceCar_Opponent", "Explosion_Car", "EliminationWall"})
            AddTemplate(name);
        for (const auto& pool : logic::RaceElementNames::Pools) AddTemplate(std::string(pool.AssetName));
        // These three keys have to match the names in RaceCarRows: v_car_name there is viper, row
        // 3 holds pattern_stripes and row 4 basic. A key renamed here alone leaves both vehicles
        // without that part.
        Chassis["viper"] = std::make_shared<ChassisAsset>();
        Patterns["pattern_stripes"] = std::make_shared<TextureAsset>();
        Trails["basic"] = std::make_shared<TrailAsset>();
    }
    // Building again under an existing name destroys the old template, so pointers got earlier
    // from Template go stale.
    void AddTemplate(const std::string& name) { Templates[name] = AssetTemplates::Build(name, name); }

    std::shared_ptr<AssetBundle> GetAssetBundle(std::uint32_t) const override { return nullptr; }
    std::optional<vexa::platform::Sprite> GetCardSprite(const std::optional<CardAssetKey>&, AssetSize,
                                                        bool) const override
    {
        return std::nullopt;
    }
    // Named as the power-up bundle names them.
    std::optional<vexa::platform::Sprite> GetPowerUpSpriteRace(std::string_view name, AssetSize size,
                                                               bool coloured) const override
    {
        // Only size L has a coloured form; at other sizes the flag is ignored. The name shield
        // gives shield_c_l at L coloured, shield_w_l at L plain and shield_w_s at any other size.
        // No name is refused, so a wrong one shows only in the sprite's name.
        const char* suffix = size != AssetSize::L ? "_w_s" : coloured ? "_c_l" : "_w_l";
        return vexa::platform::Sprite{std::string(name) + suffix, {64.0f, 64.0f}};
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
    // A name that isn't in the map gives null. That is how a part goes missing in a test: it
    // clears the public map and the lookup then fails.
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
    // Finds nothing until a caller fills PerkSprites, since the constructor leaves it empty.
    std::optional<vexa::platform::Sprite> GetPerkSprite(std::string_view name) const override
    {
        return FindSprite(PerkSprites, name);
    }
    // Gives null rather than a finished promise, so code that chains on the result can't be run
    // against these assets.
    std::shared_ptr<vexa::platform::Promise<void>> LoadAssetBundles() override { return nullptr; }
    // The sink is dropped without being called, so no progress is ever reported.
    void SetLoadingProgressSink(std::function<void(float)>) override {}

    // Templates keeps ownership: the pointer is a prototype to copy from, valid until its entry is
    // replaced or erased.
    const vexa::platform::GameObject* Template(std::string_view name) const
    {
        const auto found = Templates.find(std::string(name));
        return found != Templates.end() ? found->second.get() : nullptr;
    }

    std::map<std::string, std::unique_ptr<vexa::platform::GameObject>> Templates;
    std::map<std::string, std::shared_ptr<ChassisAsset>> Chassis;
    std::map<std::string, std::shared_ptr<TextureAsset>> Patterns;
    std::map<std::string, std::shared_ptr<TrailAsset>> Trails;
    // By the name asked for: a power-up's icon name, a perk card's name.
    std::map<std::string, vexa::platform::Sprite, std::less<>> PerkSprites;

private:
    static std::optional<vexa::platform::Sprite> FindSprite(
        const std::map<std::string, vexa::platform::Sprite, std::less<>>& sprites, std::string_view name)
    {
        const auto found = sprites.find(name);
        return found != sprites.end() ? std::optional(found->second) : std::nullopt;
    }
    template <typename T>
    static std::shared_ptr<T> Find(const std::map<std::string, std::shared_ptr<T>>& assets,
                                   std::string_view name)
    {
        // These maps use the default comparison, which takes a std::string key, so the view is
        // copied into one first.
        const auto found = assets.find(std::string(name));
        return found != assets.end() ? found->second : nullptr;
    }
};

// Copies of one race-bundle template, as the race entry's pools make them.
class TemplateCopies final : public vexa::platform::IInstanceProvider
{
public:
    // The assets are kept by reference and the name by value, so the assets have to outlive the
    // provider and the pool that uses it.
    TemplateCopies(const RaceAssets& assets, std::string name)
        : _assets(assets)
        , _name(std::move(name))
    {
    }
    using IInstanceProvider::GetInstance;
    // The requested type is ignored, as a provider copies one template only. Without the using
    // declaration above, this override would hide the base class's overloads of the same name.
    vexa::platform::Object* GetInstance(std::type_index) override
    {
        // Looked up at each call, not in the constructor, so a template replaced or erased later
        // affects the next copy.
        const vexa::platform::GameObject* prototype = _assets.Template(_name);
        // An unknown name gives null. Copies start without a parent; whoever asked for one has to
        // place it.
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
        // The player's vehicle gets colours 1, 2, 1 and the opponent's 2, 2, 1, so a single paint
        // property fed by the first colour is enough to tell the cars apart.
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
        // What data holds depends on type: five colour strings for a colour row, one asset name
        // for a pattern or trail row.
        auto row = std::make_shared<CustomizationEntity>();
        row->id = id;
        row->type = std::move(type);
        row->data = std::move(data);
        return row;
    }
    static void Fill(IEntityModel& account, IEntityModel& gameData, IEntityModel& setup)
    {
        // Rows are written under fixed ids, so a second call restores them instead of adding
        // duplicates. Nothing is removed: rows a test has added under other ids stay.
        auto user = std::make_shared<UserEntity>();
        user->id = PlayerUserId;
        account.AddOrUpdate(user);
        gameData.AddOrUpdate(
            Customization(1, "color", {"#ff0000", "#00ff00", "#0000ff", "#111111", "#222222"}));
        gameData.AddOrUpdate(
            Customization(2, "color", {"#333333", "#444444", "#555555", "#666666", "#777777"}));
        gameData.AddOrUpdate(Customization(3, "pattern", {"pattern_stripes"}));
        gameData.AddOrUpdate(Customization(4, "trail", {"basic"}));
        // Vehicle ids run opposite to car ids: vehicle 1 belongs to the opponent and vehicle 2 to
        // the player. Code that took the first vehicle for the player's would paint the wrong car.
        setup.AddOrUpdate(Vehicle(1, OpponentUserId, 2));
        setup.AddOrUpdate(Vehicle(2, PlayerUserId, 1));
    }
};

// The track rows a race is set up from.
struct RaceTrackRows
{
    // A race lane through the handler points, in order.
    static logic::IRaceSetupModel::Segments RaceLane(
        const std::vector<std::pair<std::int16_t, std::int16_t>>& points)
    {
        logic::IRaceSetupModel::Segments segments;
        // Segments are numbered from 1 in the order of the points: (0, 0) and (5, 0) become
        // segments 1 and 2, with ids to match. No points give an empty lane.
        std::int16_t number = 1;
        for (const auto& [x, y] : points)
        {
            auto segment = std::make_shared<RacetrackSegmentEntity>();
            segment->id = static_cast<std::uint32_t>(number);
            // The id has to be set before this line, as the increment already moves number on to
            // the next segment.
            segment->segment_number = number++;
            segment->lane = "race";
            segment->handler_x = x;
            segment->handler_y = y;
            segments.push_back(segment);
        }
        return segments;
    }
    // The race's power-up catalogue: one row per id, its power-up id the same.
    static logic::IRaceSetupModel::PowerUps PowerUps(const std::vector<std::uint32_t>& ids)
    {
        logic::IRaceSetupModel::PowerUps rows;
        for (std::uint32_t id : ids)
        {
            // Only the two ids are set; the other fields keep their defaults. Repeated ids are not
            // dropped, so {4, 4} makes two rows.
            auto row = std::make_shared<PowerUpEntity>();
            row->id = id;
            row->power_up_id = id;
            rows.push_back(row);
        }
        return rows;
    }
};

// Binds what the race presentation reads of its context, as the Race context would: the injector itself,
// the context view, the two stores, the assets, the sound manager and each named race pool, whose objects
// are copies of the pool's template.
inline void BindRaceStandIns(const std::shared_ptr<vexa::platform::Injector>& injector,
                             vexa::platform::GameObject& root, const std::shared_ptr<IEntityModel>& account,
                             const std::shared_ptr<IEntityModel>& gameData,
                             const std::shared_ptr<RaceAssets>& assets,
                             const std::shared_ptr<vexa::platform::ISoundManager>& sound)
{
    using vexa::platform::GameObject;
    // Bound weakly: a shared pointer to itself inside the injector would be a cycle that keeps it
    // alive for good.
    injector->Bind<vexa::platform::Injector>().ToValue(std::weak_ptr<vexa::platform::Injector>(injector));
    injector->Bind<GameObject>().ToValue(root).ToName(vexa::platform::ContextKeys::ContextView);
    // Both stores are bound as the same type, so the name alone tells them apart.
    injector->Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account);
    injector->Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData);
    injector->Bind<IAssetManager>().ToValue(std::static_pointer_cast<IAssetManager>(assets));
    injector->Bind<vexa::platform::ISoundManager>().ToValue(sound);
    // Each element gets a pool and a provider of its own, and the element serves as the binding's
    // name. No copies are made at this point; they come when a pool is asked for an object.
    for (const auto& asset : logic::RaceElementNames::Pools)
    {
        auto pool = std::make_shared<GamePool>();
        pool->SetInstanceProvider(std::make_shared<TemplateCopies>(*assets, std::string(asset.AssetName)));
        injector->Bind<vexa::platform::IPool<GameObject>>()
            .ToValue(std::shared_ptr<vexa::platform::IPool<GameObject>>(pool))
            .ToName(asset.Element);
    }
}

}  // namespace vexa::game::race::testing
