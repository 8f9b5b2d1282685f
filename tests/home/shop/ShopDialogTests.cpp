// The shop's dialogs in the real Home context: the antimatter confirmation (21), the antimatter and credit
// shortfalls (32, 33), the credit pack and toolbox offer purchases (29, 47) and the toolbox contents (46).

#include "home/shop/ShopTestContext.h"

#include "data/MainValueObjects.h"
#include "data/api/ApiCalls.h"
#include "framework/Scenes.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/shop/BuyWithAntimatterConfirmationDialog.h"
#include "home/shop/CreditOfferPurchaseDialog.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "home/shop/InsufficientCreditsDialog.h"
#include "home/shop/ToolboxContent.h"
#include "home/shop/ToolboxContentInfoDialog.h"
#include "home/shop/ToolboxOfferPurchaseDialog.h"
#include "home/shop/ToolboxOfferPurchaseMediator.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
// Runs the button's own click handler with default event data, so a test needs no pointer
// position.
void Click(vexa::platform::Button& button)
{
    vexa::platform::PointerEventData tap;
    button.OnPointerClick(tap);
}

// No value is how a dialog answers when it was dismissed, or when its caller has nothing to learn
// from the result.
bool ClosedWithNull(const ModalResult& result) { return !result.has_value(); }
// True only for a result that holds a bool which is true. An empty result or another type gives a
// null pointer here rather than an exception.
bool ClosedWithTrue(const ModalResult& result)
{
    const auto* value = std::any_cast<bool>(&result);
    return value != nullptr && *value;
}

// Opens one dialog scene at a time and observes it from outside: purchases arrive as journal
// lines, further dialogs as requests, and its closing as a count with the last result. The two
// open helpers differ in where the dialog looks for its data.
class ShopDialogTest : public ShopFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartShop());
        // The suffix makes a purchase with a transaction differ from the plain "purchase 7" that
        // the tests expect, so an exact comparison also checks that none was attached.
        connections.push_back(HomeSignal<shell::PurchaseShopOfferSignal>()->AddListener(
            [](std::shared_ptr<shell::PurchaseShopOfferVo> vo) {
                Journal::Add("purchase " + std::to_string(vo->ShopOffer->id) +
                             (vo->Transaction ? " with a transaction" : ""));
            }));
        // The price list is indexed by the player's reward level: level 3 pays the entry at index
        // 3, which is 80.
        gold = MakeOffer(
            {.Id = 7, .Name = "gold_box", .ToolboxType = "gold", .PriceHardByLeague = {50, 60, 70, 80}});
        for (std::int32_t level = 0; level < 4; ++level)
        {
            // Levels 0 to 3 get ids 100 to 103, so an id tells which level's box was chosen. There
            // is no gold box from level 4 on.
            auto toolbox = MakeToolbox(100 + static_cast<std::uint32_t>(level), "gold", level);
            toolbox->cards = 10 + level;
            toolbox->soft_min = 200;
            toolbox->soft_max = 400;
            toolbox->guaranteed_rare = 2;
            toolbox->guaranteed_epic = level;
            toolbox->guaranteed_legendary = 1;
            gameData->AddOrUpdate(toolbox);
        }
    }

    // For dialogs that read their data from a named descriptor in the Home context. The data is
    // written before the scene loads and stays there until it is overwritten, so a test for
    // missing data has to pass an empty any.
    template <typename TDialog>
    TDialog* OpenWithDescriptor(std::int32_t sceneId, const char* descriptor, std::any data)
    {
        Home().Get<LoadModalVo>(descriptor)->Data = std::move(data);
        Journal::Lines.clear();
        return Load<TDialog>(sceneId);
    }
    // For dialogs that read their data from the request shown by the dialog manager. The old
    // requests go first, which leaves the new one as the only entry when the scene loads.
    template <typename TDialog>
    TDialog* OpenWithData(std::int32_t sceneId, std::any data)
    {
        dialogs->Requests.clear();
        dialogs->Show({.SceneId = sceneId, .Data = std::move(data)});
        Journal::Lines.clear();
        return Load<TDialog>(sceneId);
    }

    // Shared with the tests, one of which replaces its price list in place before it opens the
    // dialog.
    std::shared_ptr<ShopOfferEntity> gold;
};

