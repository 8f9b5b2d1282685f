// The daily offers in the real Home context: the three-column grid, the tiles with their contents from
// the shop bundle's templates, the countdown to the next offers and the card progress.

#include "home/shop/ShopTestContext.h"

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/rows/CardRows.h"
#include "framework/Scenes.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/localisation/Translator.h"
#include "framework/views/UiBuilder.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/DailyOffersItemView.h"
#include "home/shop/DailyShopOfferPurchaseDialogView.h"
#include "home/shop/DailyShopOfferItemContainerView.h"
#include "home/shop/ShopOfferCardItemView.h"
#include "home/shop/ShopOfferCurrencyItemView.h"
#include "home/shop/ShopOfferPriceItemView.h"
#include "home/shop/ShopOfferPurchaseCardItemView.h"
#include "home/shop/ShopOfferPurchaseToolBoxItemView.h"
#include "home/shop/ShopOfferRules.h"
#include "home/shop/ShopOfferToolBoxItemView.h"
#include "home/shop/ShopTiles.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
// The shop bundle's templates as the shipped manifest names them; any other name has none.
class ShopTemplateAssets final : public vexa::game::testing::NoAssets
{
public:
    // The type is appended to a fixed prefix, so "card" looks up "ShopOffer_card". The pointer
    // belongs to this object's cache and is valid while this object lives.
    const vexa::platform::GameObject* GetShopOfferPrefab(std::string_view type) const override
    {
        return Template("ShopOffer_" + std::string(type));
    }
    const vexa::platform::GameObject* GetShopOfferPricePrefab(std::string_view type) const override
    {
        return Template("ShopOfferPrice_" + std::string(type));
    }
    const vexa::platform::GameObject* GetShopOfferPurchasePrefab(std::string_view type) const override
    {
        return Template("ShopOfferPurchase_" + std::string(type));
    }

private:
    // Serves a name from the cache if it was built before, otherwise builds it on first use. An
    // unregistered name gives null and is not cached, so it is looked up in the registry again
    // next time. The unique_ptr keeps each template at a fixed address while the map grows, so
    // pointers handed out earlier stay valid.
    const vexa::platform::GameObject* Template(const std::string& name) const
    {
        auto found = _templates.find(name);
        if (found != _templates.end()) return found->second.get();
        if (!AssetTemplates::IsRegistered(name)) return nullptr;
        return (_templates[name] = AssetTemplates::Build(name, name)).get();
    }

    // Mutable because the const getters fill it on first use.
    mutable std::map<std::string, std::unique_ptr<vexa::platform::GameObject>> _templates;
};

// Makes a slot without an end time or a card. Deliver sets the end, and SetUp attaches the card to
// the one card slot.
std::shared_ptr<OfferSlotEntity> Slot(std::uint32_t id, std::string type, std::string subType,
                                      std::int32_t amount, std::string priceType, std::int32_t price,
                                      bool purchased = false)
{
    auto slot = std::make_shared<OfferSlotEntity>();
    slot->id = id;
    slot->type = std::move(type);
    slot->sub_type = std::move(subType);
    slot->amount = amount;
    slot->price_type = std::move(priceType);
    slot->price_amount = price;
    slot->purchased = purchased;
    return slot;
}

// Builds the daily offers block under the started Home context and feeds it slots by hand through
// Deliver. No offers reach the block from a fetch here, so a test decides exactly what it shows
// and counts the fetches it asks for.
class DailyOfferTest : public ShopFixture
{
protected:
    void SetUp() override
    {
        // The template assets are in place before the shop starts, and the block is built after
        // it, because its parent hangs under the context view that the started Home context
        // supplies.
        assets = std::make_shared<ShopTemplateAssets>();
        // A fatal assertion inside a helper returns from that helper alone; this wrapper makes
        // SetUp stop as well, before the lines below use a context that did not start.
        ASSERT_NO_FATAL_FAILURE(StartShop());
        auto* root = Home().Get<vexa::platform::GameObject>(vexa::platform::ContextKeys::ContextView).get();
        ASSERT_NE(root, nullptr);
        block = &shop::ShopTiles::BuildDailyOffersItemView(Child(*root, "Shop"), {});
        connections.push_back(HomeSignal<shell::GetShopOffersSignal>()->AddListener([this] { ++fetches; }));
        auto card = std::make_shared<CardEntity>();
        // This card id ties the slot to the player's collection. The tests put 77 in a collection
        // row's v_card, while the row's own id is a different number or not set.
        card->id = 77;
        card->rarity = "epic";
        card->type = "power_up";
        // The slot at index i has id i + 1, so index 5 is the slot with id 6. Index 3 costs 0 and
        // index 4 is already bought; the tests rely on both positions.
        seven = {Slot(1, "card", "", 3, "soft", 500),
                 Slot(2, "currency", "soft", 1000, "hard", 20),
                 Slot(3, "toolbox", "gold", 1, "hard", 90),
                 Slot(4, "currency", "hard", 5, "soft", 0),
                 Slot(5, "currency", "soft", 200, "soft", 100, true),
                 Slot(6, "currency", "hard", 10, "soft", 1000),
                 Slot(7, "currency", "soft", 5000, "hard", 30)};
        seven[0]->v_card = card;
    }

