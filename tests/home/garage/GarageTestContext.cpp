#include "home/garage/GarageTestContext.h"

#include "data/MainSignals.h"
#include "framework/localisation/Translator.h"
#include "framework/assets/AssetTemplates.h"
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
    if (!spec.PublishStamp.empty()) catalogue.AfterRead();
    const std::vector<float> next = spec.StatValuesNext.empty() ? spec.StatValues : spec.StatValuesNext;
    if (spec.Type == "perk")
    {
        PerkEntity& perk = card->v_perk.Edit();
        perk.id = spec.Id * 10;
        perk.name = spec.Name;
        perk.level = static_cast<std::int16_t>(spec.Level);
        perk.stats_labels = spec.StatLabels;
        perk.stats_values = spec.StatValues;
        PerkEntity& following = card->v_perk_next_level.Edit();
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
        following = powerUp;
        following.id = spec.Id * 10 + 1;
        following.level = static_cast<std::int16_t>(spec.Level + 1);
        following.stats_values = next;
    }
    return card;
}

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
    const std::string name = card->HasPowerUp ? "PowerupCollectionCardItem"
                             : card->HasPerk  ? "PerkCollectionCardItem"
                                              : "CarCollectionCardItem";
    auto& made = _templates[name];
    if (!made) made = AssetTemplates::Build(name, name);
    return made.get();
}

void UseShippedTexts()
{
    Translator::ResetForTests();
    Translator::Sources texts;
    texts.languageBundle = vexa::game::testing::SourceFolder() / "assets/AssetBundles/language";
    Translator::Configure(texts);
}

GarageFixture::GarageFixture()
{
    UseShippedTexts();
    areaBindings = &garage::GarageBindings::Bind;
    for (const auto& clip : garage::GarageSoundClips)
        sound->RegisterClip(std::string(clip.Name), clip.Seconds);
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

void GarageFixture::StartGarage()
{
    extendRoot = [this](vexa::platform::Injector& injector) {
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
        injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
        injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
        injector.Bind<IUiAnimationController>().ToValue(animations).CrossContext();
        injector.Bind<IAssetManager>().ToValue(assets).CrossContext();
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

void GarageFixture::TearDown() { remote->AbortAll(); }

std::shared_ptr<CollectionCardEntity> GarageFixture::AddCard(const CardSpec& spec)
{
    auto card = MakeCard(spec);
    account->AddOrUpdate(card);
    return card;
}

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