TEST_F(ShopDialogTest, TheCreditShortfallIsPricedInAntimatterRoundedUpOrNotAtAllWithoutARatio)
{
    struct Case
    {
        std::int32_t missing;
        float ratio;
        std::optional<std::string> cost;  // none: no payment offered
    };
    // The cost is missing / ratio, rounded up: 250 / 100 = 2.5 gives 3, and 1 / 100 still costs 1.
    // A ratio of 0 or below yields no price, so there is never a division by zero or a negative
    // cost.
    const std::vector<Case> cases = {
        {250, 100.0f, "3"},        {200, 100.0f, "2"},         {1, 100.0f, "1"},
        {250, 0.0f, std::nullopt}, {250, -1.0f, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.missing) + " at " + std::to_string(c.ratio));
        config->soft_per_hard_exchange_ratio = c.ratio;
        auto* dialog =
            OpenWithData<shop::InsufficientCreditsDialog>(Scenes::InsufficientCreditsDialog, c.missing);
        ASSERT_NE(dialog, nullptr);
        // Without a price the button is hidden, not merely disabled.
        EXPECT_EQ(dialog->CompensateButton()->GetGameObject().ActiveSelf(), c.cost.has_value());
        if (c.cost)
        {
            EXPECT_EQ(dialog->CostText(), *c.cost);
        }
        Unload(Scenes::InsufficientCreditsDialog);
    }
    // This also removes the configuration row, so there is no ratio to read at all.
    gameData->Clear();
    auto* dialog = OpenWithData<shop::InsufficientCreditsDialog>(Scenes::InsufficientCreditsDialog, 250);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->CompensateButton()->GetGameObject().ActiveSelf())
        << "no configuration prices nothing";
}

// A balance equal to the price pays; one less opens the antimatter shortfall over the dialog, which stays.
TEST_F(ShopDialogTest, EveryAntimatterSpendingPaysWithABalanceEqualToItsPrice)
{
    struct Case
    {
        const char* name;
        std::int32_t price;
        // Loads the dialog and gives the button that pays, or null if the dialog did not load. It
        // runs after the balance is set for the round.
        std::function<vexa::platform::Button*()> open;
        // Tells whether the dialog paid exactly once and closed with the answer its kind gives.
        std::function<bool()> paid;
        std::int32_t sceneId;
    };
    // The first two dialogs answer their caller with true and leave the spending to it. The two
    // purchase dialogs send the purchase themselves and close without a value. The price of 3 for
    // 250 missing credits rests on the fixture's exchange ratio.
    const std::vector<Case> cases = {
        {"confirmation (21)", 100,
         [this] {
             auto* view = OpenWithDescriptor<shop::BuyWithAntimatterConfirmationDialog>(
                 Scenes::BuyWithAntimatterConfirmationDialog, "BuyWithAntimatterConfirmationDialog",
                 BuyWithAntimatterInfoVo(100, "info"));
             return view ? view->ConfirmButton() : nullptr;
         },
         [this] { return dialogs->Closed == 1 && ClosedWithTrue(dialogs->LastResult); },
         Scenes::BuyWithAntimatterConfirmationDialog},
        {"credit shortfall (33)", 3,
         [this] {
             auto* view =
                 OpenWithData<shop::InsufficientCreditsDialog>(Scenes::InsufficientCreditsDialog, 250);
             return view ? view->CompensateButton() : nullptr;
         },
         [this] { return dialogs->Closed == 1 && ClosedWithTrue(dialogs->LastResult); },
         Scenes::InsufficientCreditsDialog},
        {"credit pack (29)", 50,
         [this] {
             auto* view = OpenWithDescriptor<shop::CreditOfferPurchaseDialog>(
                 Scenes::CreditOfferPurchaseDialog, shell::HomeConstants::OfferPopupVo,
                 MakeOffer({.Id = 5, .Name = "credits_1", .Soft = 1000, .PriceHard = 50}));
             return view ? view->PurchaseButton() : nullptr;
         },
         [this] {
             // The whole journal is compared, so a second purchase from the double tap would fail
             // here.
             return Journal::Lines == std::vector<std::string>{"purchase 5"} && dialogs->Closed == 1 &&
                    ClosedWithNull(dialogs->LastResult);
         },
         Scenes::CreditOfferPurchaseDialog},
        {"toolbox offer at reward level 3 (47)", 80,
         [this] {
             auto* view = OpenWithDescriptor<shop::ToolboxOfferPurchaseDialog>(
                 Scenes::ToolboxOfferPurchaseDialog, shell::HomeConstants::OfferPopupVo, gold);
             return view ? view->PurchaseButton() : nullptr;
         },
         [this] {
             return Journal::Lines == std::vector<std::string>{"purchase 7"} && dialogs->Closed == 1 &&
                    ClosedWithNull(dialogs->LastResult);
         },
         Scenes::ToolboxOfferPurchaseDialog},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        dialogs->Closed = 0;
        dialogs->LastResult = {};
        dialogs->Requests.clear();
        // One below the price is the closest balance that must be refused; the same dialog is then
        // paid with the exact price.
        bank->hard = c.price - 1;
        vexa::platform::Button* button = c.open();
        ASSERT_NE(button, nullptr);
        Click(*button);
        // The second tap arrives while the shortfall is still unanswered and must not open another
        // one.
        Click(*button);
        EXPECT_EQ(RequestsOf(Scenes::InsufficientAntimatterDialog), 1u) << "a double tap opens one";
        EXPECT_EQ(dialogs->Closed, 0);
        EXPECT_TRUE(Journal::Lines.empty());
        // Back from the shortfall: the dialog beneath still stands with its price.
        const ScriptedDialogManager::Shown* shortfall = Request(Scenes::InsufficientAntimatterDialog);
        ASSERT_NE(shortfall, nullptr);
        // Calling an empty std::function throws, so the callback is checked before it is used.
        ASSERT_TRUE(shortfall->OnClose);
        // Closing the shortfall makes the dialog accept taps again; without that, the payment
        // below would never start.
        shortfall->OnClose(ModalResult{});
        // The balance changes while the dialog is open, so the dialog has to read it at the tap
        // and not remember it from its opening.
        bank->hard = c.price;
        Click(*button);
        Click(*button);
        EXPECT_TRUE(c.paid()) << "paid once, closing only itself";
        Unload(c.sceneId);
    }
}