    // The slots end 1 day, 2 hours, 3 minutes and 4 seconds from now.
    void Deliver(std::vector<std::shared_ptr<OfferSlotEntity>> slots)
    {
        // 93784 is 86400 + 7200 + 180 + 4. The end is taken from the server time at the call, so
        // delivering the same slots again starts a full countdown. The entities are shared with
        // the caller, so the ones in the member list get the new end too.
        for (const auto& slot : slots)
            slot->ExpiresDateTime = serverModel->GetTime() + TimeSpan::FromSeconds(93784);
        block->Init(std::make_shared<const std::vector<std::shared_ptr<OfferSlotEntity>>>(std::move(slots)));
        // The tests read the tiles, and count them across the scene, after this frame has run.
        engine.StepFrames(1);
    }
    // An index past the last tile throws from at(). Null means that the tile's object is gone or
    // carries no container view.
    shop::DailyShopOfferItemContainerView* Tile(std::size_t index) const
    {
        auto* object = block->Tiles().at(index).Get();
        return object ? object->GetComponent<shop::DailyShopOfferItemContainerView>() : nullptr;
    }
    // The server clock jumps, and the countdowns see it within their next second.
    void PassSeconds(std::int64_t seconds)
    {
        // Moving the offset passes a day without stepping through it. The 1.5 seconds of engine
        // time that follow are longer than the one-second interval of the countdowns, so at least
        // one update falls within them.
        serverModel->Offset = serverModel->Offset + TimeSpan::FromSeconds(seconds);
        engine.AdvanceSeconds(1.5);
    }
    // Null covers a missing tile, a tile without content and content of another view type, so one
    // ASSERT_NE in a test checks all three.
    template <typename TContent>
    TContent* ContentOf(std::size_t index) const
    {
        auto* tile = Tile(index);
        auto* content = tile ? tile->Content() : nullptr;
        return content ? content->GetComponent<TContent>() : nullptr;
    }
    // Calls the tile's click handler directly with default event data, so the result does not
    // depend on where the tile lies on the screen.
    void Tap(shop::DailyShopOfferItemContainerView& tile)
    {
        vexa::platform::PointerEventData tap;
        tile.OnPointerClick(tap);
    }

    shop::DailyOffersItemView* block = nullptr;
    std::vector<std::shared_ptr<OfferSlotEntity>> seven;
    // Counts the requests for new offers since SetUp. It is not reset between the steps of a test,
    // so later expectations include the earlier fetches.
    int fetches = 0;
};

