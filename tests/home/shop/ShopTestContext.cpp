/*
 * Sets up the data and services that the shop tests run on and answers questions about what the
 * shop did with them. The fixture's constructor fills the stores with rows; StartShop() then binds
 * those stores and the recording services into the root context, starts Main and Home, and
 * registers the shop's scenes. Tests and shop share the same objects, so a row changed through the
 * fixture is what the shop reads. The factories build rows from short specs, and the held billing
 * lets a test choose when the store's registration answers arrive.
 */
#include "home/shop/ShopTestContext.h"

#include "data/MainSignals.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/shop/ShopBindings.h"
#include "home/shop/ShopScenes.h"
#include "home/shop/ShopSounds.h"
#include "platform/device/DeviceInfo.h"

#include <nlohmann/json.hpp>

namespace vexa::game::home::testing
{

void HeldStoreBilling::Initialize(const std::vector<vexa::platform::StoreProductDefinition>& definitions,
                                  std::function<void(const vexa::platform::StoreInitResult&)> onCompleted)
{
    if (!Hold)
    {
        Inner.Initialize(definitions, std::move(onCompleted));
        return;
    }
    Inner.Initialize(definitions, [this, onCompleted = std::move(onCompleted)](
                                      const vexa::platform::StoreInitResult& result) {
        // The result is copied because the reference is only sure to be valid during this
        // callback, while the held answer runs later.
        Held.push_back([onCompleted, result] { onCompleted(result); });
    });
}

bool HeldStoreBilling::Answer()
{
    if (Held.empty()) return false;
    // The answer is taken out of the list before it runs, so a callback that registers again or
    // calls Answer() itself finds the list in order and cannot run the same answer twice. With two
    // held, three calls return true, true, false.
    std::function<void()> answer = std::move(Held.front());
    Held.erase(Held.begin());
    answer();
    return true;
}

std::shared_ptr<ShopOfferEntity> MakeOffer(const OfferSpec& spec)
{
    auto offer = std::make_shared<ShopOfferEntity>();
    offer->id = spec.Id;
    offer->name = spec.Name;
    offer->package_id = spec.PackageId;
    offer->hard = spec.Hard;
    offer->soft = spec.Soft;
    offer->price_hard = spec.PriceHard;
    offer->toolbox_type = spec.ToolboxType;
    offer->price_hard_by_league = spec.PriceHardByLeague;
    return offer;
}

std::shared_ptr<SpecialShopOfferEntity> MakeSpecialOffer(const OfferSpec& spec)
{
    auto offer = std::make_shared<SpecialShopOfferEntity>();
    // Assigns only the base part, so fields that the special offer adds, such as discount, keep
    // their defaults and are set by the caller.
    static_cast<ShopOfferEntity&>(*offer) = *MakeOffer(spec);
    return offer;
}

std::shared_ptr<ToolboxEntity> MakeToolbox(std::uint32_t id, std::string type, std::int32_t level)
{
    auto toolbox = std::make_shared<ToolboxEntity>();
    toolbox->id = id;
    toolbox->type = std::move(type);
    toolbox->level = level;
    return toolbox;
}

vexa::platform::StoreProduct MakeProduct(std::string id, std::string platformId)
{
    return {std::move(id), std::move(platformId), "0,99 €", "0,99", "EUR", 0.99};
}

ShopFixture::ShopFixture()
{
    // The translator's state is static and would carry over from an earlier test, so it is reset
    // before being configured.
    Translator::ResetForTests();
    Translator::Sources texts;
    texts.languageBundle = vexa::game::testing::SourceFolder() / "assets/AssetBundles/language";
    Translator::Configure(texts);
    areaBindings = &shop::ShopBindings::Bind;
    for (const auto& clip : shop::ShopSoundClips) sound->RegisterClip(std::string(clip.Name), clip.Seconds);
    progression->id = 42;
    // Past the first league, so the shop starts unlocked. Tests of the lock lower it to 0 or
    // remove the row.
    progression->reward_level = 3;
    bank->id = 42;
    config->id = 1;
    config->soft_per_hard_exchange_ratio = 100.0f;
    server->id = 1;
    server->shop_active = true;
    server->shop_active_android = true;
    account->AddOrUpdate(progression);
    account->AddOrUpdate(bank);
    account->AddOrUpdate(server);
    gameData->AddOrUpdate(config);
}

// Must run before anything is loaded or fetched from Home(). It uses fatal assertions, which only
// leave this function, so the caller has to wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void ShopFixture::StartShop()
{
    // Set before StartMain() so the bindings are there when the contexts start. The three stores
    // share one interface and are told apart only by their ModelTypes name.
    extendRoot = [this](vexa::platform::Injector& injector) {
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
        injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
        injector.Bind<IEntityModel>().ToValue(shopModel).ToName(ModelTypes::Shop).CrossContext();
        injector.Bind<IRemoteService>().ToValue(remote).CrossContext();
        injector.Bind<IAssetManager>().ToValue(assets).CrossContext();
        injector.Bind<vexa::platform::ISoundManager>().ToValue(sound).CrossContext();
        injector.Bind<vexa::platform::IStoreBilling>().ToValue(store).CrossContext();
        injector.Bind<ITrackingService>().ToValue(tracking).CrossContext();
        injector.Bind<vexa::platform::DeviceInfo>()
            .ToValue(std::make_shared<vexa::platform::DeviceInfo>())
            .CrossContext();
        injector.Bind<LogClientErrorSignal>().ToSingleton().CrossContext();
        injector.Bind<OutdatedClientSignal>().ToSingleton().CrossContext();
        injector.Bind<RestartAppSignal>().ToSingleton().CrossContext();
        injector.Bind<TriggerMaintenanceSignal>().ToSingleton().CrossContext();
        injector.Bind<ProgressionNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<OfferSlotNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<CollectionCardNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<ActiveBoosterNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<SpecialShopOfferSlotNotificationSignal>().ToSingleton().CrossContext();
        injector.Bind<TutorialNotificationSignal>().ToSingleton().CrossContext();
    };
    ASSERT_NO_FATAL_FAILURE(StartMain());
    ASSERT_NO_FATAL_FAILURE(StartHome());
    // Attached after both contexts have started, so indicator holds only the switches that follow.
    connections.push_back(Root().Get<ShowActivityIndicatorSignal>()->AddListener(
        [this](bool shown) { indicator.push_back(shown); }));
    shop::ShopScenes::Register(engine.Scenes());
}

// Ends calls still unanswered while the fixture's objects are alive.
void ShopFixture::TearDown() { remote->AbortAll(); }

shop::InAppPurchaseController& ShopFixture::Controller()
{
    // Home binds only the interface; Of() leads from it to the concrete controller, so tests reach
    // the same instance the shop uses.
    return *shop::InAppPurchaseController::Of(Home().Get<shell::IInAppPurchaseController>().get());
}

// Finds the first request for the scene, or null. The pointer refers into the dialog manager's
// list, so read it before further dialogs are requested; use RequestsOf() to tell repeats.
const ScriptedDialogManager::Shown* ShopFixture::Request(std::int32_t sceneId) const
{
    for (const auto& request : dialogs->Requests)
        if (request.SceneId == sceneId) return &request;
    return nullptr;
}

std::size_t ShopFixture::RequestsOf(std::int32_t sceneId) const
{
    std::size_t count = 0;
    for (const auto& request : dialogs->Requests)
        if (request.SceneId == sceneId) ++count;
    return count;
}

std::vector<nlohmann::json> ShopFixture::Sent(std::string_view path) const
{
    std::vector<nlohmann::json> sent;
    for (const auto& call : remote->Calls)
        if (call.Path == path) sent.push_back(call.Parameters);
    return sent;
}

}  // namespace vexa::game::home::testing