TEST_F(ShopDialogTest, TheShortfallDialogShowsTheWayToTheShopUnlessARematchStartsLater)
{
    struct Case
    {
        const char* name;
        // Seconds from the server's present time. A start equal to that time no longer counts as
        // ahead, so the shop is shown at 0.
        std::optional<double> rematchInSeconds;  // none: no row
        bool shopShown;
    };
    const std::vector<Case> cases = {
        {"rematch ahead", 30.0, false},
        {"rematch now", 0.0, true},
        {"rematch past", -30.0, true},
        {"no row", std::nullopt, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        account->Clear();
        // Clearing the account drops the previous round's user configuration but also the balance,
        // which is put back here.
        account->AddOrUpdate(bank);
        if (c.rematchInSeconds)
        {
            auto userConfig = std::make_shared<UserConfigEntity>();
            // The offset is turned into whole ticks, so -30 seconds becomes a negative span and
            // gives a start in the past.
            userConfig->RematchStartTime =
                serverModel->GetTime() +
                TimeSpan{static_cast<std::int64_t>(*c.rematchInSeconds * TimeSpan::TicksPerSecond)};
            account->AddOrUpdate(userConfig);
        }
        // Equal to the server time as the dialog reads it: no frame passes between.
        engine.Scenes().LoadSceneAsync(Scenes::InsufficientAntimatterDialog,
                                       vexa::platform::LoadSceneMode::Additive);
        // The load is asynchronous; these frames let it finish before the dialog is searched for.
        engine.StepFrames(4);
        auto* dialog = engine.FindObjectOfType<shop::InsufficientAntimatterDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->ShopButton()->GetGameObject().ActiveSelf(), c.shopShown);
        // The notice and the button exclude each other: one of them is shown in each case.
        EXPECT_EQ(dialog->IsShopNoticeShown(), !c.shopShown);
        Unload(Scenes::InsufficientAntimatterDialog);
    }
}

