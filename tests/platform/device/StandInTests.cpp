#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/MainThreadQueue.h"
#include "platform/device/GameServiceSignInStandIn.h"
#include "platform/device/LocalNotificationsStandIn.h"
#include "platform/device/NativeAlertStandIn.h"
#include "platform/device/RewardedVideoAdsStandIn.h"
#include "platform/device/SocialNetworkStandIn.h"
#include "platform/device/StoreBillingStandIn.h"

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

TEST(RewardedVideoAdsStandInTest, ShownVideoWaitsForItsOutcomeWhichArrivesOnce)
{
    RewardedVideoAdsStandIn ads;
    std::vector<bool> availability;
    bool initialized = false;
    ads.SetAvailabilityHandler([&](bool available) { availability.push_back(available); });
    ads.Init("0a1b2c3d4", [&] { initialized = true; });
    EXPECT_TRUE(initialized);
    EXPECT_THAT(availability, ElementsAre(true));

    std::vector<AdResult> results;
    ads.ShowRewardedVideo("", [&](AdResult result) { results.push_back(result); });
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(ads.HasPendingShow());

    // A second show while one is open fails without touching the open one.
    ads.ShowRewardedVideo("", [&](AdResult result) { results.push_back(result); });
    EXPECT_THAT(results, ElementsAre(AdResult::Failed));

    EXPECT_TRUE(ads.ResolvePendingShow(AdResult::Completed));
    EXPECT_FALSE(ads.ResolvePendingShow(AdResult::Completed));
    EXPECT_THAT(results, ElementsAre(AdResult::Failed, AdResult::Completed));

    ads.SetAvailable(false);
    ads.ShowRewardedVideo("boost", [&](AdResult result) { results.push_back(result); });
    EXPECT_EQ(results.back(), AdResult::Failed);
    EXPECT_THAT(ads.Calls(), ElementsAre("Init(0a1b2c3d4)", "ShowRewardedVideo()", "ShowRewardedVideo()",
                                         "ShowRewardedVideo(boost)"));
}

TEST(SocialNetworkStandInTest, LoginWaitsAndGrantsWhatWasAskedFor)
{
    SocialNetworkStandIn social;
    social.SetUser("4242", "token");
    social.SetFriends({"1", "2", "3"});
    bool initialized = false;
    social.Init([&](bool ok) { initialized = ok; });
    ASSERT_TRUE(initialized);

    std::vector<SocialLoginResult> results;
    social.LogInWithReadPermissions({"public_profile", "user_friends"},
                                    [&](const SocialLoginResult& result) { results.push_back(result); });
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(social.IsLoggedIn());

    ASSERT_TRUE(social.ResolvePendingLogin(SocialLoginStatus::Success));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].Token.has_value());
    EXPECT_EQ(results[0].Token->UserId, "4242");
    EXPECT_THAT(results[0].Token->GrantedPermissions, ElementsAre("public_profile", "user_friends"));
    EXPECT_TRUE(social.IsLoggedIn());

    SocialGraphResult friends;
    social.GraphRequest("/me/friends?limit=2", [&](const SocialGraphResult& result) { friends = result; });
    EXPECT_EQ(friends.Result["data"].size(), 2u);
    EXPECT_EQ(friends.Result["data"][1]["id"], "2");

    // An address is scripted, but the login did not grant "email".
    social.SetProfileEmail("ann@example.com");
    SocialGraphResult profile;
    social.GraphRequest("/me?fields=email", [&](const SocialGraphResult& result) { profile = result; });
    EXPECT_FALSE(profile.Result.contains("email"));

    social.LogOut();
    social.LogInWithReadPermissions({"public_profile"},
                                    [&](const SocialLoginResult& r) { results.push_back(r); });
    ASSERT_TRUE(social.ResolvePendingLogin(SocialLoginStatus::Cancelled));
    EXPECT_EQ(results.back().Status, SocialLoginStatus::Cancelled);
    EXPECT_FALSE(results.back().Token.has_value());
    EXPECT_FALSE(social.IsLoggedIn());
}

