// The client as shipped against the local game server: the shop's offers are fetched and registered with
// the store, a pack bought in the store is credited only by the server's answer to its receipt, retried a
// minute apart and not lost when Home is left, and the antimatter purchases and shortfall dialogs lead on
// to the toolbox opening and the shop. The shop screens come later: the test dispatches their signals.

#include "runner/LoopbackClientTest.h"

#include "app/modals/ConfirmationDialog.h"
#include "data/ApplicationState.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/api/RemoteCommand.h"
#include "data/rows/AccountRows.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/ToolboxRewardsOverlay.h"
#include "home/shell/HomeBootstrap.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeView.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "home/shop/InsufficientCreditsDialog.h"
#include "home/shop/ToolboxOfferPurchaseDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/device/StoreBillingStandIn.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Context.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using nlohmann::ordered_json;
using vexa::platform::StoreProduct;

// Recorded paths end with a slash, while the scenario's reply keys, as in PurchaseReplies, are
// written without one.
const std::string OffersPath = "/shop/getShopOffers/";
const std::string PurchasePath = "/shop/purchaseShopOffer/";

// The store stand-in whose registration may stay unanswered, as a store that hangs.
class SilenceableStore final : public vexa::platform::IStoreBilling
{
public:
    explicit SilenceableStore(vexa::platform::IMainThreadDispatcher* dispatcher)
        : Inner(dispatcher)
    {
    }
    // The inner store registers the products either way; Silent only holds back the answer. The
    // flag is read when this is called, so a test sets it before fetching the offers.
    void Initialize(const std::vector<vexa::platform::StoreProductDefinition>& definitions,
                    std::function<void(const vexa::platform::StoreInitResult&)> onCompleted) override
    {
        if (!Silent)
        {
            Inner.Initialize(definitions, std::move(onCompleted));
            return;
        }
        // Both captures are copies of their own: the callback is moved in and the result is
        // copied, since the reference ends with the inner call while the entry in Late may run
        // much later.
        Inner.Initialize(definitions, [this, onCompleted = std::move(onCompleted)](const auto& result) {
            Late.push_back([onCompleted, result] { onCompleted(result); });
        });
    }
    std::optional<StoreProduct> FindProduct(std::string_view id) const override
    {
        return Inner.FindProduct(id);
    }
    bool CanMakePayments() const override { return Inner.CanMakePayments(); }
    void Purchase(std::string_view id) override { Inner.Purchase(id); }
    void MarkReceiptVerified(std::string_view id) override { Inner.MarkReceiptVerified(id); }
    void RestorePurchases() override { Inner.RestorePurchases(); }
    void SetTransactionHandler(
        std::function<void(const std::vector<vexa::platform::StoreTransaction>&)> handler) override
    {
        Inner.SetTransactionHandler(std::move(handler));
    }
    void SetRestoreHandler(
        std::function<void(const std::vector<vexa::platform::StoreTransaction>&, const std::string&)> handler)
        override
    {
        Inner.SetRestoreHandler(std::move(handler));
    }

    bool Silent = false;
    // Public so that tests can set the catalog, settle purchases and read the call log directly.
    vexa::platform::StoreBillingStandIn Inner;
    // The answers held back, oldest first. Calling an entry delivers it to the client as a late
    // reply.
    std::vector<std::function<void()>> Late;
};