TEST_F(ShopDialogTest, ADialogOpenedWithoutItsDataClosesWithNoValue)
{
    struct Case
    {
        const char* name;
        // The returned view is ignored, because what matters is that the dialog closes itself
        // while it opens.
        std::function<void()> open;
        std::int32_t sceneId;
    };
    const std::vector<Case> cases = {
        {"confirmation without a price",
         [this] {
             OpenWithDescriptor<shop::BuyWithAntimatterConfirmationDialog>(
                 Scenes::BuyWithAntimatterConfirmationDialog, "BuyWithAntimatterConfirmationDialog",
                 std::any());
         },
         Scenes::BuyWithAntimatterConfirmationDialog},
        {"credit shortfall with text data",
         [this] {
             // A number as text is not converted: data of the wrong type is treated like no data.
             OpenWithData<shop::InsufficientCreditsDialog>(Scenes::InsufficientCreditsDialog,
                                                           std::string("250"));
         },
         Scenes::InsufficientCreditsDialog},
        {"credit shortfall without data",
         [this] {
             OpenWithData<shop::InsufficientCreditsDialog>(Scenes::InsufficientCreditsDialog, std::any());
         },
         Scenes::InsufficientCreditsDialog},
        {"toolbox offer with a toolbox for an offer",
         [this] {
             // The opposite mix-up to the toolbox contents case below, where an offer is given
             // instead of a toolbox.
             OpenWithDescriptor<shop::ToolboxOfferPurchaseDialog>(Scenes::ToolboxOfferPurchaseDialog,
                                                                  shell::HomeConstants::OfferPopupVo,
                                                                  MakeToolbox(1, "gold", 3));
         },
         Scenes::ToolboxOfferPurchaseDialog},
        {"credit pack without an offer",
         [this] {
             OpenWithDescriptor<shop::CreditOfferPurchaseDialog>(
                 Scenes::CreditOfferPurchaseDialog, shell::HomeConstants::OfferPopupVo, std::any());
         },
         Scenes::CreditOfferPurchaseDialog},
        {"toolbox contents with an offer",
         [this] {
             OpenWithDescriptor<shop::ToolboxContentInfoDialog>(Scenes::ToolboxContentInfoDialog,
                                                                "ToolboxContentInfoDialog", gold);
         },
         Scenes::ToolboxContentInfoDialog},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        dialogs->Closed = 0;
        // Set to true beforehand, so an empty result can only come from the close during this
        // round.
        dialogs->LastResult = true;
        c.open();
        EXPECT_EQ(dialogs->Closed, 1);
        EXPECT_TRUE(ClosedWithNull(dialogs->LastResult));
        Unload(c.sceneId);
    }
}

TEST_F(ShopDialogTest, TheAntimatterConfirmationAnswersOnce)
{
    // Equal to the price, so the first tap confirms and does not open a shortfall.
    bank->hard = 100;
    auto* confirm = OpenWithDescriptor<shop::BuyWithAntimatterConfirmationDialog>(
        Scenes::BuyWithAntimatterConfirmationDialog, "BuyWithAntimatterConfirmationDialog",
        BuyWithAntimatterInfoVo(100, "info"));
    ASSERT_NE(confirm, nullptr);
    Click(*confirm->ConfirmButton());
    // A cancel that got through would raise the close count and replace the result, so both
    // expectations guard against it.
    Click(*confirm->CancelButton());
    Click(*confirm->ConfirmButton());
    EXPECT_EQ(dialogs->Closed, 1) << "a later tap closes no dialog beneath";
    EXPECT_TRUE(ClosedWithTrue(dialogs->LastResult));
}

