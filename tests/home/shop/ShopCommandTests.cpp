// The shop's server commands in the real Home context: fetching the offers and registering them with the
// store, verifying purchases with and without a store transaction, and starting a store purchase.

#include "home/shop/ShopTestContext.h"

#include "data/MainSignals.h"
#include "data/api/ApiCalls.h"
#include "data/api/LogClientErrorVo.h"
#include "data/api/RemoteCommand.h"
#include "data/ApplicationState.h"
#include "framework/Scenes.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/shop/GetShopOffersCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using vexa::platform::StoreProductDefinition;
using vexa::platform::StoreTransaction;
using vexa::platform::StoreTransactionState;

// Dispatches the shop's signals and checks what the commands behind them send to the server, ask
// of the store and deliver back. A fetch goes from the server's reply to the store's registration
// and only then to the listeners, which write into the journal so that order can be compared. A
// purchase goes from its signal to a server call, and the scripted answer decides whether the
// store transaction is settled, reported as failed or tracked. The scripted server and store
// answer only when a test tells them to or sets them up for it, which makes waiting, silence and
// failure testable. Logs are cleared or counted from a mark before a case, since cases share one
// fixture.
std::vector<std::string> Ids(const std::vector<StoreProductDefinition>& definitions)
{
    std::vector<std::string> ids;
    for (const auto& definition : definitions) ids.push_back(definition.Id + "=" + definition.PlatformId);
    return ids;
}

std::string Title(const ScriptedDialogManager::Shown& shown)
{
    const auto* dialog = std::any_cast<ConfirmationDialogVo>(&shown.Data);
    return dialog ? dialog->Title : std::string("(no confirmation)");
}

// Turns deliveries into journal lines and supplies the server's reply and paid store purchases for
// the tests below.
class ShopCommandTest : public ShopFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartShop());
        // Writes one line for a delivery, with "($)" after the offers that have been given a store
        // product. A test can so check order, names and products in a single comparison.
        connections.push_back(HomeSignal<shell::DeliverShopOffersSignal>()->AddListener(
            [](auto, std::vector<std::shared_ptr<ShopOfferEntity>> offers, auto, auto) {
                std::string line = "offers";
                for (const auto& offer : offers)
                    line += " " + offer->name + (offer->BillingProduct ? "($)" : "");
                Journal::Add(line);
            }));
        // Goes to the same journal as the offers, which shows which of the two deliveries came
        // first.
        connections.push_back(HomeSignal<shell::DeliverSpecialShopOfferSignal>()->AddListener(
            [](std::shared_ptr<SpecialShopOfferEntity> offer) { Journal::Add("special " + offer->name); }));
        // Covers the three offers of OffersReply that have a package id. The antimatter offer
        // credits_1 has none and needs no product.
        store->Inner.SetCatalog({MakeProduct("", "com.vexa.pack80"), MakeProduct("", "com.vexa.pack500"),
                                 MakeProduct("", "com.vexa.special")});
    }

    // The reply of "/shop/getShopOffers": two packs, an antimatter credit pack and the special offer.
    EntityList OffersReply() const
    {
        EntityList rows;
        rows.push_back(MakeOffer({.Id = 1, .Name = "pack_80", .PackageId = "com.vexa.pack80", .Hard = 80}));
        rows.push_back(MakeOffer({.Id = 2, .Name = "credits_1", .Soft = 1000, .PriceHard = 50}));
        rows.push_back(
            MakeOffer({.Id = 3, .Name = "pack_500", .PackageId = "com.vexa.pack500", .Hard = 500}));
        auto special = MakeSpecialOffer({.Id = 9, .Name = "special", .PackageId = "com.vexa.special"});
        // Links the special offer to a card definition; the delivery test puts a collection card
        // for 77 into the account.
        special->card_id = 77;
        rows.push_back(special);
        return rows;
    }
    // Counts over the whole sound history, which is not cleared, so callers compare the numbers
    // before and after a step.
    std::size_t PurchaseSounds() const
    {
        std::size_t count = 0;
        for (const auto& event : sound->Events())
            if (event.Kind == vexa::platform::SoundEventKind::EffectStarted &&
                event.Name == "sfx_ui_purchase")
                ++count;
        return count;
    }
    // Completes the newest call, taken to be the fetch just sent. It uses a fatal assertion, so
    // callers wrap it to stop as well when nothing was sent.
    void Fetch(const EntityList& reply)
    {
        HomeSignal<shell::GetShopOffersSignal>()->Dispatch();
        ASSERT_FALSE(remote->Calls.empty());
        remote->Complete(remote->Calls.size() - 1, reply);
    }
    // Builds a purchase the store has already been paid for and the server has yet to verify. The
    // offer is moved into the result first, so the later lines must read it from there. The
    // product is known to the store by the offer's name, not by its package id.
    std::shared_ptr<shell::PurchaseShopOfferVo> StorePurchase(std::shared_ptr<ShopOfferEntity> offer,
                                                              std::string transactionId)
    {
        auto vo = std::make_shared<shell::PurchaseShopOfferVo>();
        vo->ShopOffer = std::move(offer);
        vo->Product = MakeProduct(vo->ShopOffer->name, vo->ShopOffer->package_id);
        StoreTransaction transaction;
        transaction.TransactionId = std::move(transactionId);
        transaction.ProductId = vo->ShopOffer->name;
        transaction.State = StoreTransactionState::Purchased;
        transaction.Receipt = {"signature", "purchase-data"};
        vo->Transaction = transaction;
        return vo;
    }
};