TEST(StoreBillingStandInTest, PurchaseWaitsThenReportsAReceiptThatStaysOpenUntilVerified)
{
    StoreBillingStandIn store;
    store.SetCatalog({{"", "com.vexa.gems1", "€1,99", "1,99", "EUR", 1.99}});
    std::vector<StoreTransaction> reported;
    store.SetTransactionHandler([&](const std::vector<StoreTransaction>& transactions) {
        reported.insert(reported.end(), transactions.begin(), transactions.end());
    });

    StoreInitResult init;
    store.Initialize({{"gems_small", "com.vexa.gems1"}, {"special", ""}},
                     [&](const StoreInitResult& result) { init = result; });
    ASSERT_EQ(init.Products.size(), 1u);
    EXPECT_EQ(init.Products[0].Id, "gems_small");
    EXPECT_EQ(store.FindProduct("gems_small")->PriceCurrencyCode, "EUR");
    EXPECT_FALSE(store.FindProduct("special").has_value());

    store.Purchase("gems_small");
    EXPECT_TRUE(reported.empty());
    ASSERT_TRUE(store.ResolvePendingPurchase(PurchaseOutcome::Succeeded));
    ASSERT_EQ(reported.size(), 1u);
    const StoreTransaction purchased = reported[0];
    EXPECT_EQ(purchased.State, StoreTransactionState::Purchased);
    EXPECT_EQ(purchased.ProductId, "gems_small");
    EXPECT_FALSE(purchased.Receipt.Signature.empty());
    EXPECT_NE(purchased.Receipt.PurchaseData.find("com.vexa.gems1"), std::string::npos);
    ASSERT_EQ(store.OpenTransactions().size(), 1u);

    store.MarkReceiptVerified(purchased.TransactionId);
    EXPECT_TRUE(store.OpenTransactions().empty());

    store.Purchase("gems_small");
    ASSERT_TRUE(store.ResolvePendingPurchase(PurchaseOutcome::Cancelled));
    store.Purchase("special");  // not known to the store: refused at once
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[1].State, StoreTransactionState::Failed);
    EXPECT_EQ(reported[2].State, StoreTransactionState::Failed);
    EXPECT_TRUE(store.OpenTransactions().empty());
}

TEST(StoreBillingStandInTest, ASetUpOffersThePurchasesStillOpenAgainAfterItsAnswer)
{
    StoreBillingStandIn store;
    store.SetCatalog({{"", "com.vexa.gems1", "€1,99", "1,99", "EUR", 1.99}});
    std::vector<std::string> heard;
    store.SetTransactionHandler([&](const std::vector<StoreTransaction>& transactions) {
        std::string line = "report";
        for (const auto& transaction : transactions) line += " " + transaction.TransactionId;
        heard.push_back(line);
    });
    store.Initialize({{"gems_small", "com.vexa.gems1"}},
                     [&](const StoreInitResult&) { heard.push_back("set up"); });
    for (int purchase = 0; purchase < 2; ++purchase)
    {
        store.Purchase("gems_small");
        ASSERT_TRUE(store.ResolvePendingPurchase(PurchaseOutcome::Succeeded));
    }
    heard.clear();
    store.Initialize({{"gems_small", "com.vexa.gems1"}},
                     [&](const StoreInitResult&) { heard.push_back("set up"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"set up", "report transaction-1 transaction-2"}));
    store.MarkReceiptVerified("transaction-1");
    store.MarkReceiptVerified("transaction-2");
    heard.clear();
    store.Initialize({{"gems_small", "com.vexa.gems1"}},
                     [&](const StoreInitResult&) { heard.push_back("set up"); });
    EXPECT_EQ(heard, std::vector<std::string>{"set up"}) << "nothing left open, nothing reported";
}