// The helpers build on one another: LoadShop scripts the server, Enter starts the client and
// reaches Home, Fetch collects the offers, and BuyInStore needs an offer from that delivery.
// Enter, Fetch and BuyInStore use ASSERT, which leaves only the helper itself, so tests call them
// through ASSERT_NO_FATAL_FAILURE to stop as well.
class ShopEndToEndTest : public testing::LoopbackClientTest
{
protected:
    ShopEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{60})
    {
    }

    // The shop scenario with the changes a test makes to it.
    void LoadShop(const std::function<void(ordered_json&)>& change = {})
    {
        ordered_json scenario = ScenarioJson("shop.json");
        // The default argument is an empty function, which tests as false, so the scenario is then
        // loaded as it is in the file.
        if (change) change(scenario);
        LoadScenarioJson(scenario);
    }
    // Returns a reference into the given scenario, so assigning to it replaces the scripted
    // replies in place. It is valid only as long as that scenario.
    static ordered_json& PurchaseReplies(ordered_json& scenario)
    {
        return scenario["replies"]["/shop/purchaseShopOffer"];
    }
    // Logged in and in Home, with the store's catalog of the scenario's packs.
    void Enter()
    {
        StartClient({.Options = {}, .BeforeStart = [this](runner::GameClient& made) {
                         // Every Enter makes a new store, so settings and open transactions of an
                         // earlier one do not carry over. It is put in place before the client
                         // starts, so that the client works with it from the beginning.
                         store = std::make_shared<SilenceableStore>(&engine->Dispatcher());
                         // The last product has no offer in the scenario. It serves to check a
                         // payment that cannot be matched to an offer.
                         store->Inner.SetCatalog({Product("com.vexa.client.antimatter_80"),
                                                  Product("com.vexa.client.antimatter_500"),
                                                  Product("com.vexa.client.special_offer"),
                                                  Product("com.vexa.client.unknown")});
                         made.Services().StoreBilling = store;
                     }});
        // StartClient reports a failure through the test framework and does not throw; without
        // this return the wait would go on with a client that never started.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntilHome());
    }
    // Is satisfied at once if Home is already up. After a restart the caller must first see the
    // old Home go.
    bool RunUntilHome()
    {
        return RunUntil([this] {
            return ApplicationState::ActiveContext == ContextType::Home &&
                   engine->FindObjectOfType<home::shell::HomeView>() != nullptr;
        });
    }
    // All products share one price; the "0.99" and "EUR" expected in the purchase request come
    // from here.
    static StoreProduct Product(std::string platformId)
    {
        return {"", std::move(platformId), "0,99 €", "0,99", "EUR", 0.99};
    }
    // Looked up on every call because a restart replaces Home and its context, so the reference
    // must not be kept across one. Home has to be loaded when this is called.
    vexa::platform::Injector& Home()
    {
        return engine->FindObjectOfType<home::shell::HomeBootstrap>()->GetContext()->GetInjector();
    }
    vexa::platform::Injector& Root() { return vexa::platform::Context::Root()->GetInjector(); }
    std::shared_ptr<IEntityModel> Account() { return Root().Get<IEntityModel>(ModelTypes::Account); }
    // Fetches the offers as the shop screen will, and waits for their delivery.
    void Fetch()
    {
        // Emptied so that the wait below sees only what this fetch delivers.
        delivered.clear();
        specials.clear();
        // The listeners are added to the signals of the current Home. The tests fetch once per
        // Home; a second call in the same one would record each delivery twice.
        connections.push_back(Home().Get<home::shell::DeliverShopOffersSignal>()->AddListener(
            [this](auto, std::vector<std::shared_ptr<ShopOfferEntity>> offers, auto, auto) {
                delivered.push_back(offers);
            }));
        connections.push_back(Home().Get<home::shell::DeliverSpecialShopOfferSignal>()->AddListener(
            [this](std::shared_ptr<SpecialShopOfferEntity> offer) { specials.push_back(offer); }));
        Home().Get<home::shell::GetShopOffersSignal>()->Dispatch();
        // Only the regular offers are awaited. The special offer may rightly be absent, as when
        // the store stays silent, so tests check for it themselves.
        ASSERT_TRUE(RunUntil([this] { return !delivered.empty(); }));
    }
    // Searches the latest delivery only. The result is null both before a fetch and for an unknown
    // name, so check it before use.
    std::shared_ptr<ShopOfferEntity> Offer(const std::string& name) const
    {
        if (delivered.empty()) return nullptr;
        for (const auto& offer : delivered.back())
            if (offer->name == name) return offer;
        return nullptr;
    }
    // Buys the pack in the store, which takes the payment.
    void BuyInStore(const std::string& name)
    {
        auto offer = Offer(name);
        ASSERT_NE(offer, nullptr);
        // The store's product is dereferenced on the next line; an offer without one cannot be
        // bought in the store.
        ASSERT_TRUE(offer->BillingProduct.has_value());
        Home().Get<home::shell::PurchasePremiumOfferSignal>()->Dispatch(*offer->BillingProduct);
        // Checked without running the client in between, so the signal must reach the store
        // synchronously.
        ASSERT_TRUE(store->Inner.HasPendingPurchase());
        // This settles only the payment. The server's verification follows while the test keeps
        // the client running.
        ASSERT_TRUE(store->Inner.ResolvePendingPurchase(vexa::platform::PurchaseOutcome::Succeeded));
    }
    // Compares the text of the logged calls. A prefix that includes the bracket, such as
    // "Purchase(", matches that call for any product.
    std::size_t StoreCalls(std::string_view prefix) const
    {
        std::size_t count = 0;
        for (const std::string& call : store->Inner.Calls())
            if (call.starts_with(prefix)) ++count;
        return count;
    }
    const std::vector<vexa::platform::AnalyticsTransaction>& Tracked()
    {
        return dynamic_cast<vexa::platform::AnalyticsStandIn&>(*client->Services().Analytics).Transactions();
    }
    // The titles of the confirmation dialogs on screen.
    std::vector<std::string> ConfirmationTitles()
    {
        std::vector<std::string> titles;
        for (auto* dialog : engine->FindObjectsOfType<modals::ConfirmationDialog>())
        {
            auto* title = dialog->GetGameObject().FindChild("Content/TxtTitle");
            // Dialogs without the title object or its text component are left out of the result.
            auto* text = title ? title->GetComponent<vexa::platform::Text>() : nullptr;
            if (text != nullptr) titles.push_back(text->GetText());
        }
        return titles;
    }
    // The title the latest confirmation dialog was asked for with.
    std::string LatestConfirmationTitle()
    {
        // Reads the data the dialog was requested with, not the screen, so the title is compared
        // with the plain translation and not with its upper-case form. The copy has to stay alive
        // because the pointer below points into it. Without data, or with data of another type,
        // the pointer is null and the title empty.
        const std::any data = Root().Get<IDialogManager>()->RetrieveDataForId(Scenes::ConfirmationDialog);
        const auto* dialog = std::any_cast<ConfirmationDialogVo>(&data);
        return dialog ? dialog->Title : std::string();
    }
    bool ShowsConfirmation(std::string_view titleKey)
    {
        // The screen shows the title in capitals, so the translated key is raised to upper case
        // before it is looked for.
        const std::string title = Translator::ToUpper(Translator::GetTranslation(titleKey));
        const std::vector<std::string> titles = ConfirmationTitles();
        return std::find(titles.begin(), titles.end(), title) != titles.end();
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a
    // timeout the result is null, so callers check it before going on.
    template <typename T>
    T* WaitFor()
    {
        T* found = nullptr;
        EXPECT_TRUE(RunUntil([&] { return (found = engine->FindObjectOfType<T>()) != nullptr; }));
        return found;
    }
    void ShowDialog(DialogRequest request)
    {
        // Fills in the view of the current Home, so a test names only the scene, its data and a
        // callback. Home must be up.
        request.ContextView =
            Home().Get<vexa::platform::GameObject>(vexa::platform::ContextKeys::ContextView).get();
        Root().Get<IDialogManager>()->Show(std::move(request));
    }

    std::shared_ptr<SilenceableStore> store;
    // One entry per delivery: size() tells how often offers arrived and back() gives the latest
    // ones.
    std::vector<std::vector<std::shared_ptr<ShopOfferEntity>>> delivered;
    std::vector<std::shared_ptr<SpecialShopOfferEntity>> specials;
    std::vector<vexa::platform::SignalConnection> connections;
};