TEST(ShopOfferRulesTest, TheGridPlacesThreeTilesARowWithTwoEqualGaps)
{
    struct Case
    {
        std::size_t count;
        // Index i lies in column i % 3 and row i / 3, at x = column * 330 and y = -row * 430,
        // since y grows upwards. Index 4 is column 1, row 1: (330, -430).
        std::vector<vexa::platform::Vector2> positions;
        // The rows plus the gaps between them: 7 tiles need 3 rows, 3 * 400 + 2 * 30 = 1260. An
        // empty grid keeps the height of one row.
        float height;
    };
    // W 960, tiles 300 x 400: the gap is (960 - 900) / 2 = 30.
    const std::vector<Case> cases = {
        {0, {}, 400.0f},
        {3, {{0, 0}, {330, 0}, {660, 0}}, 400.0f},
        {4, {{0, 0}, {330, 0}, {660, 0}, {0, -430}}, 830.0f},
        {7, {{0, 0}, {330, 0}, {660, 0}, {0, -430}, {330, -430}, {660, -430}, {0, -860}}, 1260.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        const auto grid = shop::ShopOfferRules::Grid(c.count, 960.0f, {300.0f, 400.0f});
        EXPECT_EQ(grid.Positions, c.positions);
        EXPECT_FLOAT_EQ(grid.Height, c.height);
    }
}

TEST(ShopOfferRulesTest, ACardsProgressCountsTheCopiesTowardsItsNextLevel)
{
    struct Case
    {
        const char* name;
        // None stands for a card without a collection row, which reaches Progress as a null
        // pointer. An upgrade amount of 0 means that there is no next level.
        std::optional<std::pair<std::int32_t, std::int32_t>> card;  // amount, upgrade amount
        std::string text;
        float fill;
    };
    // The text and the fill part ways above the target: 12 of 10 keeps "12/10" but the bar stops
    // at 1. At the highest level the text is the bare count with a thousands separator and the bar
    // is full, while a missing card has a bare "0" and an empty bar.
    const std::vector<Case> cases = {
        {"no copies of 10", std::pair{0, 10}, "0/10", 0.0f},
        {"4 of 10", std::pair{4, 10}, "4/10", 0.4f},
        {"more than needed", std::pair{12, 10}, "12/10", 1.0f},
        {"the highest level", std::pair{1234, 0}, "1,234", 1.0f},
        {"a card the player does not hold", std::nullopt, "0", 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CollectionCardEntity> card;
        if (c.card)
        {
            card = std::make_shared<CollectionCardEntity>();
            card->amount = c.card->first;
            card->v_card_upgrade_amount = c.card->second;
        }
        const auto progress = shop::ShopOfferRules::Progress(card.get());
        EXPECT_EQ(progress.Text, c.text);
        EXPECT_FLOAT_EQ(progress.Fill, c.fill);
    }
}

TEST_F(DailyOfferTest, SevenSlotsLieInRowsOfThreeThreeAndOneUnderACountdownToTheirEnd)
{
    Deliver(seven);
    ASSERT_EQ(block->Tiles().size(), 7u);
    std::vector<float> rows;
    for (const auto& tile : block->Tiles())
        rows.push_back(tile.Get()->GetComponent<vexa::platform::RectTransform>()->AnchoredPosition().y);
    // The step of 430 is a tile height of 400 plus the gap of 30, the same numbers as in the grid
    // rule's test.
    EXPECT_EQ(rows, (std::vector<float>{0, 0, 0, -430, -430, -430, -860}));
    // The day is folded into the hours: 24 + 2 = 26.
    EXPECT_EQ(block->InfoText(), "New offers in 26:03:04");

    // A new delivery replaces the tiles and the countdown: the end fetches once.
    Deliver(seven);
    EXPECT_EQ(block->Tiles().size(), 7u);
    EXPECT_EQ(engine.FindObjectsOfType<shop::DailyShopOfferItemContainerView>().size(), 7u)
        << "the first fill's tiles are gone";
    // One second beyond the end of 93784. Both deliveries would have ended by now, so a first
    // countdown left running would make the count 2.
    PassSeconds(93785);
    EXPECT_EQ(fetches, 1);

    // More slots than a shop shows make no more tiles than it has room for.
    std::vector<std::shared_ptr<OfferSlotEntity>> many;
    // The 20 slots must be more than MaxTiles for the cut to show.
    for (std::uint32_t id = 1; id <= 20; ++id) many.push_back(Slot(id, "currency", "soft", 1, "soft", 1));
    Deliver(many);
    EXPECT_EQ(block->Tiles().size(), shop::ShopOfferRules::MaxTiles);

    Deliver({});
    EXPECT_TRUE(block->Tiles().empty());
    // This is past the end of the 20 slots as well, so the unchanged count also shows that the
    // empty delivery stopped their countdown.
    PassSeconds(100000);
    EXPECT_EQ(fetches, 1) << "no slots, no countdown";
}

TEST_F(DailyOfferTest, EachTileShowsItsContentAndPriceOrThatItWasBought)
{
    // The row is in the account before the slots are delivered, so the tile has a card to find
    // while it fills itself. It is matched through v_card's id 77, not through the row's id 501.
    auto held = std::make_shared<CollectionCardEntity>();
    held->id = 501;
    held->v_card.Edit().id = 77;
    held->amount = 4;
    held->v_card_upgrade_amount = 10;
    account->AddOrUpdate(held);
    Deliver(seven);

    auto* card = ContentOf<shop::ShopOfferCardItemView>(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->AmountText(), "x3");
    EXPECT_EQ(card->ProgressText(), "4/10");
    EXPECT_FLOAT_EQ(card->ProgressFill(), 0.4f);
    EXPECT_EQ(card->RarityText(), Translator::GetTranslation("label_rarity_epic"));

    auto* credits = ContentOf<shop::ShopOfferCurrencyItemView>(1);
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->AmountText(), "1,000");
    EXPECT_NE(credits->IconObject(), nullptr) << "the currency's icon from the bundle";

    auto* toolbox = ContentOf<shop::ShopOfferToolBoxItemView>(2);
    ASSERT_NE(toolbox, nullptr);
    // The league comes from the player's progression; the slot itself carries only the box type.
    EXPECT_EQ(toolbox->LeagueText(), "League 3");
    // A changed copy is dispatched instead of editing the fixture's row in place, so the new level
    // can reach the tile only through the notification. No new delivery is needed for the text to
    // follow.
    auto promoted = std::make_shared<ProgressionEntity>(*progression);
    promoted->reward_level = 4;
    Root().Get<ProgressionNotificationSignal>()->Dispatch(promoted);
    EXPECT_EQ(toolbox->LeagueText(), "League 4");

    struct Case
    {
        std::size_t index;
        std::string price;  // empty: no price tag
        bool bought;
    };
    // A price of 0 reads "Free" rather than "0". The bought slot loses its price tag and shows the
    // inactive state with its text instead.
    const std::vector<Case> cases = {
        {3, "Free", false}, {4, "", true}, {5, "1,000", false}, {6, "30", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        auto* tile = Tile(c.index);
        ASSERT_NE(tile, nullptr);
        // A tile without a price tag is read as an empty string, which lets one column of the
        // table cover both kinds of tile.
        EXPECT_EQ(tile->PriceTag() ? tile->PriceTag()->PriceText() : std::string{}, c.price);
        EXPECT_EQ(tile->ShowsInactive(), c.bought);
        EXPECT_EQ(tile->PurchasedText(), c.bought ? "Purchased" : "");
    }
}

TEST_F(DailyOfferTest, ACardThePlayerDoesNotHoldShowsNoCopiesAndAnEmptyBar)
{
    Deliver(seven);
    auto* card = ContentOf<shop::ShopOfferCardItemView>(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ProgressText(), "0");
    EXPECT_FLOAT_EQ(card->ProgressFill(), 0.0f);
    // The card's row arrives: the tile shows it.
    auto held = std::make_shared<CollectionCardEntity>();
    // The pushed row is recognised by its card id; its own id is left unset.
    held->v_card.Edit().id = 77;
    held->amount = 2;
    held->v_card_upgrade_amount = 10;
    // The row is dispatched without being added to the account, so the tile has to take the
    // numbers from the notification.
    Root().Get<CollectionCardNotificationSignal>()->Dispatch(held);
    EXPECT_EQ(card->ProgressText(), "2/10");
}

// A tap opens the purchase dialog with the slot, unless the slot is bought or shows no price.
TEST_F(DailyOfferTest, ATapOpensThePurchaseOfASlotNotBoughtAndAPushedRowMarksItBought)
{
    // Neither the type nor the price type has a registered template, so this tile gets no content
    // and no price tag. It goes into a copy of the list, at index 7.
    auto unknown = Slot(8, "mystery", "", 1, "gems", 10);
    auto slots = seven;
    slots.push_back(unknown);
    Deliver(slots);
    Tap(*Tile(4));
    Tap(*Tile(7));
    EXPECT_TRUE(dialogs->Requests.empty()) << "bought, and without a price";
    EXPECT_EQ(Tile(7)->Content(), nullptr) << "no template of that name shows nothing";

    Tap(*Tile(5));
    ASSERT_EQ(RequestsOf(Scenes::DailyShopOfferPurchaseDialog), 1u);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The data has
    // to be exactly a shared_ptr to a non-const slot.
    const auto* data = std::any_cast<std::shared_ptr<OfferSlotEntity>>(&dialogs->Requests.back().Data);
    ASSERT_NE(data, nullptr);
    // Compares pointers: the dialog receives the very entity that was delivered, not a copy.
    EXPECT_EQ(*data, seven[5]);
    EXPECT_EQ(Home().Get<LoadModalVo>(shell::HomeConstants::OfferPopupVo)->SceneId,
              Scenes::DailyShopOfferPurchaseDialog);

    // The copy keeps id 6 but is another object, so the tile cannot recognise its slot by the
    // pointer. The delivered entity itself stays unbought.
    auto bought = std::make_shared<OfferSlotEntity>(*seven[5]);
    bought->purchased = true;
    Root().Get<OfferSlotNotificationSignal>()->Dispatch(bought);
    engine.StepFrames(1);
    EXPECT_TRUE(Tile(5)->ShowsInactive());
    EXPECT_EQ(Tile(5)->PriceTag(), nullptr);
    // Drops the request of the first tap, so that the check below sees the second tap alone.
    dialogs->Requests.clear();
    Tap(*Tile(5));
    EXPECT_TRUE(dialogs->Requests.empty());
}

// The purchase dialog's contents, made from their templates as the dialog makes them.
class DailyOfferPurchaseContentTest : public DailyOfferTest
{
protected:
    // Builds the named template, instantiates it under the context view and hands the slot to the
    // copy's view. Null means that the instance has no view of the asked type, in which case Init
    // is not called.
    template <typename TView>
    TView* Made(const char* templateName, std::shared_ptr<OfferSlotEntity> slot)
    {
        made.push_back(AssetTemplates::Build(templateName, templateName));
        auto* root = Home().Get<vexa::platform::GameObject>(vexa::platform::ContextKeys::ContextView).get();
        auto* object = vexa::platform::GameObject::Instantiate(*made.back(), root);
        auto* view = object ? object->GetComponent<TView>() : nullptr;
        if (view != nullptr) view->Init(std::move(slot));
        return view;
    }

    // Owns the templates until the test ends. The views under test sit on instances of them, not
    // on the templates themselves.
    std::vector<std::unique_ptr<vexa::platform::GameObject>> made;
};

TEST_F(DailyOfferPurchaseContentTest, TheToolboxOfferShowsTheBoxOfThePlayersLeagueOrNothing)
{
    // This is the one gold box added here for league 3, which is the league the player starts at.
    // Its differing minimum and maximum make the credits read as a range.
    auto box = MakeToolbox(100, "gold", 3);
    box->soft_min = 200;
    box->soft_max = 400;
    box->cards = 12;
    box->guaranteed_rare = 2;
    gameData->AddOrUpdate(box);
    auto* view = Made<shop::ShopOfferPurchaseToolBoxItemView>("ShopOfferPurchase_toolbox", seven[2]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TypeText(), Translator::GetTranslation("label_toolbox_gold"));
    EXPECT_EQ(view->CreditsText(), "200-400");
    EXPECT_EQ(view->CardsText(), "12");
    EXPECT_TRUE(view->ShowsRare());
    EXPECT_FALSE(view->ShowsEpic());
    // No gold box at league 4: nothing of league 3's box stays.
    auto promoted = std::make_shared<ProgressionEntity>(*progression);
    promoted->reward_level = 4;
    Root().Get<ProgressionNotificationSignal>()->Dispatch(promoted);
    // The fields are emptied, not left as they were, when the new league has no box of the slot's
    // type.
    EXPECT_EQ(view->TypeText(), "");
    EXPECT_EQ(view->CreditsText(), "");
}

TEST_F(DailyOfferPurchaseContentTest, TheCardOfferShowsThePlayersCardAndAPowerUpsCost)
{
    struct Case
    {
        const char* name;
        std::int16_t cost;
        bool held;
        // The cost is read from the player's row: 0 becomes "?", while a card without a row shows
        // no cost text at all.
        std::string costText;
        std::string progress;
    };
    const std::vector<Case> cases = {
        {"a power-up of cost 3", 3, true, "3", "4/10"},
        {"a power-up of no cost", 0, true, "?", "4/10"},
        {"a card the player does not hold", 3, false, "", "0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removes the row of the round before; otherwise the last case would still find the card
        // held.
        account->Clear();
        if (c.held)
        {
            auto held = std::make_shared<CollectionCardEntity>();
            held->id = 501;
            held->type = "power_up";
            held->v_card.Edit().id = 77;
            held->v_power_up.Edit().id = 9;
            held->v_power_up.Edit().name = "missile";
            held->v_power_up.Edit().cost = c.cost;
            held->amount = 4;
            held->v_card_upgrade_amount = 10;
            account->AddOrUpdate(held);
        }
        // Each round makes a new view, and the expectations read that one; the earlier ones are
        // left in the scene.
        auto* view = Made<shop::ShopOfferPurchaseCardItemView>("ShopOfferPurchase_card", seven[0]);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->CostText(), c.costText);
        EXPECT_EQ(view->ProgressText(), c.progress);
        // The label's key is built from the power-up's name, which comes with the held row, so
        // without a row there is no label.
        EXPECT_EQ(view->LabelText(), c.held ? Translator::GetTranslation("label_power_up_missile") : "");
    }
}

TEST_F(DailyOfferTest, ThePurchaseDialogPaysMissingCreditsInAntimatterOnlyWhenConfirmed)
{
    // Writes one line per purchase, with the flag for paying the shortfall as a suffix, so
    // comparing the whole journal checks the slot, the flag and the number of purchases together.
    connections.push_back(
        HomeSignal<shell::PurchaseDailyOfferSignal>()->AddListener([](std::uint32_t id, bool compensate) {
            Journal::Add("daily " + std::to_string(id) + (compensate ? " compensated" : ""));
        }));
    // Show comes after the clearing because the dialog takes its slot from the shown request. The
    // journal is emptied before the dialog loads, so anything dispatched while it opens would be
    // noticed.
    const auto open = [this](std::shared_ptr<OfferSlotEntity> slot) {
        dialogs->Requests.clear();
        dialogs->Closed = 0;
        dialogs->Show({.SceneId = Scenes::DailyShopOfferPurchaseDialog, .Data = std::move(slot)});
        Journal::Lines.clear();
        return Load<shop::DailyShopOfferPurchaseDialogView>(Scenes::DailyShopOfferPurchaseDialog);
    };
    const auto tap = [](shop::DailyShopOfferPurchaseDialogView& dialog) {
        vexa::platform::PointerEventData data;
        dialog.PurchaseButton()->OnPointerClick(data);
    };
    bank->soft = 700;
    bank->hard = 0;

    // 1,000 credits with 700: the shortfall asks for 300; declining leaves the dialog open.
    auto* dialog = open(seven[5]);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->PriceTag(), nullptr);
    EXPECT_EQ(dialog->PriceTag()->PriceText(), "1,000");
    EXPECT_NE(dialog->Content(), nullptr);
    tap(*dialog);
    const ScriptedDialogManager::Shown* shortfall = Request(Scenes::InsufficientCreditsDialog);
    ASSERT_NE(shortfall, nullptr);
    // The data is the missing part, 1,000 - 700 = 300, not the whole price.
    EXPECT_EQ(std::any_cast<std::int32_t>(shortfall->Data), 300);
    // An empty result is a refusal: nothing is bought and the dialog stays open, ready for another
    // tap.
    shortfall->OnClose(ModalResult{});
    EXPECT_TRUE(Journal::Lines.empty());
    EXPECT_EQ(dialogs->Closed, 0);
    tap(*dialog);
    ASSERT_EQ(RequestsOf(Scenes::InsufficientCreditsDialog), 2u);
    // A result of true confirms. The purchase goes out with the compensation flag, and then the
    // dialog closes once.
    dialogs->Requests.back().OnClose(ModalResult{true});
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"daily 6 compensated"});
    EXPECT_EQ(dialogs->Closed, 1);
    Unload(Scenes::DailyShopOfferPurchaseDialog);

    // An antimatter price is the server's to check.
    dialog = open(seven[6]);
    ASSERT_NE(dialog, nullptr);
    tap(*dialog);
    // The slot costs 30 and the balance is 0, yet the purchase is sent, without the flag and
    // without asking for a shortfall.
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"daily 7"});
    Unload(Scenes::DailyShopOfferPurchaseDialog);

    // A row that marks the slot bought turns the purchase off.
    dialog = open(seven[3]);
    ASSERT_NE(dialog, nullptr);
    auto bought = std::make_shared<OfferSlotEntity>(*seven[3]);
    bought->purchased = true;
    // The dispatched copy has the same id as the open slot, so the dialog follows the notification
    // without being opened again.
    Root().Get<OfferSlotNotificationSignal>()->Dispatch(bought);
    EXPECT_FALSE(dialog->PurchaseButton()->Interactable());
    tap(*dialog);
    EXPECT_TRUE(Journal::Lines.empty());
    Unload(Scenes::DailyShopOfferPurchaseDialog);

    // Without its slot it closes at once.
    dialogs->Requests.clear();
    dialogs->Closed = 0;
    // Loaded directly, with no Show before it and the requests cleared, so there is no slot to
    // find.
    Load<shop::DailyShopOfferPurchaseDialogView>(Scenes::DailyShopOfferPurchaseDialog);
    EXPECT_EQ(dialogs->Closed, 1);
}

}  // namespace
}  // namespace vexa::game::home::testing
