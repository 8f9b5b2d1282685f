// The shop screen in the client as shipped against the local game server: locked before the first league,
// unlocked and filled by the heartbeat's progression, its banner counting the special offer down, its daily
// offers, boosters and packs bought from their dialogs, and the special offer advertised on the main screen.

#include "runner/LoopbackClientTest.h"

#include "data/ApplicationState.h"
#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeBootstrap.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeView.h"
#include "home/shell/SelectableButton.h"
#include "home/shop/BoosterOfferItemView.h"
#include "home/shop/BoosterShopOfferPurchaseDialogView.h"
#include "home/shop/ConsumableItem.h"
#include "home/shop/DailyShopOfferItemContainerView.h"
#include "home/shop/DailyShopOfferPurchaseDialogView.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "home/shop/InsufficientCreditsDialog.h"
#include "home/shop/ShopScreen.h"
#include "home/shop/ShopScreenRules.h"
#include "home/shop/ShopTiles.h"
#include "home/shop/SpecialOfferInfoDialogView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/device/StoreBillingStandIn.h"
#include "platform/ioc/Context.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using home::shop::ShopScreen;
using nlohmann::ordered_json;

// Requests are counted under paths that end in a slash, while the scenario's reply keys, such as
// "/shop/getShopOffers", have none.
const std::string ScreenOffersPath = "/shop/getShopOffers/";
const std::string PopupShownPath = "/shop/specialShopOfferPopupShown/";