TEST_F(ShopEndToEndTest, APackBoughtInTheStoreIsCreditedByTheServersAnswerRetriedAMinuteLater)
{
    LoadShop();
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Fetch());
    // A single registration with the three products that offers name; the catalog's fourth is not
    // among them.
    ASSERT_EQ(store->Inner.Calls().size(), 1u);
    EXPECT_EQ(store->Inner.Calls()[0], "Initialize(antimatter_80,antimatter_500,special_offer)");
    EXPECT_EQ(specials.size(), 1u) << "the special offer once";
    ASSERT_NO_FATAL_FAILURE(BuyInStore("antimatter_80"));
    ASSERT_TRUE(RunUntil([this] { return CountOf(PurchasePath) == 1; }));
    const std::vector<nlohmann::json> first = Sent(PurchasePath);
    // The transaction stays open after the payment until its receipt is marked as verified, so the
    // receipt can still be read here and compared with the one sent.
    const auto open = store->Inner.OpenTransactions();
    ASSERT_EQ(open.size(), 1u);
    // The order inside "data" counts: the signature first, the purchase data second.
    const nlohmann::json expected = {{"shop_offer_id", 2},
                                     {"data", {open[0].Receipt.Signature, open[0].Receipt.PurchaseData}},
                                     {"price", "0.99"},
                                     {"currency", "EUR"}};
    // Comparing the text is stricter than comparing the values: 2 and 2.0 are equal as JSON
    // numbers but differ when dumped. Keys are sorted on both sides, so their order plays no part.
    EXPECT_EQ(first[0].dump(), expected.dump());

    // The 500: beside the connection-lost notice the pending one, once, and the same body a minute later,
    // whose 200 settles it.
    ASSERT_TRUE(RunUntil([this] {
        return LatestConfirmationTitle() == Translator::GetTranslation("label_purchase_pending");
    }));
    // Two dialogs in all: the connection-lost notice and the pending notice.
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("dialog   opened ConfirmationDialog") == 2; }));
    const std::size_t notices = LogLinesContaining("dialog   opened ConfirmationDialog");
    EXPECT_EQ(store->Inner.OpenTransactions().size(), 1u);
    // Brackets the retry: nothing new may be sent after 59 seconds, and the wait that follows has
    // to see the second request.
    ASSERT_TRUE(RunFor(59.0));
    EXPECT_EQ(CountOf(PurchasePath), 1u);
    ASSERT_TRUE(RunUntil([this] { return CountOf(PurchasePath) == 2; }));
    EXPECT_EQ(Sent(PurchasePath)[1].dump(), expected.dump());
    ASSERT_TRUE(RunUntil([this] { return store->Inner.OpenTransactions().empty(); }));
    EXPECT_EQ(StoreCalls("MarkReceiptVerified(transaction-1)"), 1u);
    ASSERT_EQ(Tracked().size(), 1u);
    EXPECT_EQ(Tracked()[0].ProductId, "antimatter_80");
    // Longer than one retry interval, so another retry would show up in the count.
    ASSERT_TRUE(RunFor(61.0));
    EXPECT_EQ(CountOf(PurchasePath), 2u) << "a settled transaction is not sent again";
    EXPECT_EQ(LogLinesContaining("dialog   opened ConfirmationDialog"), notices);
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0) << "the indicator is off";
}