// Calls the static function directly, without context or store, and compares the definitions as
// "name=store id" in their order.
TEST(ShopProductDefinitionsTest, EachProductGoesOnceAndOnlyWithAStoreId)
{
    struct Case
    {
        const char* name;
        std::vector<std::shared_ptr<ShopOfferEntity>> offers;
        std::shared_ptr<SpecialShopOfferEntity> special;
        std::vector<std::string> expected;
    };
    // In the second case below this offer stands in the list and is also passed on its own, the
    // two ways it could be registered twice.
    auto special = MakeSpecialOffer({.Id = 9, .Name = "special", .PackageId = "com.special"});
    // Without a package id the store could not find it, so it must be left out even though it is
    // passed both ways.
    auto specialWithoutId = MakeSpecialOffer({.Id = 9, .Name = "special"});
    const std::vector<Case> cases = {
        {"packs in order, antimatter offers left out",
         {MakeOffer({.Id = 1, .Name = "b", .PackageId = "com.b"}), MakeOffer({.Id = 2, .Name = "credits"}),
          MakeOffer({.Id = 3, .Name = "a", .PackageId = "com.a"})},
         nullptr,
         {"b=com.b", "a=com.a"}},
        {"the special offer among the offers goes once",
         {MakeOffer({.Id = 1, .Name = "b", .PackageId = "com.b"}), special},
         special,
         {"b=com.b", "special=com.special"}},
        {"a special offer without a store id is not registered", {specialWithoutId}, specialWithoutId, {}},
        {"two offers of one product",
         {MakeOffer({.Id = 1, .Name = "a", .PackageId = "com.a"}),
          MakeOffer({.Id = 2, .Name = "a", .PackageId = "com.a"})},
         nullptr,
         {"a=com.a"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ids(shop::GetShopOffersCommand::ProductDefinitions(c.offers, c.special)), c.expected);
    }
}

TEST_F(ShopCommandTest, TheOffersAreDeliveredWithTheirStoreProductsOnlyOnceTheStoreHasAnswered)
{
    auto card = std::make_shared<CollectionCardEntity>();
    // The collection card's own id differs from the card id 77 in v_card, so the special offer can
    // find it only through the latter.
    card->id = 500;
    card->v_card.Edit().id = 77;
    account->AddOrUpdate(card);
    // Keeps the store's answer back until Answer is called, which opens the gap between the
    // server's reply and the delivery.
    store->Hold = true;
    ASSERT_NO_FATAL_FAILURE(Fetch(OffersReply()));
    ASSERT_EQ(store->Inner.Calls().size(), 1u);
    // Lists offers by name in the order of the reply; credits_1 is missing because it has no store
    // id.
    EXPECT_EQ(store->Inner.Calls()[0], "Initialize(pack_80,pack_500,special)");
    EXPECT_TRUE(Journal::Lines.empty()) << "nothing before the store's answer";
    EXPECT_FALSE(Controller().Initialized());
    EXPECT_EQ(indicator, std::vector<bool>{true}) << "the fetch waits with the indicator on";
    // The server has already replied by now, so the second fetch is dropped because the first
    // still waits for the store.
    HomeSignal<shell::GetShopOffersSignal>()->Dispatch();
    EXPECT_EQ(remote->CountOf(ApiCalls::GetShopOffers), 1u) << "a second fetch while one waits is dropped";

    ASSERT_TRUE(store->Answer());
    // The special offer is delivered first and then again within the full list, where it keeps its
    // place at the end.
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{
                                  "special special", "offers pack_80($) credits_1 pack_500($) special($)"}));
    EXPECT_EQ(indicator, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Controller().Initialized());
    const auto special = shopModel->GetElement<SpecialShopOfferEntity>();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->League, 3);
    // Compares pointers: the offer must refer to the account's own card and not to a copy.
    EXPECT_EQ(special->CollectionCard, card);
    EXPECT_EQ(shopModel->Entities().size(), 4u);
}

