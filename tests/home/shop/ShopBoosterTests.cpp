// The booster block in the real Home context: its grid, the tiles' price or time left on the server's
// clock, their countdowns and the dialogs they open.

#include "home/shop/ShopTestContext.h"

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "framework/Scenes.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/localisation/Translator.h"
#include "framework/views/UiBuilder.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/shop/BoosterOfferItemView.h"
#include "home/shop/BoosterShopOfferInfoDialog.h"
#include "home/shop/BoosterShopOfferPurchaseDialogView.h"
#include "home/shop/ShopBoosterView.h"
#include "home/shop/ShopOfferRules.h"
#include "home/shop/ShopTiles.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
// Drives the booster block of the shop from a delivered list to its tiles, countdowns and dialogs,
// with the server's clock moved by hand. Running boosters go into the account before a delivery,
// or arrive later through the activation signal, and a tile then shows either its price or its
// time left. The end of a countdown is seen through the count of offer fetches it causes. The
// dialogs are loaded as scenes, after the booster has been put into the modal data they open with.
// Two plain tests check the rules for activity and text names without any context.
class PriceTagAssets final : public vexa::game::testing::NoAssets
{
public:
    // Answers only for "hard" and gives null for other types. The prefab is built on the first
    // request and kept in a mutable member, so this const getter can cache it; the raw pointer is
    // good only as long as this object lives.
    const vexa::platform::GameObject* GetShopOfferPricePrefab(std::string_view type) const override
    {
        if (type != "hard") return nullptr;
        if (!_price) _price = AssetTemplates::Build("ShopOfferPrice_hard", "ShopOfferPrice_hard");
        return _price.get();
    }

private:
    mutable std::unique_ptr<vexa::platform::GameObject> _price;
};

// Leaves lifetime unset, so a test that reads a duration has to set it first.
std::shared_ptr<BoostEntity> Boost(std::uint32_t id, std::string type, std::int32_t hard)
{
    auto boost = std::make_shared<BoostEntity>();
    boost->id = id;
    boost->type = std::move(type);
    boost->hard = hard;
    boost->value = 1.5f;
    boost->v_value_label = "x1.5";
    return boost;
}

// Holds the built block, the four sample boosters and the number of fetch signals, which together
// let a test move time and see what the tiles ask for.
class BoosterShopTest : public ShopFixture
{
protected:
    void SetUp() override
    {
        // Has to come before StartShop, so that the shop starts with the assets that know the
        // price tag.
        assets = std::make_shared<PriceTagAssets>();
        // A fatal assertion in a helper leaves only that helper. The wrapper stops SetUp too,
        // before it uses a context that did not start.
        ASSERT_NO_FATAL_FAILURE(StartShop());
        auto* root = Home().Get<vexa::platform::GameObject>(vexa::platform::ContextKeys::ContextView).get();
        ASSERT_NE(root, nullptr);
        block = &shop::ShopTiles::BuildShopBoosterView(Child(*root, "Shop"), {});
        // Counts the signal itself, so no server reply is needed to see that a countdown has
        // ended.
        connections.push_back(HomeSignal<shell::GetShopOffersSignal>()->AddListener([this] { ++fetches; }));
        // The ids run from 1 without gaps because Running finds a booster at index id - 1. The
        // first type keeps the odd spelling on purpose: the tile must still find its text.
        boosts = {Boost(1, "victory_credist_reward", 40), Boost(2, "toolbox_unlocking", 60),
                  Boost(3, "token_toolbox_content", 80), Boost(4, "toolbox_unlocking", 100)};
    }