TEST(GameServiceSignInStandInTest, SignInReportsAuthenticatingThenTheResolvedStatus)
{
    GameServiceSignInStandIn service;
    service.SetPlayer({"g-77", "Racer"});
    std::vector<GameServiceStatus> heard;
    std::vector<GameServiceStatus> heardOnce;
    service.AddStatusListener([&](const GameServiceStatusEvent& event) { heard.push_back(event.Status); });
    IGameServiceSignIn::ListenerId once = 0;
    once = service.AddStatusListener([&](const GameServiceStatusEvent& event) {
        heardOnce.push_back(event.Status);
        service.RemoveStatusListener(once);
    });

    service.SignIn();
    EXPECT_THAT(heard, ElementsAre(GameServiceStatus::Authenticating));
    EXPECT_FALSE(service.IsSignedIn());

    ASSERT_TRUE(service.ResolvePendingSignIn(GameServiceStatus::Authenticated));
    EXPECT_THAT(heard, ElementsAre(GameServiceStatus::Authenticating, GameServiceStatus::Authenticated));
    EXPECT_THAT(heardOnce, ElementsAre(GameServiceStatus::Authenticating));
    EXPECT_EQ(service.ListenerCount(), 1u);
    ASSERT_TRUE(service.LocalPlayer().has_value());
    EXPECT_EQ(service.LocalPlayer()->Alias, "Racer");

    service.SignOut();
    service.SignIn();
    ASSERT_TRUE(service.ResolvePendingSignIn(GameServiceStatus::Authenticated, "network error"));
    EXPECT_EQ(heard.back(), GameServiceStatus::NotAvailable);
    EXPECT_FALSE(service.IsSignedIn());
}

TEST(LocalNotificationsStandInTest, PermissionWaitsAndAnIdHoldsOneNotification)
{
    LocalNotificationsStandIn notifications;
    std::vector<NotificationAuthorizationStatus> answers;
    notifications.RequestAuthorization(
        [&](NotificationAuthorizationStatus status) { answers.push_back(status); });
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(notifications.ResolvePendingAuthorization(NotificationAuthorizationStatus::Denied));
    notifications.RequestAuthorization(
        [&](NotificationAuthorizationStatus status) { answers.push_back(status); });
    EXPECT_THAT(answers, ElementsAre(NotificationAuthorizationStatus::Denied,
                                     NotificationAuthorizationStatus::Denied));

    notifications.Schedule({"notification.normal_slot", "Vexa", "first", 60.0});
    notifications.Schedule({"notification.normal_slot", "Vexa", "second", 30.0});
    notifications.Schedule({"notification.login_reminder", "Vexa", "come back", 259200.0});
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    EXPECT_EQ(notifications.Scheduled()[0].Body, "second");
    EXPECT_EQ(notifications.Scheduled()[0].DelaySeconds, 30.0);
    EXPECT_EQ(notifications.Scheduled()[1].Body, "come back");

    ASSERT_TRUE(notifications.Deliver("notification.normal_slot"));
    notifications.RemoveAllDelivered();
    EXPECT_TRUE(notifications.Delivered().empty());
    EXPECT_EQ(notifications.Scheduled().size(), 1u);  // pending ones are not touched
    notifications.Cancel("notification.login_reminder");
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST(NativeAlertStandInTest, AlertWaitsForAChoiceAndAnUnknownChoiceIsADismissal)
{
    NativeAlertStandIn alerts;
    std::vector<int> choices;
    alerts.Show({"", "Challenge from Ann", {"OK", "Ignore"}}, [&](int index) { choices.push_back(index); });
    alerts.Show({"", "Second", {"OK"}}, [&](int index) { choices.push_back(index); });
    ASSERT_NE(alerts.PendingAlert(), nullptr);
    EXPECT_EQ(alerts.PendingAlert()->Message, "Challenge from Ann");
    EXPECT_TRUE(choices.empty());

    ASSERT_TRUE(alerts.ResolvePendingAlert(1));
    ASSERT_TRUE(alerts.ResolvePendingAlert(5));
    EXPECT_THAT(choices, ElementsAre(1, INativeAlert::Dismissed));
    EXPECT_FALSE(alerts.HasPendingAlert());
}

TEST(StandInDeliveryTest, AutomaticOutcomesArriveOnTheNextDrainAndDieWithTheStandIn)
{
    MainThreadQueue queue;
    std::vector<AdResult> results;
    {
        RewardedVideoAdsStandIn ads(&queue);
        ads.SetAutomaticOutcome(AdResult::Skipped);
        ads.ShowRewardedVideo("", [&](AdResult result) { results.push_back(result); });
        EXPECT_TRUE(results.empty());  // never inside the caller's own request
        queue.Drain();
        EXPECT_THAT(results, ElementsAre(AdResult::Skipped));

        ads.ShowRewardedVideo("", [&](AdResult result) { results.push_back(result); });
    }
    queue.Drain();
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
}  // namespace vexa::platform
