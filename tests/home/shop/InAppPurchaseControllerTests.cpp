// The in-app purchase controller in the real Home context: the walk of the store's transaction reports,
// one verification chain per transaction, the retries a minute apart and their end with the context.

#include "home/shop/ShopTestContext.h"

#include "data/api/ApiCalls.h"
#include "data/api/RemoteCommand.h"
#include "data/ApplicationState.h"
#include "framework/Scenes.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using vexa::platform::StoreTransaction;
using vexa::platform::StoreTransactionState;

// Builds one report entry. The receipt's texts are derived from the id, so a sent verification can
// be traced to its transaction: "t-2" gives the signature "sig-t-2". Only a failed transaction
// carries an error.
StoreTransaction Transaction(std::string id, std::string product,
                             StoreTransactionState state = StoreTransactionState::Purchased)
{
    StoreTransaction transaction;
    transaction.TransactionId = id;
    transaction.ProductId = std::move(product);
    transaction.State = state;
    transaction.Receipt = {"sig-" + id, "data-" + id};
    if (state == StoreTransactionState::Failed) transaction.Error = "PaymentDeclined";
    return transaction;
}

class InAppPurchaseControllerTest : public ShopFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the helper returns only from the helper; this wrapper ends SetUp
        // as well.
        ASSERT_NO_FATAL_FAILURE(StartShop());
        // The offers of a fetch, each real-money one with its store product.
        const auto add = [this](std::shared_ptr<ShopOfferEntity> offer) {
            // An offer priced in credits has no package id and so gets no store product. The
            // product is registered under the offer's name, which is why the transactions below
            // say "pack_80" and not "com.pack80".
            if (!offer->package_id.empty())
                offer->BillingProduct = MakeProduct(offer->name, offer->package_id);
            // The special offer is passed on with its derived type, so that the model stores it as
            // one and not as a regular offer.
            if (auto special = std::dynamic_pointer_cast<SpecialShopOfferEntity>(offer))
                shopModel->AddOrUpdate(special);
            else
                shopModel->AddOrUpdate(offer);
        };
        add(MakeOffer({.Id = 1, .Name = "pack_80", .PackageId = "com.pack80"}));
        add(MakeOffer({.Id = 2, .Name = "credits", .PriceHard = 50}));
        add(MakeOffer({.Id = 3, .Name = "pack_500", .PackageId = "com.pack500"}));
        add(MakeOffer({.Id = 4, .Name = "shared", .PackageId = "com.shared"}));
        // Shares both name and package with offer 4, to test which of the two a transaction is
        // matched to.
        add(MakeSpecialOffer({.Id = 9, .Name = "shared", .PackageId = "com.shared"}));
        // Comes last, so that the controller starts with the offers already in the model.
        Controller().Init();
    }

    // Each verification sent, as its path and the receipt's signature.
    std::vector<std::string> Verifications() const
    {
        std::vector<std::string> sent;
        for (const auto& call : remote->Calls)
            sent.push_back(call.Path + " " + call.Parameters["data"][0].get<std::string>());
        return sent;
    }
    // Covers the store's whole history and is not reset between the cases of a test, so callers
    // look at the last entry.
    std::vector<std::string> Marked() const
    {
        std::vector<std::string> marked;
        for (const std::string& call : store->Inner.Calls())
            if (call.starts_with("MarkReceiptVerified")) marked.push_back(call);
        return marked;
    }
    // Answers what is still open and skips calls already answered. Going by index with the size
    // read anew also reaches a call that is added while another completes.
    void CompleteAll()
    {
        for (std::size_t call = 0; call < remote->Calls.size(); ++call)
            if (!remote->Calls[call].Answered) remote->Complete(call);
    }
};