class ShopScreenEndToEndTest : public testing::LoopbackClientTest
{
protected:
    ShopScreenEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{60})
    {
    }

    // Reads the scenario anew on each call and lets `change` edit the JSON before the server gets
    // it, so an edit made for one login does not carry over to the next.
    void LoadShopScreen(const std::function<void(ordered_json&)>& change = {})
    {
        ordered_json scenario = ScenarioJson("shop_screen.json");
        // The default argument is an empty std::function, and calling one throws, hence the test
        // before the call.
        if (change) change(scenario);
        LoadScenarioJson(scenario);
    }
    // The first league and the heartbeat's special offer slot at login instead, the slot changed by `slot`.
    static std::function<void(ordered_json&)> AtLogin(const std::function<void(ordered_json&)>& slot)
    {
        // `slot` is captured by value because the returned function runs later, inside
        // LoadShopScreen, when the parameter's reference may no longer be valid.
        return [slot](ordered_json& scenario) {
            // A reference into the notifications, not a copy: the tables must be copied into the
            // login reply before the erase below destroys what it refers to.
            ordered_json& rows = scenario["notifications"][0]["tables"];
            ordered_json& login = scenario["replies"]["/account/init"]["notification"];
            login["Progression"] = rows["Progression"];
            login["SpecialShopOfferSlot"] = rows["SpecialShopOfferSlot"];
            // The edit applies to the first row of the login's copy, so it has to come after the
            // copying.
            slot(login["SpecialShopOfferSlot"][0]);
            // Without this the heartbeat would bring the same tables again, with the slot as it
            // was before the edit.
            scenario.erase("notifications");
        };
    }
    // In Home; with `openShop` the shop tab is shown, which loads the shop.
    void Enter(bool openShop = true)
    {
        StartClient({.Options = {}, .BeforeStart = [this](runner::GameClient& made) {
                         auto store =
                             std::make_shared<vexa::platform::StoreBillingStandIn>(&engine->Dispatcher());
                         store->SetCatalog({Product("com.vexa.client.antimatter_80"),
                                            Product("com.vexa.client.antimatter_500"),
                                            Product("com.vexa.client.special_offer")});
                         made.Services().StoreBilling = store;
                     }});
        // A fatal assertion leaves only the function it stands in, so a failed start has to be
        // noticed here before the wait below uses the client.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntil([this] {
            return ApplicationState::ActiveContext == ContextType::Home &&
                   engine->FindObjectOfType<home::shell::HomeView>() != nullptr &&
                   LogLinesContaining("scene    loaded MainScreen (7)") == 1;
        }));
        if (openShop)
        {
            ASSERT_NO_FATAL_FAILURE(OpenShop());
        }
    }
    // Sets `shop`, which stays null after Enter(false) until this is called. The screen is looked
    // up again on each pass of the wait because it need not exist yet when the tab is tapped.
    void OpenShop()
    {
        ASSERT_TRUE(ShowTab(home::shell::HomeScreens::Shop));
        ASSERT_TRUE(RunUntil([this] { return (shop = engine->FindObjectOfType<ShopScreen>()) != nullptr; }));
    }
    // Past the advertisement of the special offer on the main screen.
    void DismissAdvert()
    {
        ASSERT_NE(WaitFor<home::shop::SpecialOfferInfoDialogView>(), nullptr);
        ASSERT_TRUE(RunFor(0.3));
        // Leaves by the go-back signal and not by the dialog's own button, since the button leads
        // to the shop and is reported to the server.
        vexa::platform::Context::Root()->GetInjector().Get<GoBackSignal>()->Dispatch();
        ASSERT_TRUE(RunUntilGone<home::shop::SpecialOfferInfoDialogView>());
    }
    // Every product gets the same price. The tests compare the tiles with the text form, "0,99 €"
    // with its decimal comma, not with the number 0.99.
    static vexa::platform::StoreProduct Product(std::string platformId)
    {
        return {"", std::move(platformId), "0,99 €", "0,99", "EUR", 0.99};
    }
    vexa::platform::Injector& Home()
    {
        return engine->FindObjectOfType<home::shell::HomeBootstrap>()->GetContext()->GetInjector();
    }
    std::shared_ptr<IEntityModel> Account()
    {
        return vexa::platform::Context::Root()->GetInjector().Get<IEntityModel>(ModelTypes::Account);
    }
    // The enum's value doubles as the tab's index. The result is false when there is no HomeView
    // or the tap fails, and the second of running afterwards gives the pager time to move.
    bool ShowTab(home::shell::HomeScreens screen)
    {
        auto* view = engine->FindObjectOfType<home::shell::HomeView>();
        return view != nullptr && Tap(&view->Tab(static_cast<int>(screen))->GetGameObject()) && RunFor(1.0);
    }
    // The shop's offers are in: the screen shows again after its fetch.
    bool RunUntilFilled()
    {
        return RunUntil([this] { return CountOf(ScreenOffersPath) > 0 && shop->IsVisible(); });
    }
    // A time-out records a failure but does not end the test: the result is then null, and callers
    // assert on it before they use it.
    template <typename T>
    T* WaitFor()
    {
        T* found = nullptr;
        EXPECT_TRUE(RunUntil([&] { return (found = engine->FindObjectOfType<T>()) != nullptr; }));
        return found;
    }
    // Also true at once when the object was never there, so a caller first waits for it to appear.
    template <typename T>
    bool RunUntilGone()
    {
        return RunUntil([this] { return engine->FindObjectOfType<T>() == nullptr; });
    }
    // Calls the button's handler directly, with no screen position involved, so a tile scrolled
    // out of view can be clicked too. Tap is used where the pointer's own path matters.
    static void Click(vexa::platform::Button& button)
    {
        vexa::platform::PointerEventData tap;
        button.OnPointerClick(tap);
    }
    // Keeps the order and the number of the objects, so an index means the same tile in both
    // lists. An object without the component gives a null entry.
    template <typename T>
    std::vector<T*> Tiles(const std::vector<vexa::platform::Handle<vexa::platform::GameObject>>& objects)
    {
        std::vector<T*> tiles;
        for (const auto& object : objects) tiles.push_back(object.Get()->GetComponent<T>());
        return tiles;
    }
    // The vertical position of each tile in list order. With three to a row and 430 between rows,
    // tile 6 stands in the third row, at -860.
    static std::vector<float> Rows(
        const std::vector<vexa::platform::Handle<vexa::platform::GameObject>>& objects)
    {
        std::vector<float> rows;
        for (const auto& object : objects)
            rows.push_back(object.Get()->GetComponent<vexa::platform::RectTransform>()->AnchoredPosition().y);
        return rows;
    }

    // Not owned: the screen belongs to the running client's scene, so a client started later needs
    // OpenShop again.
    ShopScreen* shop = nullptr;
};