    // The vector is copied in but its entities are shared with boosts, so tests can compare
    // pointers. The frame step lets the block finish its work before the checks.
    void Deliver(std::vector<std::shared_ptr<BoostEntity>> list)
    {
        block->Init(std::make_shared<const std::vector<std::shared_ptr<BoostEntity>>>(std::move(list)));
        engine.StepFrames(1);
    }
    // Takes an id from 1 to 4. The end is counted from the server's time at the call, so a
    // negative value gives a booster that is already over. Two calls for one id give the same
    // entity id, for example 102 for booster 2.
    std::shared_ptr<ActiveBoostEntity> Running(std::uint32_t id, std::int64_t secondsLeft)
    {
        auto active = std::make_shared<ActiveBoostEntity>();
        active->id = 100 + id;
        active->v_boost = boosts[id - 1];
        active->ExpiresDateTime = serverModel->GetTime() + TimeSpan::FromSeconds(secondsLeft);
        return active;
    }
    // Throws on an index outside the grid, and gives null when the tile's object is gone or has no
    // view.
    shop::BoosterOfferItemView* Tile(std::size_t index) const
    {
        auto* object = block->Tiles().at(index).Get();
        return object ? object->GetComponent<shop::BoosterOfferItemView>() : nullptr;
    }
    // Jumps the server's clock first, then runs the engine for only 1.5 seconds, enough for a
    // countdown to notice. An hour thus passes without an hour of frames.
    void PassSeconds(std::int64_t seconds)
    {
        serverModel->Offset = serverModel->Offset + TimeSpan::FromSeconds(seconds);
        engine.AdvanceSeconds(1.5);
    }

    // Not owned here; it points to the view built below the "Shop" object.
    shop::ShopBoosterView* block = nullptr;
    std::vector<std::shared_ptr<BoostEntity>> boosts;
    int fetches = 0;
};

TEST(BoosterActivityTest, ABoosterRunsWhileItsEndLiesAheadOnTheServersClock)
{
    const DateTime now = ManualServerModel::Start();
    struct Case
    {
        const char* name;
        std::int64_t secondsLeft;
        bool active;
    };
    // The "due" case fixes the border: a booster whose end equals now is no longer active.
    const std::vector<Case> cases = {{"ahead", 60, true}, {"due", 0, false}, {"past", -60, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ActiveBoostEntity active;
        active.ExpiresDateTime = now + TimeSpan::FromSeconds(c.secondsLeft);
        EXPECT_EQ(shop::ShopOfferRules::IsActive(&active, now), c.active);
    }
    EXPECT_FALSE(shop::ShopOfferRules::IsActive(nullptr, now)) << "never bought";
}

TEST(BoosterActivityTest, BothSpellingsOfTheVictoryBoosterReadItsTexts)
{
    for (const std::string type : {"victory_credist_reward", "victory_credits_reward"})
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(shop::ShopOfferRules::BoostTextType(type), "victory_credits_reward");
    }
    EXPECT_EQ(shop::ShopOfferRules::BoostTextType("toolbox_unlocking"), "toolbox_unlocking");
}

TEST_F(BoosterShopTest, FourBoostersLieThreeAndOneAndTheRunningOneCountsDown)
{
    // One runs for an hour, one ended a minute ago: only the first counts, and the second shows its price.
    account->AddOrUpdate(Running(1, 3600));
    account->AddOrUpdate(Running(2, -60));
    Deliver(boosts);
    ASSERT_EQ(block->Tiles().size(), 4u);
    const float h = shop::ShopTiles::TileSize.y;
    // Four tiles at three a row make two rows with one gap of 30 between them, hence 2h + 30.
    EXPECT_FLOAT_EQ(block->GridHeight(), 2.0f * h + 30.0f);
    // The fourth tile opens the second row: back at x = 0, and one tile height plus the gap down,
    // where down is negative.
    EXPECT_EQ(block->Tiles()[3].Get()->GetComponent<vexa::platform::RectTransform>()->AnchoredPosition(),
              (vexa::platform::Vector2{0.0f, -(h + 30.0f)}));

    EXPECT_EQ(Tile(0)->TimeLeftText(), "01:00:00");
    EXPECT_EQ(Tile(0)->InfoSecondText(), "More Victory Credits");
    EXPECT_EQ(Tile(0)->PriceTag(), nullptr);
    ASSERT_NE(Tile(1)->PriceTag(), nullptr);
    EXPECT_EQ(Tile(1)->PriceTag()->PriceText(), "60");
    EXPECT_EQ(Tile(1)->TimeLeftText(), "");

    // Gives the ended booster time to fetch by mistake before the running one is brought to its
    // end.
    engine.AdvanceSeconds(3.0);
    EXPECT_EQ(fetches, 0) << "the ended booster fetches nothing";
    PassSeconds(3600);
    EXPECT_EQ(fetches, 1) << "the running one's end fetches once";

    // A delivery without boosters hides the block and takes its tiles and countdowns away.
    account->AddOrUpdate(Running(3, 600));
    // This delivery starts a fresh countdown of 600 seconds for booster 3, so the empty list that
    // follows has something to take away.
    Deliver(boosts);
    Deliver({});
    EXPECT_FALSE(block->GetGameObject().ActiveSelf());
    EXPECT_TRUE(block->Tiles().empty());
    EXPECT_TRUE(engine.FindObjectsOfType<shop::BoosterOfferItemView>().empty());
    // 700 seconds go past the 600 of booster 3. A countdown that outlived its tile would raise the
    // count to 2.
    PassSeconds(700);
    EXPECT_EQ(fetches, 1);
}