TEST_F(InAppPurchaseControllerTest, EveryPurchasedTransactionOfAReportIsVerifiedOnceByItsOffer)
{
    const std::string regular(ApiCalls::PurchaseShopOffer);
    const std::string special(ApiCalls::PurchaseSpecialShopOffer);
    struct Case
    {
        const char* name;
        // The outer list holds the successive calls of the controller, each inner one the
        // transactions of a single report.
        std::vector<std::vector<StoreTransaction>> reports;
        std::vector<std::string> verifications;
        // Receipts marked before any verification is answered. A failed transaction is marked at
        // once, as there is nothing to verify; a purchased one has to wait for its answer.
        std::vector<std::string> markedAtOnce;
        // Shares of the indicator's count: each waiting verification's, and the purchase's own, which the
        // first verification holds until it ends, a failed or unmatched transaction gives back, and a report
        // without either keeps.
        std::int32_t indicatorAfterReports;
        std::int32_t indicatorAfterVerifications;
    };
    // The count for "two purchased" is 1 for the purchase and 1 for each verification, so 3, and 0
    // once both are answered. For "failed, then purchased" the failure gives the purchase's share
    // back, 1 - 1 = 0, and the verification makes it 1. Purchasing and Restored end nothing, so
    // the purchase keeps its 1 until Dispose.
    const std::vector<Case> cases = {
        {"failed, then purchased",
         {{Transaction("t-1", "pack_80", StoreTransactionState::Failed), Transaction("t-2", "pack_80")}},
         {regular + " sig-t-2"},
         {"MarkReceiptVerified(t-1)"},
         1,
         0},
        {"two purchased",
         {{Transaction("t-1", "pack_80"), Transaction("t-2", "pack_500")}},
         {regular + " sig-t-1", regular + " sig-t-2"},
         {},
         3,
         0},
        {"the special offer's product is also a regular offer's",
         {{Transaction("t-1", "shared")}},
         {special + " sig-t-1"},
         {},
         2,
         0},
        {"a product no offer has", {{Transaction("t-1", "unknown")}}, {}, {}, 0, 0},
        {"reported again while in flight",
         {{Transaction("t-1", "pack_80")}, {Transaction("t-1", "pack_80")}},
         {regular + " sig-t-1"},
         {},
         2,
         0},
        {"purchasing and restored states are not looked at",
         {{Transaction("t-1", "pack_80", StoreTransactionState::Purchasing),
           Transaction("t-2", "pack_80", StoreTransactionState::Restored)}},
         {},
         {},
         1,
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        remote->Calls.clear();
        // The store's record grows over all cases, so each case compares only what was added after
        // this point.
        const std::size_t storeCallsBefore = store->Inner.Calls().size();
        // Puts the controller in the state of a purchase under way: the flag is set and one share
        // of the indicator is held. Each case must clear the flag, whatever its report contains.
        ApplicationState::IsPurchasing = true;
        Controller().HoldIndicatorForStorePurchase();
        for (const auto& report : c.reports) Controller().OnTransactionStateChange(report);
        EXPECT_FALSE(ApplicationState::IsPurchasing);
        EXPECT_EQ(Verifications(), c.verifications);
        std::vector<std::string> marked(store->Inner.Calls().begin() + storeCallsBefore,
                                        store->Inner.Calls().end());
        EXPECT_EQ(marked, c.markedAtOnce);
        EXPECT_EQ(RemoteCommand::NumOfCalls, c.indicatorAfterReports);
        CompleteAll();
        EXPECT_EQ(RemoteCommand::NumOfCalls, c.indicatorAfterVerifications);
        // The end of the context gives back what a purchase still holds.
        Controller().Dispose();
        // Makes the controller ready for the next case, which uses the id t-1 again.
        Controller().Init();
        EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
    }
    EXPECT_EQ(indicator.back(), false);
}

// A failed verification stays pending and goes out again after a minute, with the same body and on
// the path of its offer's kind. This repeats after each failure until one succeeds; only then is
// the receipt marked and the transaction forgotten.
TEST_F(InAppPurchaseControllerTest, AFailedVerificationIsSentAgainAMinuteLaterByItsOffersSignal)
{
    struct Case
    {
        const char* name;
        std::string product;
        std::string_view path;
    };
    const std::vector<Case> cases = {
        {"a regular offer", "pack_80", ApiCalls::PurchaseShopOffer},
        {"the special offer", "shared", ApiCalls::PurchaseSpecialShopOffer},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        remote->Calls.clear();
        // The notice is counted for each case separately, so the requests of the case before must
        // go.
        dialogs->Requests.clear();
        // A different id for each case, as the controller keeps track of transactions by id.
        const std::string id = "t-" + c.product;
        Controller().OnTransactionStateChange({Transaction(id, c.product)});
        ASSERT_EQ(remote->Calls.size(), 1u);
        remote->Fail(0);
        EXPECT_TRUE(Controller().HasPendingRetry(id));
        // One second short of the retry. The store reports the transaction again at this point,
        // which must neither send it early nor start a second chain.
        engine.AdvanceSeconds(59.0);
        EXPECT_EQ(remote->Calls.size(), 1u);
        Controller().OnTransactionStateChange({Transaction(id, c.product)});
        EXPECT_EQ(remote->Calls.size(), 1u) << "a transaction awaiting its retry is not sent again";
        // 59 + 1.5 = 60.5 seconds, just past the minute.
        engine.AdvanceSeconds(1.5);
        ASSERT_EQ(remote->Calls.size(), 2u);
        EXPECT_EQ(remote->Calls[1].Path, c.path);
        EXPECT_EQ(remote->Calls[1].Parameters.dump(), remote->Calls[0].Parameters.dump());
        remote->Fail(1);
        EXPECT_EQ(RequestsOf(Scenes::ConfirmationDialog), 1u)
            << "the pending notice shows once per transaction";
        // The wait starts anew with the second failure, so another full minute has to pass.
        engine.AdvanceSeconds(61.0);
        ASSERT_EQ(remote->Calls.size(), 3u);
        remote->Complete(2);
        EXPECT_FALSE(Controller().IsVerifying(id));
        EXPECT_EQ(Marked().back(), "MarkReceiptVerified(" + id + ")");
        engine.AdvanceSeconds(61.0);
        EXPECT_EQ(remote->Calls.size(), 3u) << "a verified transaction is done";
    }
}

TEST_F(InAppPurchaseControllerTest, DisposeCancelsItsOwnRetriesAndNothingElseOfTheHomeRoot)
{
    // The unrelated tween is put on the Home root to show that Dispose cancels by retry and not by
    // object: stopping everything on the root would stop this one too.
    auto* root = Home().Get<vexa::platform::GameObject>(vexa::platform::ContextKeys::ContextView).get();
    ASSERT_NE(root, nullptr);
    bool otherFired = false;
    // Due one second after the retry would be, so the 62 seconds below cover both.
    vexa::platform::Tweens::DelayedCall(root, 61.0f, [&otherFired] { otherFired = true; });
    Controller().OnTransactionStateChange({Transaction("t-1", "pack_80")});
    remote->Fail(0);
    ASSERT_TRUE(Controller().HasPendingRetry("t-1"));
    Controller().Dispose();
    engine.AdvanceSeconds(62.0);
    EXPECT_EQ(remote->Calls.size(), 1u) << "no retry after the context's end";
    EXPECT_TRUE(otherFired) << "another tween of the Home root runs on";
}

TEST_F(InAppPurchaseControllerTest, BeforeTheFirstFetchAReportOnlyEndsThePurchaseUnderWay)
{
    // The fixture has already called Init; Dispose takes the controller back to the state it has
    // before a fetch.
    Controller().Dispose();
    ApplicationState::IsPurchasing = true;
    Controller().HoldIndicatorForStorePurchase();
    // The product does have an offer in the model, so it is the missing Init that holds the
    // verification back. The purchase itself still ends: the flag is cleared and its share of the
    // indicator returned, or the indicator would stay up with no call to end it.
    Controller().OnTransactionStateChange({Transaction("t-1", "pack_80")});
    EXPECT_FALSE(ApplicationState::IsPurchasing);
    EXPECT_TRUE(remote->Calls.empty()) << "verified once the offers are registered";
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
}

}  // namespace
}  // namespace vexa::game::home::testing