TEST_F(ShopScreenEndToEndTest, TheFirstLeagueUnlocksTheShopWhichShowsEverySectionAndCountsTheOfferDown)
{
    ordered_json heartbeat;
    LoadShopScreen([&heartbeat](ordered_json& scenario) {
        // Takes the tables out before they are erased, so the test decides when the heartbeat
        // arrives and can look at the locked shop first.
        heartbeat = scenario["notifications"][0]["tables"];
        scenario.erase("notifications");
    });
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_TRUE(shop->IsLocked());
    // Half a second in which an early request would show up in the count.
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(CountOf(ScreenOffersPath), 0u) << "nothing asked before the first league";
    // Going through text turns the ordered_json into a plain nlohmann::json, which is a different
    // type.
    server.QueueNotification(nlohmann::json::parse(heartbeat.dump()));

    // The heartbeat brings the first league and the special offer slot: one fetch.
    ASSERT_TRUE(RunUntil([this] { return !shop->IsLocked(); }));
    ASSERT_TRUE(RunUntilFilled());
    ASSERT_TRUE(RunUntil([this] { return shop->BannerShown(); }));
    // Longer than a second, so that the countdown has ticked at least once and a second fetch
    // would have been counted.
    ASSERT_TRUE(RunFor(1.2));
    EXPECT_EQ(CountOf(ScreenOffersPath), 1u);
    // Matches zero to nine seconds left. The offer is that short so that the banner's end can be
    // awaited further down.
    EXPECT_NE(shop->TimerText().find("00:00:0"), std::string::npos) << shop->TimerText();

    // The special offer is in no section; the packs carry the store's price.
    std::vector<std::string> premium;
    // A tile that is inactive or has no offer is written as "-". Two packs fill the first two of
    // three tiles, and a special offer that slipped in would appear by name.
    for (auto* tile : shop->PremiumTiles())
        premium.push_back(tile->GetGameObject().ActiveSelf() && tile->ShopOffer
                              ? tile->ShopOffer->name + " " + tile->PriceText()
                              : std::string("-"));
    EXPECT_EQ(premium, (std::vector<std::string>{"antimatter_80 0,99 €", "antimatter_500 0,99 €", "-"}));
    std::vector<std::string> credits;
    for (auto* tile : shop->CreditTiles())
        credits.push_back(tile->GetGameObject().ActiveSelf() ? tile->AmountText() : std::string("-"));
    EXPECT_EQ(credits, (std::vector<std::string>{"1,000", "5,000", "-"}));
    EXPECT_EQ(shop->ToolboxTiles()[0]->PriceShown(), "60") << "the league-1 price";
    EXPECT_FALSE(shop->ToolboxTiles()[1]->GetGameObject().ActiveSelf());

    // The banner's rows: antimatter, credits and the gold box of the player's league.
    const auto rows = shop->Banner().ContentRows();
    // Translates first and then changes the case, as the key itself must stay as it is for the
    // lookup. Expected titles come from the translator, so they hold in whatever language is set.
    const auto upper = [](std::string_view key) {
        return Translator::ToUpper(Translator::GetTranslation(key));
    };
    EXPECT_EQ(rows[0]->TitleText(), upper("label_antimatter"));
    EXPECT_EQ(rows[0]->InfoText(), "500");
    EXPECT_EQ(rows[1]->TitleText(), upper("label_credits"));
    EXPECT_EQ(rows[1]->InfoText(), "10,000");
    EXPECT_EQ(rows[2]->TitleText(), upper("label_toolbox_gold"));
    EXPECT_EQ(rows[2]->InfoText(), Translator::Format(Translator::GetTranslation("label_league_number"), 1));

    // Seven daily offers in rows of three, three and one, until their end.
    const auto& daily = shop->DailyOffers().Tiles();
    // Exact floats are fine here: the offsets are whole multiples of 430, which a float holds
    // without rounding.
    EXPECT_EQ(Rows(daily), (std::vector<float>{0, 0, 0, -430, -430, -430, -860}));
    // The hours run past 24 and are not turned into days. The last digit is left open, which
    // allows for up to nine seconds.
    EXPECT_NE(shop->DailyOffers().InfoText().find("26:03:0"), std::string::npos)
        << shop->DailyOffers().InfoText();

    // Four boosters, three and one: the running one counts down, the ended one shows its price.
    const auto boosters = Tiles<home::shop::BoosterOfferItemView>(shop->Boosters().Tiles());
    EXPECT_EQ(Rows(shop->Boosters().Tiles()), (std::vector<float>{0, 0, 0, -430}));
    ASSERT_EQ(boosters.size(), 4u);
    // A null price tag is how a running booster is told from one that can be bought.
    EXPECT_EQ(boosters[1]->PriceTag(), nullptr);
    EXPECT_NE(boosters[1]->TimeLeftText().find("00:59:"), std::string::npos) << boosters[1]->TimeLeftText();
    ASSERT_NE(boosters[2]->PriceTag(), nullptr);
    EXPECT_EQ(boosters[2]->PriceTag()->PriceText(), "80");

    // At its end the banner goes, and the stack loses its height and the gap below it.
    const float height = shop->Content().Height();
    ASSERT_TRUE(RunUntil([this] { return !shop->BannerShown(); }));
    EXPECT_FLOAT_EQ(shop->Content().Height(),
                    height - home::shop::ShopTiles::BannerSize.y - home::shop::ShopScreenRules::BannerGap);
    ASSERT_TRUE(RunFor(2.0));
    EXPECT_EQ(CountOf(ScreenOffersPath), 1u) << "an ended booster fetches nothing";
}

