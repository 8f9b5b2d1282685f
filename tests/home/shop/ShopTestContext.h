#pragma once

// The real Home context with the shop's bindings on a Main stand-in: the stores the shop reads, a recording
// remote service, the platform store stand-in behind a hold of its registration answers, and recording
// tracking and sound. Rows are made by the small factories below.

#include "app/LoginTestContext.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "data/services/ITrackingService.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/NoAssets.h"
#include "home/shell/HomeTestContext.h"
#include "home/shop/InAppPurchaseController.h"
#include "platform/audio/SoundManager.h"
#include "platform/device/StoreBillingStandIn.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{

// The store stand-in whose registration answers wait until the test releases them, as a slow store's do.
class HeldStoreBilling final : public vexa::platform::IStoreBilling
{
public:
    void Initialize(const std::vector<vexa::platform::StoreProductDefinition>& definitions,
                    std::function<void(const vexa::platform::StoreInitResult&)> onCompleted) override;
    std::optional<vexa::platform::StoreProduct> FindProduct(std::string_view productId) const override
    {
        return Inner.FindProduct(productId);
    }
    bool CanMakePayments() const override { return Inner.CanMakePayments(); }
    void Purchase(std::string_view productId) override { Inner.Purchase(productId); }
    void MarkReceiptVerified(std::string_view transactionId) override
    {
        Inner.MarkReceiptVerified(transactionId);
    }
    void RestorePurchases() override { Inner.RestorePurchases(); }
    void SetTransactionHandler(
        std::function<void(const std::vector<vexa::platform::StoreTransaction>&)> handler) override
    {
        Inner.SetTransactionHandler(std::move(handler));
    }
    void SetRestoreHandler(
        std::function<void(const std::vector<vexa::platform::StoreTransaction>&, const std::string& error)>
            handler) override
    {
        Inner.SetRestoreHandler(std::move(handler));
    }

    // Hands the oldest held answer over; false when none waits.
    bool Answer();

    bool Hold = false;
    vexa::platform::StoreBillingStandIn Inner;
    std::vector<std::function<void()>> Held;
};

class RecordingTrackingService final : public ITrackingService
{
public:
    void Init(std::uint32_t, std::shared_ptr<MarketingConfigEntity>) override {}
    void OnPause() override {}
    void OnResume() override {}
    void TrackPurchase(const vexa::platform::StoreProduct& product,
                       const vexa::platform::StoreTransaction& transaction) override
    {
        Tracked.push_back(product.Id + " " + transaction.TransactionId);
    }
    std::vector<std::string> Tracked;
};

// What a shop offer row is made of in a test.
struct OfferSpec
{
    std::uint32_t Id = 0;
    std::string Name{};
    std::string PackageId{};
    std::int32_t Hard = 0;
    std::int32_t Soft = 0;
    std::int32_t PriceHard = 0;
    std::string ToolboxType{"none"};
    std::vector<std::int32_t> PriceHardByLeague{};
};

std::shared_ptr<ShopOfferEntity> MakeOffer(const OfferSpec& spec);
std::shared_ptr<SpecialShopOfferEntity> MakeSpecialOffer(const OfferSpec& spec);
std::shared_ptr<ToolboxEntity> MakeToolbox(std::uint32_t id, std::string type, std::int32_t level);
// A store product as the store stand-in's catalog holds it: 0.99 EUR, the device's text "0,99".
vexa::platform::StoreProduct MakeProduct(std::string id, std::string platformId);

class ShopFixture : public HomeFixture
{
protected:
    ShopFixture();

    void StartShop();
    void TearDown() override;

    // Loads a scene additively and steps until it runs; the first object of T in it.
    template <typename T>
    T* Load(std::int32_t sceneId)
    {
        engine.Scenes().LoadSceneAsync(sceneId, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(4);
        return engine.FindObjectOfType<T>();
    }
    void Unload(std::int32_t sceneId)
    {
        engine.Scenes().UnloadSceneAsync(sceneId);
        engine.StepFrames(3);
    }
    template <typename TSignal>
    std::shared_ptr<TSignal> HomeSignal()
    {
        return Home().Get<TSignal>();
    }
    shop::InAppPurchaseController& Controller();
    const ScriptedDialogManager::Shown* Request(std::int32_t sceneId) const;
    std::size_t RequestsOf(std::int32_t sceneId) const;
    // The parameters of every call to the path, in order.
    std::vector<nlohmann::json> Sent(std::string_view path) const;

    std::shared_ptr<vexa::game::testing::FakeRemoteService> remote =
        std::make_shared<vexa::game::testing::FakeRemoteService>();
    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    std::shared_ptr<EntityModel> gameData = std::make_shared<EntityModel>();
    std::shared_ptr<EntityModel> shopModel = std::make_shared<EntityModel>();
    std::shared_ptr<HeldStoreBilling> store = std::make_shared<HeldStoreBilling>();
    std::shared_ptr<RecordingTrackingService> tracking = std::make_shared<RecordingTrackingService>();
    std::shared_ptr<vexa::game::testing::NoAssets> assets = std::make_shared<vexa::game::testing::NoAssets>();
    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    std::shared_ptr<ProgressionEntity> progression = std::make_shared<ProgressionEntity>();
    std::shared_ptr<BankEntity> bank = std::make_shared<BankEntity>();
    std::shared_ptr<GeneralConfigEntity> config = std::make_shared<GeneralConfigEntity>();
    std::shared_ptr<ZentravoxEntity> server = std::make_shared<ZentravoxEntity>();
    // The activity indicator as the shop switches it.
    std::vector<bool> indicator;
};

}  // namespace vexa::game::home::testing