TEST_F(ShopDialogTest, TheToolboxContentsShowCreditsAsANumberOrARangeAndOnlyTheGuaranteedRarities)
{
    struct Case
    {
        const char* name;
        std::int32_t softMin;
        std::int32_t softMax;
        std::int32_t epic;
        std::string credits;
        bool epicLabel;
    };
    // Equal bounds collapse to one number, and differing ones are joined with a hyphen. A
    // guaranteed count of 0 removes the rarity's label and leaves its amount empty instead of
    // showing "0".
    const std::vector<Case> cases = {
        {"one number", 500, 500, 1, "500", true},
        {"a range", 200, 400, 1, "200-400", true},
        {"no guaranteed epic", 200, 400, 0, "200-400", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto toolbox = MakeToolbox(1, "gold", 3);
        toolbox->soft_min = c.softMin;
        toolbox->soft_max = c.softMax;
        toolbox->cards = 12;
        toolbox->guaranteed_rare = 2;
        toolbox->guaranteed_epic = c.epic;
        toolbox->guaranteed_legendary = 1;
        auto* dialog = OpenWithDescriptor<shop::ToolboxContentInfoDialog>(
            Scenes::ToolboxContentInfoDialog, "ToolboxContentInfoDialog", toolbox);
        ASSERT_NE(dialog, nullptr);
        // The contents are read after one more frame than the loading itself took.
        engine.StepFrames(1);
        const shop::ToolboxContentTexts content = dialog->Content();
        EXPECT_EQ(content.CreditsAmount->GetText(), c.credits);
        EXPECT_EQ(content.TotalAmount->GetText(), "12");
        // The label's existence is what is tested here; the amount text exists either way and is
        // merely empty.
        EXPECT_EQ(content.EpicLabel != nullptr, c.epicLabel);
        EXPECT_EQ(content.EpicAmount->GetText().empty(), !c.epicLabel);
        ASSERT_NE(content.RareLabel, nullptr);
        EXPECT_EQ(content.RareAmount->GetText(), "2");
        ASSERT_NE(content.LegendaryLabel, nullptr);
        // The name comes from the box's type through the translation and is then put in capitals.
        EXPECT_EQ(dialog->NameText(), Translator::ToUpper(Translator::GetTranslation("label_toolbox_gold")));
        Click(*dialog->OkButton());
        EXPECT_TRUE(ClosedWithNull(dialogs->LastResult));
        Unload(Scenes::ToolboxContentInfoDialog);
    }
}

TEST_F(ShopDialogTest, TheToolboxOfferIsTheBoxOfItsTypeAtThePlayersRewardLevel)
{
    gameData->AddOrUpdate(MakeToolbox(200, "silver", 3));
    // A second gold box for level 3, next to id 103. The expected answer stays 103, which has the
    // lower id and was also added first.
    gameData->AddOrUpdate(MakeToolbox(201, "gold", 3));
    struct Case
    {
        std::string type;
        std::int32_t level;
        std::optional<std::uint32_t> id;
    };
    const std::vector<Case> cases = {
        {"gold", 3, 103u},         {"gold", 0, 100u},           {"silver", 3, 200u},
        {"gold", 4, std::nullopt}, {"bronze", 3, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type + " " + std::to_string(c.level));
        const auto toolbox = shop::ToolboxOfferPurchaseMediator::ToolboxAt(gameData.get(), c.type, c.level);
        // A null toolbox becomes nullopt, so finding nothing is compared in the same way as
        // finding an id. An unknown type and a level without a box both find nothing; no
        // neighbouring level is taken instead.
        EXPECT_EQ(toolbox ? std::optional<std::uint32_t>(toolbox->id) : std::nullopt, c.id);
    }

    // More than the highest price in the table, so a silent tap cannot be explained by a short
    // balance.
    bank->hard = 1000;
    struct DialogCase
    {
        const char* name;
        std::int32_t rewardLevel;
        std::vector<std::int32_t> prices;
        std::string priceText;  // empty: nothing to buy
    };
    // Buying needs both a box and a price for the player's level. Level 5 has a price, 100 at
    // index 5, but no box; the last case has a box for level 3, but its list ends at index 1.
    const std::vector<DialogCase> dialogCases = {
        {"level 3", 3, {50, 60, 70, 80}, "80"},
        {"no toolbox at level 5", 5, {50, 60, 70, 80, 90, 100}, ""},
        {"no price entry for level 3", 3, {50, 60}, ""},
    };
    for (const DialogCase& c : dialogCases)
    {
        SCOPED_TRACE(c.name);
        // The level and the prices are changed in place before the dialog opens, as the dialog
        // works them out from the rows it finds then.
        progression->reward_level = c.rewardLevel;
        gold->price_hard_by_league = c.prices;
        auto* dialog = OpenWithDescriptor<shop::ToolboxOfferPurchaseDialog>(
            Scenes::ToolboxOfferPurchaseDialog, shell::HomeConstants::OfferPopupVo, gold);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->PriceText(), c.priceText);
        Click(*dialog->PurchaseButton());
        // A purchase is sent exactly when a price is shown.
        EXPECT_EQ(Journal::Lines.empty(), c.priceText.empty());
        // With nothing to buy, the tap must not be mistaken for a lack of antimatter either.
        EXPECT_EQ(RequestsOf(Scenes::InsufficientAntimatterDialog), 0u);
        Unload(Scenes::ToolboxOfferPurchaseDialog);
    }
}

}  // namespace
}  // namespace vexa::game::home::testing