TEST_F(ShopScreenEndToEndTest, DailyOffersAndBoostersAreBoughtFromTheirDialogs)
{
    // An end 600 ahead keeps the banner up for the whole test, so the scroll position checked
    // later does not shift. With the slot there at login, the advertisement opens first and has to
    // be dismissed before the shop is opened.
    LoadShopScreen(AtLogin([](ordered_json& slot) { slot["stamp_expires"] = "${now+600}"; }));
    ASSERT_NO_FATAL_FAILURE(Enter(false));
    ASSERT_NO_FATAL_FAILURE(DismissAdvert());
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    ASSERT_TRUE(RunUntilFilled());
    const auto daily = Tiles<home::shop::DailyShopOfferItemContainerView>(shop->DailyOffers().Tiles());
    ASSERT_EQ(daily.size(), 7u);

    // The bought tile takes no tap; the 1,000-credit one, with 700 in the bank, is paid up in antimatter.
    vexa::platform::PointerEventData tap;
    daily[4]->OnPointerClick(tap);
    ASSERT_TRUE(RunFor(0.5));
    // Looks in the log and not for a dialog on screen, so one that opened and closed again within
    // the half second would count too.
    EXPECT_EQ(LogLinesContaining("dialog   opened DailyShopOfferPurchaseDialog"), 0u);
    daily[5]->OnPointerClick(tap);
    auto* purchase = WaitFor<home::shop::DailyShopOfferPurchaseDialogView>();
    ASSERT_NE(purchase, nullptr);
    ASSERT_TRUE(RunFor(0.3));
    // This click sends no purchase yet: the price is 300 credits above the balance, so the
    // shortfall dialog comes first and its button sends the request.
    Click(*purchase->PurchaseButton());
    auto* shortfall = WaitFor<home::shop::InsufficientCreditsDialog>();
    ASSERT_NE(shortfall, nullptr);
    EXPECT_EQ(shortfall->CostText(), "3") << "300 credits at 100 a piece";
    ASSERT_TRUE(RunFor(0.3));
    Click(*shortfall->CompensateButton());
    ASSERT_TRUE(RunUntil([this] { return CountOf("/shop/purchaseOfferSlot/") == 1; }));
    EXPECT_EQ(Sent("/shop/purchaseOfferSlot/")[0],
              nlohmann::json::parse(R"({"offer_slot_id":26,"compensate":true})"));
    // Paying in the shortfall dialog also has to close the purchase dialog that opened it.
    ASSERT_TRUE(RunUntilGone<home::shop::DailyShopOfferPurchaseDialogView>());

    // A booster too dear: the antimatter shortfall; an affordable one is activated and counts down.
    const auto boosters = Tiles<home::shop::BoosterOfferItemView>(shop->Boosters().Tiles());
    ASSERT_EQ(boosters.size(), 4u);
    Click(*boosters[2]->GetGameObject().GetComponent<vexa::platform::Button>());
    auto* dear = WaitFor<home::shop::BoosterShopOfferPurchaseDialogView>();
    ASSERT_NE(dear, nullptr);
    ASSERT_TRUE(RunFor(0.3));
    Click(*dear->PurchaseButton());
    auto* noAntimatter = WaitFor<home::shop::InsufficientAntimatterDialog>();
    ASSERT_NE(noAntimatter, nullptr);
    // The shortfall has to be found before the server is asked to activate anything.
    EXPECT_EQ(CountOf("/shop/activateBoost/"), 0u);

    // Its way to the shop closes the stack and brings the packs up, from the shop's bottom, 24 below the top.
    shop->Content().SetAnchoredPosition({0.0f, shop->Content().Height()});
    ASSERT_TRUE(RunFor(0.3));
    Click(*noAntimatter->ShopButton());
    ASSERT_TRUE(RunUntilGone<home::shop::BoosterShopOfferPurchaseDialogView>());
    ASSERT_TRUE(RunFor(0.5));
    // The container's y is negative downwards, so its negation is the scroll that puts it at the
    // top edge, and the gap is left free above it. A container at -1000 would give 1000 - 24 =
    // 976.
    EXPECT_FLOAT_EQ(shop->Content().AnchoredPosition().y,
                    -shop->PremiumContainer().AnchoredPosition().y - home::shop::ShopScreenRules::BannerGap);

    // The tile pointers gathered before the first booster dialog are used again here and after the
    // purchase, so the test relies on the tiles being kept, not rebuilt.
    Click(*boosters[0]->GetGameObject().GetComponent<vexa::platform::Button>());
    auto* victory = WaitFor<home::shop::BoosterShopOfferPurchaseDialogView>();
    ASSERT_NE(victory, nullptr);
    EXPECT_NE(victory->InfoText().find("1.5"), std::string::npos) << victory->InfoText();
    EXPECT_NE(victory->InfoText().find("10"), std::string::npos) << victory->InfoText();
    ASSERT_TRUE(RunFor(0.3));
    Click(*victory->PurchaseButton());
    ASSERT_TRUE(RunUntil([this] { return CountOf("/shop/activateBoost/") == 1; }));
    EXPECT_EQ(Sent("/shop/activateBoost/")[0], nlohmann::json::parse(R"({"boost_id":31})"));
    ASSERT_TRUE(RunUntil([&] { return boosters[0]->PriceTag() == nullptr; }));
    // Right after activation a full day is left. After 1.2 seconds the text has dropped below
    // 24:00:00 and stays at 23:59 for nearly a minute.
    ASSERT_TRUE(RunFor(1.2));
    EXPECT_NE(boosters[0]->TimeLeftText().find("23:59:"), std::string::npos) << boosters[0]->TimeLeftText();
}