// A pushed activation drops the price and counts down without a fetch; a second replaces the first.
TEST_F(BoosterShopTest, AnActivationStartsTheTilesOneCountdown)
{
    Deliver(boosts);
    // Taken before the activation and read after it, so the checks also need the same tile to be
    // updated in place.
    auto* tile = Tile(1);
    ASSERT_NE(tile->PriceTag(), nullptr);
    Root().Get<ActiveBoosterNotificationSignal>()->Dispatch(Running(2, 600));
    Root().Get<ActiveBoosterNotificationSignal>()->Dispatch(Running(2, 1200));
    engine.StepFrames(1);
    EXPECT_EQ(tile->PriceTag(), nullptr);
    EXPECT_EQ(tile->TimeLeftText(), "00:20:00");
    // 700 seconds pass the first end at 600 but leave 500 of the second countdown's 1200.
    PassSeconds(700);
    EXPECT_EQ(fetches, 0) << "the replaced countdown is gone";
    // Now 1300 seconds have gone by, past the end at 1200, and just one fetch is due.
    PassSeconds(600);
    EXPECT_EQ(fetches, 1);
}

TEST_F(BoosterShopTest, ATapOpensThePurchaseOrWhileRunningTheInfo)
{
    auto running = Running(1, 3600);
    account->AddOrUpdate(running);
    Deliver(boosts);
    struct Case
    {
        std::size_t tile;
        std::int32_t sceneId;
    };
    for (const Case c :
         {Case{0, Scenes::BoosterShopOfferInfoDialog}, Case{1, Scenes::BoosterShopOfferPurchaseDialog}})
    {
        SCOPED_TRACE(c.sceneId);
        // Clearing in each round keeps index 0 for the current tap. After the loop it still holds
        // the purchase request, which the last check reads.
        dialogs->Requests.clear();
        vexa::platform::PointerEventData tap;
        auto* button = Tile(c.tile)->GetGameObject().GetComponent<vexa::platform::Button>();
        ASSERT_NE(button, nullptr);
        button->OnPointerClick(tap);
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].SceneId, c.sceneId);
    }
    // The info request was cleared in the second round, so its data is read from the named modal
    // object instead. The pointer form of any_cast gives null on another type rather than
    // throwing.
    const auto* info = std::any_cast<std::shared_ptr<shell::BoosterInfoVo>>(
        &Home().Get<LoadModalVo>("BoosterShopOfferInfoDialog")->Data);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ((*info)->Boost, boosts[0]);
    // Despite its name, TimeRemaining carries the moment of the end, not a span.
    EXPECT_EQ((*info)->TimeRemaining, running->ExpiresDateTime);
    const auto* boost = std::any_cast<std::shared_ptr<BoostEntity>>(&dialogs->Requests[0].Data);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(*boost, boosts[1]);
}