TEST_F(ShopEndToEndTest, ARefusalForAPreconditionClosesTheTransactionWithoutARetry)
{
    LoadShop([](ordered_json& scenario) {
        PurchaseReplies(scenario) = {
            {"success", false},
            {"payload", {{"PreconditionException", {{{"id", 1}, {"message", "text_already_purchased"}}}}}}};
    });
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Fetch());
    ASSERT_NO_FATAL_FAILURE(BuyInStore("antimatter_80"));
    // A precondition refusal settles the transaction although the reply says success is false. A
    // server error, as in the test before, keeps it open for a retry.
    ASSERT_TRUE(RunUntil([this] { return store->Inner.OpenTransactions().empty(); }));
    ASSERT_TRUE(RunFor(61.0));
    EXPECT_EQ(CountOf(PurchasePath), 1u);
    EXPECT_TRUE(Tracked().empty()) << "only an accepted purchase is tracked";
    // The refusal also raises no confirmation dialog, neither a pending notice nor another one.
    EXPECT_EQ(LogLinesContaining("dialog   opened ConfirmationDialog"), 0u);
}

TEST_F(ShopEndToEndTest, APaymentWaitingForItsRetryIsVerifiedByTheNextHomesFirstFetch)
{
    LoadShop();
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Fetch());
    ASSERT_NO_FATAL_FAILURE(BuyInStore("antimatter_80"));
    ASSERT_TRUE(RunUntil([this] {
        return LatestConfirmationTitle() == Translator::GetTranslation("label_purchase_pending");
    }));
    // Home is left and entered again while the retry waits.
    Root().Get<RestartAppSignal>()->Dispatch();
    // Leaving has to be seen first, as the old Home would satisfy RunUntilHome immediately.
    ASSERT_TRUE(RunUntil([this] { return ApplicationState::ActiveContext != ContextType::Home; }));
    ASSERT_TRUE(RunUntilHome());
    // Runs past the minute at which the old Home would have retried. The new Home sends nothing by
    // itself before its first fetch.
    ASSERT_TRUE(RunFor(61.0));
    EXPECT_EQ(CountOf(PurchasePath), 1u) << "the old Home's retry ended with it";
    // The payment outlives Home because the store keeps the transaction; registering the offers
    // again is what brings it back for verification.
    EXPECT_EQ(store->Inner.OpenTransactions().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Fetch());
    ASSERT_TRUE(RunUntil([this] { return store->Inner.OpenTransactions().empty(); }));
    // One failed request from the old Home and one accepted from the new: 1 + 1 = 2.
    EXPECT_EQ(CountOf(PurchasePath), 2u);
    EXPECT_EQ(StoreCalls("MarkReceiptVerified(transaction-1)"), 1u);
    EXPECT_EQ(Tracked().size(), 1u);
}