TEST_F(ShopScreenEndToEndTest, TheMainScreenAdvertisesTheOfferOnceAndItsButtonLeadsToTheShop)
{
    // Used for both logins. The scenario is read afresh each time, so the second login finds the
    // offer live again.
    const auto live = AtLogin([](ordered_json& slot) { slot["stamp_expires"] = "${now+600}"; });
    // Left with the back key: not reported.
    LoadShopScreen(live);
    ASSERT_NO_FATAL_FAILURE(Enter(false));
    ASSERT_NO_FATAL_FAILURE(DismissAdvert());
    // Leaves the main screen and returns to it, which must not open the advertisement a second
    // time.
    ASSERT_TRUE(ShowTab(home::shell::HomeScreens::Garage));
    ASSERT_TRUE(ShowTab(home::shell::HomeScreens::Main));
    EXPECT_EQ(LogLinesContaining("dialog   opened SpecialOfferInfoDialog"), 1u);
    EXPECT_EQ(CountOf(PopupShownPath), 0u);
    StopClient();

    // Its button: the pager moves to the shop and the server hears of it once.
    LoadShopScreen(live);
    ASSERT_NO_FATAL_FAILURE(Enter(false));
    auto* advert = WaitFor<home::shop::SpecialOfferInfoDialogView>();
    ASSERT_NE(advert, nullptr);
    ASSERT_TRUE(RunFor(0.3));
    // A real tap, not Click, so the button has to be reachable on screen.
    ASSERT_TRUE(Tap(&advert->PurchaseButton()->GetGameObject()));
    ASSERT_TRUE(RunUntilGone<home::shop::SpecialOfferInfoDialogView>());
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("screen   Shop shown") > 0; }));
    ASSERT_TRUE(RunUntil([this] { return CountOf(PopupShownPath) == 1; }));
    // The wait above ends at the first report; a further second lets a repeated one be noticed.
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_EQ(CountOf(PopupShownPath), 1u);
    // The log runs on over both clients, so the one from the first login is included.
    EXPECT_EQ(LogLinesContaining("dialog   opened SpecialOfferInfoDialog"), 2u) << "once for each login";
}