TEST_F(BoosterShopTest, ThePurchaseDialogTellsWhatTheBoosterDoesForHowLongAndActivatesIt)
{
    config->max_victory_money_rewards_per_day = 10;
    connections.push_back(HomeSignal<shell::ActivateBoosterSignal>()->AddListener(
        [](std::uint32_t id) { Journal::Add("activate " + std::to_string(id)); }));
    struct Case
    {
        std::shared_ptr<BoostEntity> boost;
        std::int32_t lifetime;
        std::string info;
        std::string duration;
    };
    // The lifetime is in hours and is not turned into days: 48 gives "48:00:00". Only the victory
    // text takes in the factor 1.5 and the daily limit of 10 set above.
    const std::vector<Case> cases = {
        {boosts[0], 24,
         "While this booster is active, you earn 1.5x credits for each victory, for up to 10 victories a "
         "day.",
         "24:00:00"},
        {boosts[1], 48, Translator::GetTranslation("text_boost_info_toolbox_unlocking"), "48:00:00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.boost->type);
        c.boost->lifetime = c.lifetime;
        // The data must be in place before the scene loads, as the dialog takes its booster from
        // there.
        Home().Get<LoadModalVo>("BoosterShopOfferPurchaseDialog")->Data = c.boost;
        auto* dialog = Load<shop::BoosterShopOfferPurchaseDialogView>(Scenes::BoosterShopOfferPurchaseDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->InfoText(), c.info);
        EXPECT_EQ(dialog->DurationText(), c.duration);
        Unload(Scenes::BoosterShopOfferPurchaseDialog);
    }

    // Short of antimatter: the shortfall opens over the dialog and nothing is sent.
    Journal::Lines.clear();
    dialogs->Closed = 0;
    // One less than the price of 40, to test the border from below.
    bank->hard = 39;
    Home().Get<LoadModalVo>("BoosterShopOfferPurchaseDialog")->Data = boosts[0];
    auto* dialog = Load<shop::BoosterShopOfferPurchaseDialogView>(Scenes::BoosterShopOfferPurchaseDialog);
    ASSERT_NE(dialog, nullptr);
    vexa::platform::PointerEventData tap;
    dialog->PurchaseButton()->OnPointerClick(tap);
    EXPECT_EQ(RequestsOf(Scenes::InsufficientAntimatterDialog), 1u);
    EXPECT_TRUE(Journal::Lines.empty());
    EXPECT_EQ(dialogs->Closed, 0);
    // Closes the shortfall dialog as its user would. With exactly 40 the same purchase button, on
    // the same open dialog, then goes through.
    Request(Scenes::InsufficientAntimatterDialog)->OnClose(ModalResult{});
    bank->hard = 40;
    dialog->PurchaseButton()->OnPointerClick(tap);
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"activate 1"});
    EXPECT_EQ(dialogs->Closed, 1);
    Unload(Scenes::BoosterShopOfferPurchaseDialog);

    // Without its booster the dialog closes at once.
    dialogs->Closed = 0;
    Home().Get<LoadModalVo>("BoosterShopOfferPurchaseDialog")->Data = std::any{};
    Load<shop::BoosterShopOfferPurchaseDialogView>(Scenes::BoosterShopOfferPurchaseDialog);
    EXPECT_EQ(dialogs->Closed, 1);
}

TEST_F(BoosterShopTest, TheInfoDialogCountsTheRunningBoosterDownAndCloses)
{
    config->max_victory_money_rewards_per_day = 10;
    auto info = std::make_shared<shell::BoosterInfoVo>();
    info->Boost = boosts[0];
    // As in the tap test, this is the end on the server's clock, one hour ahead.
    info->TimeRemaining = serverModel->GetTime() + TimeSpan::FromSeconds(3600);
    Home().Get<LoadModalVo>("BoosterShopOfferInfoDialog")->Data = info;
    dialogs->Closed = 0;
    auto* dialog = Load<shop::BoosterShopOfferInfoDialog>(Scenes::BoosterShopOfferInfoDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->InfoText().find("1.5x"), std::string::npos) << dialog->InfoText();
    EXPECT_NE(dialog->InfoText().find("10 victories"), std::string::npos);
    // Both texts have the fixed form hh:mm:ss, so comparing them as strings orders them by time.
    // The range allows for up to five seconds lost while the scene loads.
    EXPECT_LE(dialog->TimeText(), "01:00:00");
    EXPECT_GE(dialog->TimeText(), "00:59:55");
    vexa::platform::PointerEventData tap;
    dialog->OkButton()->OnPointerClick(tap);
    EXPECT_EQ(dialogs->Closed, 1);
    Unload(Scenes::BoosterShopOfferInfoDialog);

    dialogs->Closed = 0;
    // An empty any holds no booster data at all, so the dialog has nothing to show.
    Home().Get<LoadModalVo>("BoosterShopOfferInfoDialog")->Data = std::any{};
    Load<shop::BoosterShopOfferInfoDialog>(Scenes::BoosterShopOfferInfoDialog);
    EXPECT_EQ(dialogs->Closed, 1) << "without its booster it closes at once";
}

}  // namespace
}  // namespace vexa::game::home::testing
