#include "home/garage/GarageTestContext.h"

#include "data/MainSignals.h"
#include "framework/localisation/Translator.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/assets/SignalHornClips.h"
#include "framework/assets/ResourceInstanceProvider.h"
#include "home/garage/GarageBindings.h"
#include "home/garage/GarageScenes.h"
#include "home/garage/GarageSounds.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeEnums.h"
#include "home/shop/ShopScenes.h"
#include "platform/ioc/IPool.h"

namespace vexa::game::home::testing
{

// Derives the ids of the linked rows from the card's id, so a test picks one number. Card 7 gets
// catalogue row 1007, current-level row 70 and next-level row 71, while card 8 gets 1008, 80 and
// 81. The card is not stored anywhere; AddCard does that.
std::shared_ptr<CollectionCardEntity> MakeCard(const CardSpec& spec)
{
    auto card = std::make_shared<CollectionCardEntity>();
    card->id = spec.Id;
    card->type = spec.Type;
    card->level = spec.Level;
    card->amount = spec.Amount;
    card->v_card_upgrade_amount = spec.UpgradeAmount;
    card->v_card_upgrade_cost = spec.UpgradeCost;
    CardEntity& catalogue = card->v_card.Edit();
    catalogue.id = spec.Id + 1000;
    catalogue.type = spec.Type;
    catalogue.name = spec.Name;
    catalogue.rarity = spec.Rarity;
    catalogue.category = "projectile";
    catalogue.max_level = spec.MaxLevel;
    catalogue.reward_level = spec.RewardLevel;
    catalogue.publish_stamp = spec.PublishStamp;
    // A spec without a stamp skips AfterRead. With one, the call has to follow the assignment of
    // publish_stamp.
    if (!spec.PublishStamp.empty()) catalogue.AfterRead();
    // Without separate next-level values the current ones are reused, so the two levels differ in
    // id and level but not in stats.
    const std::vector<float> next = spec.StatValuesNext.empty() ? spec.StatValues : spec.StatValuesNext;
    // Only "perk" selects the perk rows; whatever other type is given, even a misspelt one, gets
    // power-up rows.
    if (spec.Type == "perk")
    {
        PerkEntity& perk = card->v_perk.Edit();
        perk.id = spec.Id * 10;
        perk.name = spec.Name;
        perk.level = static_cast<std::int16_t>(spec.Level);
        perk.stats_labels = spec.StatLabels;
        perk.stats_values = spec.StatValues;
        PerkEntity& following = card->v_perk_next_level.Edit();
        // The whole row is copied first and then id, level and values are replaced. Copying later
        // would overwrite them with the current level's. Name and labels carry over, so labels and
        // values stay paired by index as long as the spec's lists have equal lengths.
        following = perk;
        following.id = spec.Id * 10 + 1;
        following.level = static_cast<std::int16_t>(spec.Level + 1);
        following.stats_values = next;
    }
    else
    {
        PowerUpEntity& powerUp = card->v_power_up.Edit();
        powerUp.id = spec.Id * 10;
        powerUp.name = spec.Name;
        powerUp.cost = spec.Cost;
        powerUp.min_cost = spec.MinCost;
        powerUp.power_up_id = spec.PowerUpId;
        powerUp.level = static_cast<std::int16_t>(spec.Level);
        powerUp.stats_labels = spec.StatLabels;
        powerUp.stats_values = spec.StatValues;
        powerUp.bad_stats = spec.BadStats;
        PowerUpEntity& following = card->v_power_up_next_level.Edit();
        // The copy also carries cost, min_cost, power_up_id and bad_stats, so an upgrade changes
        // none of these here.
        following = powerUp;
        following.id = spec.Id * 10 + 1;
        following.level = static_cast<std::int16_t>(spec.Level + 1);
        following.stats_values = next;
    }
    return card;
}

// Uses the same id scheme as MakeCard, but rarity and maximum level are fixed instead of coming
// from the spec. Type "car" fills the car rows, and any other value fills the component rows.
std::shared_ptr<CollectionCardEntity> MakeCarCard(const CarCardSpec& spec)
{
    auto card = std::make_shared<CollectionCardEntity>();
    card->id = spec.Id;
    card->type = spec.Type;
    card->level = spec.Level;
    card->amount = spec.Amount;
    card->v_card_upgrade_amount = spec.UpgradeAmount;
    card->v_card_upgrade_cost = spec.UpgradeCost;
    CardEntity& catalogue = card->v_card.Edit();
    catalogue.id = spec.Id + 1000;
    catalogue.type = spec.Type;
    catalogue.name = spec.Name;
    catalogue.rarity = "rare";
    catalogue.max_level = 10;
    const std::vector<float> next = spec.StatValuesNext.empty() ? spec.StatValues : spec.StatValuesNext;
    // Generic over the row type so that car and component rows go through the same steps. The
    // order matters: following is copied from the finished row before its own id, level and values
    // are set. At level 1 with values {10, 50} and next {12.5, 50}, following ends at level 2 with
    // {12.5, 50}.
    auto fill = [&](auto& row, auto& following) {
        row.id = spec.Id * 10;
        row.name = spec.Name;
        row.level = static_cast<std::int16_t>(spec.Level);
        row.stats_labels = spec.StatLabels;
        row.stats_values = spec.StatValues;
        following = row;
        following.id = spec.Id * 10 + 1;
        following.level = static_cast<std::int16_t>(spec.Level + 1);
        following.stats_values = next;
    };
    if (spec.Type == "car")
    {
        fill(card->v_car.Edit(), card->v_car_next_level.Edit());
        // Set after fill has made its copy, so this assignment reaches the current-level row only.
        card->v_car.Edit().car_id = spec.CarId;
    }
    else
        fill(card->v_component.Edit(), card->v_component_next_level.Edit());
    return card;
}

// Encodes the request in the sprite's name, so a test can tell from the name what was asked for.
// An icon "missile" at size L gives "missile_c_l" when coloured and "missile_w_l" when not. Other
// sizes give "missile_w_s" whatever coloured says. No key gives no sprite.
std::optional<vexa::platform::Sprite> CardAssetsStandIn::GetCardSprite(
    const std::optional<CardAssetKey>& card, AssetSize size, bool coloured) const
{
    if (!card) return std::nullopt;
    return vexa::platform::Sprite{
        card->IconName + (size == AssetSize::L ? (coloured ? "_c_l" : "_w_l") : "_w_s"), {128.0f, 128.0f}};
}

const vexa::platform::GameObject* CardAssetsStandIn::GetCardItem(
    const std::optional<CardAssetKey>& card) const
{
    if (!card) return nullptr;
    // A key with both flags set counts as a power-up, because that flag is tested first.
    const std::string name = card->HasPowerUp ? "PowerupCollectionCardItem"
                             : card->HasPerk  ? "PerkCollectionCardItem"
                                              : "CarCollectionCardItem";
    auto& made = _templates[name];
    if (!made) made = AssetTemplates::Build(name, name);
    return made.get();
}

// The translator is reached through static calls, so its state is not tied to one fixture.
// Resetting it before configuring keeps texts set up by an earlier test from carrying over.
void UseShippedTexts()
{
    Translator::ResetForTests();
    Translator::Sources texts;
    texts.languageBundle = vexa::game::testing::SourceFolder() / "assets/AssetBundles/language";
    Translator::Configure(texts);
}

// Prepares everything that must be in place before StartGarage: texts, the garage's bindings,
// sound clips and the four basic rows. Progression and bank share id 42, and both configuration
// rows have id 1, so an id identifies a row only together with its type.
GarageFixture::GarageFixture()
{
    UseShippedTexts();
    areaBindings = &garage::GarageBindings::Bind;
    for (const auto& clip : garage::GarageSoundClips)
        sound->RegisterClip(std::string(clip.Name), clip.Seconds);
    for (const auto& clip : SignalHornClips) sound->RegisterClip(std::string(clip.Name), clip.Seconds);
    progression->id = 42;
    progression->player_level = 3;
    progression->reward_level = 2;
    bank->id = 42;
    bank->soft = 100;
    bank->hard = 150;
    config->id = 1;
    config->soft_per_hard_exchange_ratio = 10.0f;
    teamConfig->id = 1;
    teamConfig->min_player_level = 2;
    account->AddOrUpdate(progression);
    account->AddOrUpdate(bank);
    gameData->AddOrUpdate(config);
    gameData->AddOrUpdate(teamConfig);
}

// Call this once per test before Load or HomeSignal, since both rely on what is set up here. A
// fatal failure in either start step returns from this method only, so a test that should stop as
// well has to wrap its own call in ASSERT_NO_FATAL_FAILURE.
void GarageFixture::StartGarage()
{
    // Assigned before the contexts start. Binding the fixture's own objects by value lets a test
    // add rows or inspect popups on the same instances that the screens are given. The two stores
    // share one interface and are told apart only by their ModelTypes name.
    extendRoot = [this](vexa::platform::Injector& injector) {
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
        injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
        injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
        injector.Bind<IUiAnimationController>().ToValue(animations).CrossContext();
        injector.Bind<IAssetManager>().ToValue(assets).CrossContext();
        injector.Bind<IPopupManager>().ToValue(popups).CrossContext();
        injector.Bind<vexa::platform::ISoundManager>().ToValue(sound).CrossContext();
        injector.Bind<vexa::platform::IAnalytics>().ToValue(analytics).CrossContext();
        injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
        injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
        injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
        injector.Bind<StartTrainingRaceSignal>().ToSingleton().CrossContext();
        injector.Bind<ProgressionNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<TutorialNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<CollectionCardNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<FoundCollectionCardsNotificationSignal>().ToSingleton().CrossContext();
    };
    ASSERT_NO_FATAL_FAILURE(StartMain());
    ASSERT_NO_FATAL_FAILURE(StartHome());
    using Pool = vexa::platform::IPool<vexa::platform::GameObject>;
    // The pools are fetched from the Home context, so this has to come after StartHome. Each pool
    // gets a provider that looks up its template by the element's name.
    for (shell::HomeElement element :
         {shell::HomeElement::CollectionCardItem, shell::HomeElement::PerkCollectionCardItem,
          shell::HomeElement::LockedCollectionCardItem})
    {
        auto pool = Home().Get<Pool>(element);
        pool->SetInflation(vexa::platform::PoolInflation::Increment);
        pool->SetInstanceProvider(std::make_shared<ResourceInstanceProvider>(
            std::string(shell::HomeElementNames::NameOf(element)), shell::HomeConstants::UiLayer, nullptr));
    }
    garage::GarageScenes::Register(engine.Scenes());
    shop::ShopScenes::Register(engine.Scenes());
}

// GoogleTest calls this before the fixture is destroyed, so the abort happens while the stores and
// popups still exist.
void GarageFixture::TearDown() { remote->AbortAll(); }

std::shared_ptr<CollectionCardEntity> GarageFixture::AddCard(const CardSpec& spec)
{
    auto card = MakeCard(spec);
    account->AddOrUpdate(card);
    return card;
}

std::shared_ptr<CollectionCardEntity> GarageFixture::AddCarCard(const CarCardSpec& spec)
{
    auto card = MakeCarCard(spec);
    account->AddOrUpdate(card);
    return card;
}

// The ids array is positional: three colours, then pattern, trail and signal horn. Card ids are
// derived from the vehicle's, so vehicle 5 refers to cards 50, 51 and 52. Nothing checks that
// those cards or the customizations exist; AddGarageRows creates matching ones.
std::shared_ptr<VehicleEntity> GarageFixture::AddVehicle(std::uint32_t id, bool active,
                                                         std::array<std::uint32_t, 6> ids)
{
    auto vehicle = std::make_shared<VehicleEntity>();
    vehicle->id = id;
    vehicle->active = active;
    vehicle->car_collection_card_id = id * 10;
    vehicle->engine_collection_card_id = id * 10 + 1;
    vehicle->hull_collection_card_id = id * 10 + 2;
    vehicle->customization_id_color_1 = ids[0];
    vehicle->customization_id_color_2 = ids[1];
    vehicle->customization_id_color_3 = ids[2];
    vehicle->customization_id_pattern = ids[3];
    vehicle->customization_id_trail = ids[4];
    vehicle->customization_id_signal_horn = ids[5];
    vehicle->stats_labels = {"acceleration", "car_hp", "braking"};
    // Labels, values and units are parallel lists. The first value and the health depend on the
    // id, which lets tests tell vehicles apart: vehicle 3 has acceleration 30 and health 0.3,
    // vehicle 7 has 70 and 0.7.
    vehicle->stats_values = {static_cast<float>(id) * 10.0f, 50.0f, 2.5f};
    vehicle->stats_units = {"km/h", "hp", "s"};
    vehicle->v_properties->health = 0.1f * static_cast<float>(id);
    vehicle->v_properties->performance = 0.5f;
    vehicle->v_properties->energy = 0.25f;
    account->AddOrUpdate(vehicle);
    return vehicle;
}

std::shared_ptr<CustomizationEntity> GarageFixture::AddCustomization(std::uint32_t id, std::string type,
                                                                     std::int32_t price,
                                                                     std::vector<std::string> data,
                                                                     std::int32_t carId)
{
    auto item = std::make_shared<CustomizationEntity>();
    item->id = id;
    item->type = std::move(type);
    item->price_hard = price;
    item->data = std::move(data);
    item->car_id = carId;
    // Reads item->type because the type parameter has already been moved from. Horns are named
    // after sound clips, with 41 differing from all other horns; other kinds get names such as
    // "item11".
    item->name = item->type == "signal_horn" ? (id == 41 ? "sfx_signal_horn_classic" : "sfx_ui_tap")
                                             : "item" + std::to_string(id);
    gameData->AddOrUpdate(item);
    return item;
}

// Owning item 11 creates row 511. Calling it again for the same item reuses that row id.
void GarageFixture::Own(std::uint32_t customizationId)
{
    auto owned = std::make_shared<OwnedCustomizationEntity>();
    owned->id = 500 + customizationId;
    owned->customization_id = customizationId;
    account->AddOrUpdate(owned);
}

void GarageFixture::AddGarageRows()
{
    AddCustomization(11, "color", 10, {"#FF0000", "#00FF00", "#0000FF", "#FFFF00", "#FF00FF"});
    AddCustomization(12, "color", 20, {"#112233", "#445566", "#778899", "#AABBCC", "#DDEEFF"});
    AddCustomization(13, "color", 30, {});
    AddCustomization(21, "pattern", 50, {"stripes"}, 1);
    AddCustomization(22, "pattern", 60, {"flames"}, 1);
    AddCustomization(23, "pattern", 70, {"dots"}, 2);
    AddCustomization(31, "trail", 40, {"smoke"});
    AddCustomization(32, "trail", 45, {"sparks"});
    AddCustomization(41, "signal_horn", 15, {});
    AddCustomization(42, "signal_horn", 25, {});
    // One item of each type is owned. Vehicle 3 below still wears colour 12 in its first slot,
    // which is not among them.
    for (std::uint32_t id : {11u, 21u, 31u, 41u}) Own(id);
    for (std::uint32_t car : {3u, 5u, 7u})
    {
        // Car 3 yields cards 30, 31 and 32, matching what AddVehicle derives. Their detail rows
        // start at 300, 310 and 320, so they do not collide. From this level to the next,
        // acceleration rises by 2.5 while car_hp stays the same.
        AddCarCard({.Id = car * 10,
                    .Type = "car",
                    .Name = car == 3   ? "speedy"
                            : car == 5 ? "average"
                                       : "tanky",
                    .CarId = 1,
                    .StatLabels = {"acceleration", "car_hp"},
                    .StatValues = {10.0f, 50.0f},
                    .StatValuesNext = {12.5f, 50.0f}});
        // Here one value falls, braking from 2.5 to 2, and the other rises, weight from 3 to 4,
        // giving screens a change in each direction.
        AddCarCard({.Id = car * 10 + 1,
                    .Type = "component",
                    .Name = "engine",
                    .StatLabels = {"braking", "weight"},
                    .StatValues = {2.5f, 3.0f},
                    .StatValuesNext = {2.0f, 4.0f}});
        // The hull has no stats at either level, which covers the empty list.
        AddCarCard({.Id = car * 10 + 2, .Type = "component", .Name = "hull"});
    }
    // Added in the order 7, 3, 5 with the active one last, so neither id order nor the active
    // vehicle matches the insertion order.
    AddVehicle(7, false, {11, 11, 11, 21, 31, 41});
    AddVehicle(3, false, {12, 11, 11, 21, 31, 41});
    AddVehicle(5, true, {11, 11, 11, 21, 31, 41});
}

// Other decks are left as they are, so a test that wants a single active deck must pass active for
// one deck only. Card ids keep the order given and are not checked against the account.
std::shared_ptr<CardDeckEntity> GarageFixture::AddCardDeck(std::uint32_t id, std::int32_t preset, bool active,
                                                           std::vector<std::uint32_t> ids)
{
    auto deck = std::make_shared<CardDeckEntity>();
    deck->id = id;
    deck->preset = preset;
    deck->active = active;
    deck->collection_card_ids = std::move(ids);
    account->AddOrUpdate(deck);
    return deck;
}

// unlockedSlots is stored independently of ids, so a deck may hold fewer or more cards than it has
// unlocked slots.
std::shared_ptr<PerkDeckEntity> GarageFixture::AddPerkDeck(std::uint32_t id, std::int32_t preset, bool active,
                                                           std::vector<std::uint32_t> ids,
                                                           std::int32_t unlockedSlots)
{
    auto deck = std::make_shared<PerkDeckEntity>();
    deck->id = id;
    deck->preset = preset;
    deck->active = active;
    deck->collection_card_ids = std::move(ids);
    deck->unlocked_slots = unlockedSlots;
    account->AddOrUpdate(deck);
    return deck;
}

}  // namespace vexa::game::home::testing