TEST_F(ShopCommandTest, AStoreSilentForTenSecondsLeavesOutThePacksAndItsLateAnswerIsIgnored)
{
    store->Hold = true;
    ASSERT_NO_FATAL_FAILURE(Fetch(OffersReply()));
    // Nine seconds stay below the limit of ten, and two more bring the total to eleven, past it.
    engine.AdvanceSeconds(9.0);
    EXPECT_TRUE(Journal::Lines.empty());
    engine.AdvanceSeconds(2.0);
    // Only the antimatter offer is left, as the others need a store product. There is no "special"
    // line either.
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"offers credits_1"}));
    EXPECT_EQ(indicator, (std::vector<bool>{true, false}));
    // The waiting fetch has given up its place, so it no longer blocks a new one.
    EXPECT_TRUE(RemoteCommand::ConcurrentRequests.empty());

    // The held answer still exists and is sent, so the checks below show that it was ignored, not
    // that it was missing.
    ASSERT_TRUE(store->Answer());
    EXPECT_EQ(Journal::Lines.size(), 1u) << "the late answer delivers nothing";
    EXPECT_FALSE(Controller().Initialized());
}

TEST_F(ShopCommandTest, AStoreErrorIsReportedAndTheShopIsDeliveredWithoutProducts)
{
    std::vector<std::string> reports;
    connections.push_back(
        Root().Get<LogClientErrorSignal>()->AddListener([&](std::shared_ptr<LogClientErrorVo> vo) {
            reports.push_back(vo->Message + ": " + vo->Stacktrace);
        }));
    // The store answers at once, but with an error. Unlike silence, this keeps the packs in the
    // list, only without the "($)" mark.
    store->Inner.SetInitError("NoProductsAvailable");
    ASSERT_NO_FATAL_FAILURE(Fetch(OffersReply()));
    EXPECT_EQ(reports,
              std::vector<std::string>{"Error in shop when requesting products: NoProductsAvailable"});
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"offers pack_80 credits_1 pack_500 special"}))
        << "a special offer without its product is not delivered";
}