TEST_F(ShopEndToEndTest, EveryPurchasedTransactionOfAReportIsVerifiedAndAnUnknownProductStaysOpen)
{
    // An empty object replaces the scripted replies, so purchases are accepted without the failure
    // the scenario otherwise begins with.
    LoadShop([](ordered_json& scenario) { PurchaseReplies(scenario) = ordered_json::object(); });
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Paid before the offers are known: the store offers both again once they are registered.
    store->Inner.Initialize({{"antimatter_80", "com.vexa.client.antimatter_80"},
                             {"antimatter_500", "com.vexa.client.antimatter_500"},
                             {"unknown", "com.vexa.client.unknown"}},
                            {});
    // Lets the store answer the registration before anything is bought.
    ASSERT_TRUE(RunFor(0.1));
    for (const char* product : {"antimatter_80", "antimatter_500"})
    {
        // The store is driven directly, past the client's own purchase signal, so the client hears
        // of these payments only through the store's reports.
        store->Inner.Purchase(product);
        ASSERT_TRUE(store->Inner.ResolvePendingPurchase(vexa::platform::PurchaseOutcome::Succeeded));
    }
    ASSERT_TRUE(RunFor(0.1));
    // Without offers a payment cannot be matched to a shop_offer_id, so nothing is sent yet.
    EXPECT_EQ(CountOf(PurchasePath), 0u);
    ASSERT_NO_FATAL_FAILURE(Fetch());
    ASSERT_TRUE(RunUntil([this] { return store->Inner.OpenTransactions().empty(); }));
    const std::vector<nlohmann::json> sent = Sent(PurchasePath);
    ASSERT_EQ(sent.size(), 2u);
    // The requests follow the order in which the packs were paid: offer 2 for antimatter_80, then
    // offer 3 for antimatter_500.
    EXPECT_EQ(sent[0]["shop_offer_id"], 2);
    EXPECT_EQ(sent[1]["shop_offer_id"], 3);

    // A product no offer has: no verification, the indicator goes off, the transaction stays open.
    Home().Get<home::shell::PurchasePremiumOfferSignal>()->Dispatch(*store->Inner.FindProduct("unknown"));
    ASSERT_TRUE(store->Inner.ResolvePendingPurchase(vexa::platform::PurchaseOutcome::Succeeded));
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(CountOf(PurchasePath), 2u);
    EXPECT_EQ(store->Inner.OpenTransactions().size(), 1u);
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
    EXPECT_FALSE(ApplicationState::IsPurchasing);
}