TEST_F(ShopScreenEndToEndTest, ABoughtOfferIsNeitherShownNorAdvertised)
{
    LoadShopScreen(AtLogin([](ordered_json& slot) {
        slot["stamp_expires"] = "${now+600}";
        // The end still lies ahead, so only the purchased flag can keep the banner and the
        // advertisement away.
        slot["purchased"] = 1;
    }));
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(RunUntilFilled());
    // Time for a late banner or advertisement to appear before both are ruled out.
    ASSERT_TRUE(RunFor(2.0));
    EXPECT_FALSE(shop->BannerShown());
    EXPECT_EQ(LogLinesContaining("dialog   opened SpecialOfferInfoDialog"), 0u);
}

TEST_F(ShopScreenEndToEndTest, AfterAFailedFetchTheShopShowsAndItsNextVisitFetches)
{
    LoadShopScreen([](ordered_json& scenario) {
        // AtLogin returns a function, called here at once on the same scenario. With offer id 0
        // there is no special offer, so no advertisement stands in the way when Enter goes
        // straight to the shop tab.
        AtLogin([](ordered_json& slot) { slot["special_shop_offer_id"] = 0; })(scenario);
        ordered_json offers = scenario["replies"]["/shop/getShopOffers"];
        // An array holds one reply per request: the first fetch fails and the second gets the
        // offers copied on the line above, before this assignment replaces them.
        scenario["replies"]["/shop/getShopOffers"] = ordered_json::array({{{"success", false}}, offers});
    });
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(RunUntil([this] { return CountOf(ScreenOffersPath) == 1; }));
    ASSERT_TRUE(RunUntil([this] { return shop->IsVisible(); }));
    EXPECT_TRUE(shop->DailyOffers().Tiles().empty());
    // The shop does not retry while it stays open; leaving it and coming back is what brings the
    // second fetch.
    ASSERT_TRUE(ShowTab(home::shell::HomeScreens::Main));
    ASSERT_TRUE(ShowTab(home::shell::HomeScreens::Shop));
    ASSERT_TRUE(
        RunUntil([this] { return CountOf(ScreenOffersPath) == 2 && !shop->DailyOffers().Tiles().empty(); }));
    EXPECT_TRUE(shop->IsVisible());
}

}  // namespace
}  // namespace vexa::game