TEST_F(ShopCommandTest, AVerificationSendsTheReceiptAndTheStoresInvariantPriceOnlyWithATransaction)
{
    auto pack = MakeOffer({.Id = 1, .Name = "pack_80", .PackageId = "com.vexa.pack80"});
    auto special = MakeSpecialOffer({.Id = 9, .Name = "special", .PackageId = "com.vexa.special"});
    // Carries no transaction, which is what sets an antimatter purchase apart from a store
    // purchase.
    auto antimatter = std::make_shared<shell::PurchaseShopOfferVo>();
    antimatter->ShopOffer = MakeOffer({.Id = 2, .Name = "credits_1", .PriceHard = 50});
    auto specialWithoutTransaction = std::make_shared<shell::PurchaseShopOfferVo>();
    specialWithoutTransaction->ShopOffer = special;
    // Two plain strings in braces become a JSON array, the form in which the receipt is expected
    // under "data".
    const nlohmann::json receipt = {"signature", "purchase-data"};
    struct Case
    {
        const char* name;
        bool specialSignal;
        std::shared_ptr<shell::PurchaseShopOfferVo> vo;
        std::string_view path;
        nlohmann::json expected;  // null: nothing sent
    };
    // The price goes out as text with a point, "0.99", whatever the device's language. The special
    // offer sends no offer id, and without a transaction it sends nothing.
    const std::vector<Case> cases = {
        {"store purchase of a pack",
         false,
         StorePurchase(pack, "t-1"),
         ApiCalls::PurchaseShopOffer,
         {{"shop_offer_id", 1}, {"data", receipt}, {"price", "0.99"}, {"currency", "EUR"}}},
        {"antimatter purchase", false, antimatter, ApiCalls::PurchaseShopOffer, {{"shop_offer_id", 2}}},
        {"store purchase of the special offer",
         true,
         StorePurchase(special, "t-2"),
         ApiCalls::PurchaseSpecialShopOffer,
         {{"data", receipt}, {"price", "0.99"}, {"currency", "EUR"}}},
        {"special offer without a transaction", true, specialWithoutTransaction,
         ApiCalls::PurchaseSpecialShopOffer, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        remote->Calls.clear();
        // The two kinds of offer have signals of their own, so the case has to choose one; the
        // payload type is the same.
        if (c.specialSignal)
            HomeSignal<shell::PurchaseSpecialShopOfferSignal>()->Dispatch(c.vo);
        else
            HomeSignal<shell::PurchaseShopOfferSignal>()->Dispatch(c.vo);
        if (c.expected.is_null())
        {
            EXPECT_TRUE(remote->Calls.empty());
            continue;
        }
        ASSERT_EQ(remote->Calls.size(), 1u);
        EXPECT_EQ(remote->Calls[0].Path, c.path);
        // JSON objects keep their keys sorted, so the order in which the command fills in the
        // parameters does not matter. Comparing the dumps still tells a number from a string.
        EXPECT_EQ(nlohmann::json(remote->Calls[0].Parameters).dump(), c.expected.dump());
        // Ends the request so that it cannot hold back the purchase of the next case.
        remote->Complete(0);
    }
}

TEST_F(ShopCommandTest, AnAntimatterPurchaseStaysExclusiveWhileStoreVerificationsRunSideBySide)
{
    auto antimatter = std::make_shared<shell::PurchaseShopOfferVo>();
    antimatter->ShopOffer = MakeOffer({.Id = 2, .Name = "credits_1", .PriceHard = 50});
    // None of the calls in this test is answered, so the first one is still open when the others
    // are dispatched.
    HomeSignal<shell::PurchaseShopOfferSignal>()->Dispatch(antimatter);
    HomeSignal<shell::PurchaseShopOfferSignal>()->Dispatch(antimatter);
    EXPECT_EQ(remote->CountOf(ApiCalls::PurchaseShopOffer), 1u) << "a double tap buys once";
    auto pack = MakeOffer({.Id = 1, .Name = "pack_80", .PackageId = "com.vexa.pack80"});
    HomeSignal<shell::PurchaseShopOfferSignal>()->Dispatch(StorePurchase(pack, "t-1"));
    HomeSignal<shell::PurchaseShopOfferSignal>()->Dispatch(StorePurchase(pack, "t-2"));
    // One antimatter purchase plus two verifications. The open antimatter request does not hold
    // back the store purchases, and they do not hold back one another, even for the same offer.
    EXPECT_EQ(remote->CountOf(ApiCalls::PurchaseShopOffer), 3u);
}

TEST_F(ShopCommandTest, TheServersAnswerSettlesTheStoreTransaction)
{
    std::vector<std::string> failed;
    connections.push_back(HomeSignal<shell::PurchaseFailedSignal>()->AddListener(
        [&](shell::ShopOfferType type, std::shared_ptr<shell::PurchaseShopOfferVo> vo) {
            // Writes the offer type as its number and then the transaction id, so "0 t-1" shows
            // that both arguments arrived.
            failed.push_back(std::to_string(static_cast<int>(type)) + " " + vo->Transaction->TransactionId);
        }));
    auto precondition = std::make_shared<PreconditionExceptionEntity>();
    precondition->message = "already bought";
    struct Case
    {
        const char* name;
        std::string toolboxType;
        std::function<void(std::size_t)> answer;
        std::vector<std::string> storeCalls;
        std::vector<std::string> tracked;
        std::size_t pendingDialogs;
        std::vector<std::string> failed;
        bool sound;
    };
    // An accepted and a refused purchase both mark the receipt as verified, since the server has
    // given its verdict; only the accepted one is tracked. A failed connection leaves the verdict
    // open, so the receipt stays unmarked and the player is told that the purchase is pending.
    const std::vector<Case> cases = {
        {"accepted credit pack",
         "none",
         [&](std::size_t call) { remote->Complete(call); },
         {"MarkReceiptVerified(t-1)"},
         {"pack t-1"},
         0,
         {},
         true},
        {"accepted toolbox offer plays no sound",
         "gold",
         [&](std::size_t call) { remote->Complete(call); },
         {"MarkReceiptVerified(t-1)"},
         {"pack t-1"},
         0,
         {},
         false},
        {"refused with a precondition",
         "none",
         [&](std::size_t call) { remote->Fail(call, EntityList(std::vector<EntityPtr>{precondition})); },
         {"MarkReceiptVerified(t-1)"},
         {},
         0,
         {},
         false},
        {"failed connection",
         "none",
         [&](std::size_t call) { remote->Fail(call); },
         {},
         {},
         1,
         {"0 t-1"},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        remote->Calls.clear();
        dialogs->Requests.clear();
        tracking->Tracked.clear();
        failed.clear();
        // The store's call log only grows here, so the case remembers its length and later looks
        // at the calls added after it.
        const std::size_t storeCallsBefore = store->Inner.Calls().size();
        // The toolbox type decides about the sound: "none" plays it on success, "gold" does not.
        auto offer =
            MakeOffer({.Id = 1, .Name = "pack", .PackageId = "com.pack", .ToolboxType = c.toolboxType});
        HomeSignal<shell::PurchaseShopOfferSignal>()->Dispatch(StorePurchase(offer, "t-1"));
        ASSERT_EQ(remote->Calls.size(), 1u);
        // Taken after the dispatch, so only a sound started by the server's answer counts.
        const std::size_t playedBefore = PurchaseSounds();
        c.answer(0);
        const std::vector<std::string> storeCalls(store->Inner.Calls().begin() + storeCallsBefore,
                                                  store->Inner.Calls().end());
        EXPECT_EQ(storeCalls, c.storeCalls);
        EXPECT_EQ(tracking->Tracked, c.tracked);
        EXPECT_EQ(RequestsOf(Scenes::ConfirmationDialog), c.pendingDialogs);
        if (c.pendingDialogs > 0)
        {
            EXPECT_EQ(Title(*Request(Scenes::ConfirmationDialog)), "Purchase Pending");
        }
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(PurchaseSounds() - playedBefore, c.sound ? 1u : 0u);
        // All cases use the transaction t-1. Ending its verification by hand keeps one case, above
        // all the failed connection, from affecting the next.
        Controller().OnVerificationEnded("t-1", true);
    }
}

TEST_F(ShopCommandTest, AStorePurchaseStartsOnlyWhenTheShopIsOpenAndTheDeviceCanPay)
{
    struct Case
    {
        const char* name;
        bool shopActive;
        bool shopActiveAndroid;
        bool canPay;
        std::string dialog;  // empty: the purchase starts
    };
    const std::vector<Case> cases = {
        {"open and paying", true, true, true, ""},
        {"shop closed", false, true, true, "label_shop_deactived"},
        {"shop closed on this platform", true, false, true, "label_shop_deactived"},
        {"device cannot pay", true, true, false, "label_purchases_disabled"},
    };
    store->Inner.SetCatalog({MakeProduct("", "com.vexa.pack80")});
    // The store must know the product before a purchase can start. This call is logged too, which
    // is why the cases count calls from a mark.
    store->Inner.Initialize({{"pack_80", "com.vexa.pack80"}}, {});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        dialogs->Requests.clear();
        indicator.clear();
        // A static flag that outlives the case and the fixture, so it is reset before the check
        // reads it.
        ApplicationState::IsPurchasing = false;
        server->shop_active = c.shopActive;
        server->shop_active_android = c.shopActiveAndroid;
        store->Inner.SetCanMakePayments(c.canPay);
        // Taken after the store has been set up, so that a longer log can only come from the
        // purchase.
        const std::size_t callsBefore = store->Inner.Calls().size();
        HomeSignal<shell::PurchasePremiumOfferSignal>()->Dispatch(MakeProduct("pack_80", "com.vexa.pack80"));
        const bool started = store->Inner.Calls().size() > callsBefore;
        // An empty dialog text stands for a purchase that starts, so it serves as the expected
        // value for both the store call and the flag.
        EXPECT_EQ(started, c.dialog.empty());
        EXPECT_EQ(ApplicationState::IsPurchasing, c.dialog.empty());
        if (c.dialog.empty())
        {
            EXPECT_EQ(indicator, std::vector<bool>{true});
            // Only the first case leaves a purchase open. Cancelling it shows that the flag and
            // the indicator are given back, and it leaves the store free for the cases that
            // follow.
            ASSERT_TRUE(store->Inner.ResolvePendingPurchase(vexa::platform::PurchaseOutcome::Cancelled));
            EXPECT_FALSE(ApplicationState::IsPurchasing);
            EXPECT_EQ(indicator, (std::vector<bool>{true, false})) << "the failed purchase gives it back";
            continue;
        }
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(Title(dialogs->Requests[0]), Translator::GetTranslation(c.dialog));
        // The refusal comes before the indicator is touched, so there is no "on" that would need
        // an "off".
        EXPECT_TRUE(indicator.empty());
    }
}

TEST_F(ShopCommandTest, TheCurrencyPurchasesSendTheirKeysAndPlayThePurchaseSoundOnCompletion)
{
    struct Case
    {
        const char* name;
        std::function<void()> dispatch;
        std::string_view path;
        nlohmann::json expected;  // null: sent without parameters
        bool sound;
    };
    // The two offer purchases play the sound when they complete. The booster and the popup notice
    // stay silent, and the notice has no parameters, so null is expected for it.
    const std::vector<Case> cases = {
        {"card offer",
         [this] { HomeSignal<shell::PurchaseCardOfferSignal>()->Dispatch(41u, 3, true); },
         ApiCalls::PurchaseCardOffer,
         {{"card_offer_id", 41}, {"amount", 3}, {"compensate", true}},
         true},
        {"daily offer",
         [this] { HomeSignal<shell::PurchaseDailyOfferSignal>()->Dispatch(21u, false); },
         ApiCalls::PurchaseOfferSlot,
         {{"offer_slot_id", 21}, {"compensate", false}},
         true},
        {"booster",
         [this] { HomeSignal<shell::ActivateBoosterSignal>()->Dispatch(31u); },
         ApiCalls::ActivateBoost,
         {{"boost_id", 31}},
         false},
        {"special offer popup shown",
         [this] { HomeSignal<shell::SpecialShopOfferPopupShownSignal>()->Dispatch(); },
         ApiCalls::SpecialShopOfferPopupShown, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        remote->Calls.clear();
        c.dispatch();
        ASSERT_EQ(remote->Calls.size(), 1u);
        EXPECT_EQ(remote->Calls[0].Path, c.path);
        EXPECT_EQ(nlohmann::json(remote->Calls[0].Parameters).dump(), c.expected.dump());
        // Read between the dispatch and the completion, so a sound played too early, on the tap,
        // would not be counted and the case would fail.
        const std::size_t before = PurchaseSounds();
        remote->Complete(0);
        EXPECT_EQ(PurchaseSounds() - before, c.sound ? 1u : 0u);
    }
}

}  // namespace
}  // namespace vexa::game::home::testing