TEST_F(ShopEndToEndTest, AStoreSilentForTenSecondsLeavesTheShopWithoutItsPacks)
{
    LoadShop();
    ASSERT_NO_FATAL_FAILURE(Enter());
    store->Silent = true;
    const double asked = Now();
    ASSERT_NO_FATAL_FAILURE(Fetch());
    // Fetch returns only once offers are delivered, so the difference is the time the client
    // waited for the store: ten seconds or more.
    EXPECT_GE(Now() - asked, 10.0);
    std::vector<std::string> names;
    for (const auto& offer : delivered.back()) names.push_back(offer->name);
    // The offers that need no product from the store remain; the two antimatter packs are dropped.
    EXPECT_EQ(names, (std::vector<std::string>{"gold_toolbox", "credits_1000", "credits_5000"}));
    EXPECT_TRUE(specials.empty());
    ASSERT_EQ(store->Late.size(), 1u);
    // Delivers the held answer by hand, after the client has already gone on without it.
    store->Late.front()();
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(delivered.size(), 1u) << "the late answer is ignored";
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
}

TEST_F(ShopEndToEndTest, AStorePurchaseIsRefusedWhileTheShopIsClosedOrTheDeviceCannotPay)
{
    struct Case
    {
        const char* name;
        // Sets the server's switch for the shop on this platform, while canPay sets the device's.
        // Each case turns off just one of them, so the title shows which check refused.
        bool androidShop;
        bool canPay;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"shop closed on this platform", false, true, "label_shop_deactived"},
        {"no payments on the device", true, false, "label_purchases_disabled"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LoadShop([&c](ordered_json& scenario) {
            scenario["replies"]["/account/init"]["notification"]["Zentravox"][0]["shop_active_android"] =
                c.androidShop;
        });
        ASSERT_NO_FATAL_FAILURE(Enter());
        // Must follow Enter, which puts a new store in place for each case.
        store->Inner.SetCanMakePayments(c.canPay);
        ASSERT_NO_FATAL_FAILURE(Fetch());
        // Dispatched directly, since BuyInStore asserts a pending purchase and here none may come
        // about.
        Home().Get<home::shell::PurchasePremiumOfferSignal>()->Dispatch(
            *Offer("antimatter_80")->BillingProduct);
        ASSERT_TRUE(RunUntil([this, &c] { return ShowsConfirmation(c.title); }));
        EXPECT_EQ(StoreCalls("Purchase("), 0u);
        EXPECT_FALSE(ApplicationState::IsPurchasing);
        // The next case loads another scenario and starts its own client, so this one has to be
        // stopped first.
        StopClient();
    }
}

TEST_F(ShopEndToEndTest, TheToolboxOfferOfTheLeagueIsBoughtOnceWithEnoughAntimatterAndOpens)
{
    // The toolbox offer's purchase brings the bought box as a purchased slot.
    LoadShop([](ordered_json& scenario) {
        // The bank row leaves 0 antimatter: the 80 the player holds by then less the price of 80.
        PurchaseReplies(scenario) = ordered_json::parse(R"({"notification": {
            "Bank": [{"id": 42, "soft": 100, "hard": 0}],
            "ToolboxSlot": [{"id": 15, "type": "purchased", "state": "unlocked", "toolbox_type": "gold"}]}})");
    });
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Fetch());
    auto offer = Offer("gold_toolbox");
    ASSERT_NE(offer, nullptr);
    // The dialog takes its offer from this value object in Home's context, not from the request's
    // data, so it has to be set before the dialog is shown.
    Home().Get<LoadModalVo>(home::shell::HomeConstants::OfferPopupVo)->Data = offer;
    ShowDialog({.SceneId = Scenes::ToolboxOfferPurchaseDialog});
    auto* dialog = WaitFor<home::shop::ToolboxOfferPurchaseDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->PriceText(), "80") << "the level-3 price";
    EXPECT_EQ(dialog->Content().CreditsAmount->GetText(), "500-700") << "the level-3 toolbox";

    // 79 antimatter: the shortfall dialog, nothing sent, and back returns to the offer.
    ASSERT_TRUE(Tap(&dialog->PurchaseButton()->GetGameObject()));
    auto* shortfall = WaitFor<home::shop::InsufficientAntimatterDialog>();
    ASSERT_NE(shortfall, nullptr);
    Root().Get<GoBackSignal>()->Dispatch();
    ASSERT_TRUE(RunUntil(
        [this] { return engine->FindObjectOfType<home::shop::InsufficientAntimatterDialog>() == nullptr; }));
    EXPECT_EQ(CountOf(PurchasePath), 0u);
    // Back closes only the upper dialog. The offer dialog is still there, so the pointer to it can
    // be used for the taps below.
    ASSERT_NE(engine->FindObjectOfType<home::shop::ToolboxOfferPurchaseDialog>(), nullptr);

    // 80, brought by the heartbeat: a double tap buys once, and the purchased box opens in the opening
    // overlay.
    server.QueueNotification({{"Bank", {{{"id", 42}, {"soft", 100}, {"hard", 80}}}}});
    // Waits until the account model holds the 80, as a tap before that would lead to the shortfall
    // dialog again.
    ASSERT_TRUE(RunUntil([this] { return Account()->GetElement<BankEntity>()->hard == 80; }));
    ASSERT_TRUE(Tap(&dialog->PurchaseButton()->GetGameObject()));
    // The result of the second tap is left unchecked, because the dialog may no longer accept it;
    // what counts is the number of requests.
    Tap(&dialog->PurchaseButton()->GetGameObject());
    ASSERT_TRUE(RunUntil([this] { return CountOf(PurchasePath) == 1; }));
    // An antimatter purchase sends the offer id alone, without the receipt, price and currency of
    // a store purchase.
    EXPECT_EQ(Sent(PurchasePath)[0].dump(), R"({"shop_offer_id":1})");
    ASSERT_NE(WaitFor<home::progression::ToolboxRewardsOverlay>(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return CountOf("/toolbox/openToolbox/") == 1; }));
    // Counted again after the box has been opened, when a second request from the double tap would
    // have had time to arrive.
    EXPECT_EQ(CountOf(PurchasePath), 1u);
}

TEST_F(ShopEndToEndTest, TheWayToTheShopFromACreditShortfallClosesTheStackAndPaysNothing)
{
    LoadShop();
    ASSERT_NO_FATAL_FAILURE(Enter());
    // One entry per screen change: the screen's number, then the shop section's number, or "-" if
    // no section was passed.
    std::vector<std::string> screens;
    connections.push_back(Home().Get<home::shell::ChangeScreenSignal>()->AddListener(
        [&screens](home::shell::HomeScreens screen, std::any data) {
            const auto* section = std::any_cast<ShopContentType>(&data);
            screens.push_back(std::to_string(static_cast<int>(screen)) + " " +
                              (section ? std::to_string(static_cast<int>(*section)) : "-"));
        }));
    // The stored row is copied, changed and put back, so its other fields keep their values.
    auto bank = std::make_shared<BankEntity>(*Account()->GetElement<BankEntity>());
    // One short of the price: the dialog asks 3 antimatter for the missing 250 credits, so with 2
    // the compensate button leads to the second shortfall dialog.
    bank->hard = 2;
    Account()->AddOrUpdate(bank);
    std::vector<std::string> results;
    ShowDialog({.SceneId = Scenes::InsufficientCreditsDialog,
                .Data = std::int32_t{250},
                .OnClosed = [&results](const ModalResult& result) {
                    // A result without a value means the dialog closed without a payment.
                    results.push_back(result.has_value() ? "value" : "null");
                }});
    auto* credits = WaitFor<home::shop::InsufficientCreditsDialog>();
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->CostText(), "3");
    ASSERT_TRUE(Tap(&credits->CompensateButton()->GetGameObject()));
    auto* shortfall = WaitFor<home::shop::InsufficientAntimatterDialog>();
    ASSERT_NE(shortfall, nullptr);
    ASSERT_TRUE(RunFor(0.3));
    ASSERT_TRUE(Tap(&shortfall->ShopButton()->GetGameObject()));
    // Both dialogs have to go, not just the upper one whose button was tapped.
    ASSERT_TRUE(RunUntil([this] { return Root().Get<IDialogManager>()->Count() == 0; }));
    // Exactly one entry: the callback ran once, and without a value.
    EXPECT_EQ(results, std::vector<std::string>{"null"});
    EXPECT_EQ(screens, std::vector<std::string>{"0 1"});
}

}  // namespace
}  // namespace vexa::game
