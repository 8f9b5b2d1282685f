// The shop's offer tiles in the real Home context: the special offer banner's content rows, the toolbox
// offers at the player's league, the antimatter and credit packs.

#include "home/shop/ShopTestContext.h"

#include "data/MainValueObjects.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/UiBuilder.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/ConsumableItem.h"
#include "home/shop/CreditOfferItem.h"
#include "home/shop/PremiumOfferItem.h"
#include "home/shop/ShopTiles.h"
#include "home/shop/SpecialShopOfferItem.h"
#include "home/shop/ToolboxOfferItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
// Hands a default-built pointer event straight to the button's click handler, so the tap depends
// on neither a screen position nor a raycast. Callers dereference the button, which therefore must
// not be null.
void ClickTile(vexa::platform::Button& button)
{
    vexa::platform::PointerEventData tap;
    button.OnPointerClick(tap);
}

// Sprites named after what was asked for, so that a test sees which one a row took.
class NamedSprites final : public vexa::game::testing::NoAssets
{
public:
    // The name goes into the sprite unchanged behind a prefix: a row that asks for credits_m gets
    // a sprite named ic_credits_m, which the tests then compare as text.
    std::optional<vexa::platform::Sprite> GetShopSprite(std::string_view name) const override
    {
        return vexa::platform::Sprite{"ic_" + std::string(name), {}};
    }
    std::optional<vexa::platform::Sprite> GetToolboxSprite(std::string_view name) const override
    {
        return vexa::platform::Sprite{"img_toolbox_" + std::string(name), {}};
    }
    // Size and flag are ignored; the name comes from the card's type alone, so a card of type car
    // gives card_car. Without a card key there is no sprite.
    std::optional<vexa::platform::Sprite> GetCardSprite(const std::optional<CardAssetKey>& card, AssetSize,
                                                        bool) const override
    {
        if (!card) return std::nullopt;
        return vexa::platform::Sprite{"card_" + card->Type, {}};
    }
};

// Translates first and upper-cases the result, so expected titles follow the translation table and
// not the key's own spelling.
std::string Upper(std::string_view key) { return Translator::ToUpper(Translator::GetTranslation(key)); }

class ShopTileTest : public ShopFixture
{
protected:
    // The sprites are replaced before the shop starts. If StartShop fails fatally, SetUp returns
    // there and does not go on to look things up in a Home context that may not be running.
    void SetUp() override
    {
        assets = std::make_shared<NamedSprites>();
        ASSERT_NO_FATAL_FAILURE(StartShop());
        auto* root = Home().Get<vexa::platform::GameObject>(vexa::platform::ContextKeys::ContextView).get();
        ASSERT_NE(root, nullptr);
        parent = &Child(*root, "Tiles");
        // Takes the place of the store: a purchase request leaves the product's Id in the journal,
        // so a test can tell a purchase from a tap that did nothing.
        connections.push_back(HomeSignal<shell::PurchasePremiumOfferSignal>()->AddListener(
            [](vexa::platform::StoreProduct product) { Journal::Add("store purchase " + product.Id); }));
        // Drops whatever the start has written; the tests compare the whole journal, so it has to
        // begin empty.
        Journal::Lines.clear();
    }

    // Null until SetUp has run; the tests build their tiles under it.
    vexa::platform::GameObject* parent = nullptr;
};

// What one content row of the banner shows; none for a hidden row.
struct Row
{
    std::string Title;
    std::string Info;
    // Name of the sprite in the row, empty when the row has none.
    std::string Icon;
    friend bool operator==(const Row&, const Row&) = default;
};

// A missing row and an inactive one both give nullopt, so the cases need not tell them apart.
std::optional<Row> Shown(const shop::ConsumableItem* row)
{
    if (row == nullptr || !row->GetGameObject().ActiveSelf()) return std::nullopt;
    return Row{row->TitleText(), row->InfoText(), row->Icon() ? row->Icon()->Name : std::string{}};
}

TEST_F(ShopTileTest, TheBannerFillsOneRowPerContentKindInOrderAndHidesTheRest)
{
    // Type and name together make the title key the cases expect, label_car_speedy, while the type
    // alone makes the sprite name card_car. The car's id, 4, is not the offer's card_id, which is
    // 9.
    auto card = std::make_shared<CollectionCardEntity>();
    card->type = "car";
    card->v_car.Edit().id = 4;
    card->v_car.Edit().name = "speedy";
    struct Case
    {
        const char* name;
        OfferSpec spec;
        // 0 where the offer has no card; 9 with a null card is an offer whose card the player
        // lacks.
        std::uint32_t cardId;
        std::shared_ptr<CollectionCardEntity> card;
        // Needs an entry for each row the banner returns, since the loop below indexes it by the
        // banner's row number.
        std::vector<std::optional<Row>> rows;
    };
    // Rows fill from the first one without gaps, in the order antimatter, credits, card, toolbox.
    // The icon's suffix follows the amount: 80 gives xs and 500 gives s for antimatter, while 5,
    // 10,000 and 100,000 credits give s, m and l.
    const std::vector<Case> cases = {
        {"500 antimatter and 10,000 credits",
         {.Id = 3, .Name = "league_2", .Hard = 500, .Soft = 10000},
         0,
         nullptr,
         {Row{Upper("label_antimatter"), "500", "ic_antimatter_so_s"},
          Row{Upper("label_credits"), "10,000", "ic_credits_m"}, std::nullopt}},
        {"the other pack sizes",
         {.Id = 3, .Name = "league_2", .Hard = 80, .Soft = 100000},
         0,
         nullptr,
         {Row{Upper("label_antimatter"), "80", "ic_antimatter_so_xs"},
          Row{Upper("label_credits"), "100,000", "ic_credits_l"}, std::nullopt}},
        {"a card the player holds",
         {.Id = 3, .Name = "league_2"},
         9,
         card,
         {Row{Upper("label_car_speedy"), "x3", "card_car"}, std::nullopt, std::nullopt}},
        // A card the player does not hold yet has no name nor picture to show: its amount only.
        {"a card the player does not hold",
         {.Id = 3, .Name = "league_2"},
         9,
         nullptr,
         {Row{"", "x3", ""}, std::nullopt, std::nullopt}},
        // Four kinds have three rows: the toolbox, last in order, is left out.
        {"four kinds",
         {.Id = 3, .Name = "league_2", .Hard = 500, .Soft = 10000, .ToolboxType = "gold"},
         9,
         card,
         {Row{Upper("label_antimatter"), "500", "ic_antimatter_so_s"},
          Row{Upper("label_credits"), "10,000", "ic_credits_m"},
          Row{Upper("label_car_speedy"), "x3", "card_car"}}},
        {"a box of no level, at the player's league",
         {.Id = 3, .Name = "league_2", .ToolboxType = "gold"},
         0,
         nullptr,
         {Row{Upper("label_toolbox_gold"), "League 2", "img_toolbox_gold"}, std::nullopt, std::nullopt}},
        {"an empty box type is no box",
         {.Id = 3, .Name = "league_2", .Soft = 5, .ToolboxType = ""},
         0,
         nullptr,
         {Row{Upper("label_credits"), "5", "ic_credits_s"}, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        shop::SpecialShopOfferItem& banner = shop::ShopTiles::BuildSpecialShopOfferItem(*parent, {});
        auto offer = MakeSpecialOffer(c.spec);
        offer->card_id = c.cardId;
        // Set for each case, also where card_id is 0: the amount alone must not bring up a card
        // row. With a card id it reads as x3.
        offer->card_amount = 3;
        offer->CollectionCard = c.card;
        // The box offer names no level of its own, so its row falls back on this value and reads
        // League 2.
        offer->League = 2;
        banner.SetData(offer, assets.get());
        const auto rows = banner.ContentRows();
        for (std::size_t index = 0; index < rows.size(); ++index)
        {
            SCOPED_TRACE(index);
            const std::optional<Row> shown = Shown(rows[index]);
            // Has to hold before the fields are compared: past this point a shown row implies an
            // expected one, so c.rows[index] can be dereferenced.
            ASSERT_EQ(shown.has_value(), c.rows[index].has_value());
            if (shown)
            {
                EXPECT_EQ(shown->Title, c.rows[index]->Title);
                EXPECT_EQ(shown->Info, c.rows[index]->Info);
                EXPECT_EQ(shown->Icon, c.rows[index]->Icon);
            }
        }
        // Removes the banner at once, so that the next case starts with no earlier banner under
        // parent.
        vexa::platform::GameObject::DestroyImmediate(&banner.GetGameObject());
    }
}

// Runs one banner through two states of the same offer, first without and then with a store
// product. The tags in the discount have to come out literally, with "% Off" appended.
TEST_F(ShopTileTest, TheBannerShowsTheStoresPriceAndTheDiscountAsPlainTextAndBuysThroughTheStore)
{
    shop::SpecialShopOfferItem& banner = shop::ShopTiles::BuildSpecialShopOfferItem(*parent, {});
    auto offer = MakeSpecialOffer({.Id = 3, .Name = "league_2", .Hard = 500});
    offer->discount = "<b>50</b>";
    banner.SetData(offer, assets.get());
    EXPECT_EQ(banner.TitleText(), Translator::GetTranslation("label_special_offer_league_2"));
    EXPECT_EQ(banner.ValueText(), "<b>50</b>% Off");
    EXPECT_EQ(banner.PriceText(), "");
    ClickTile(*banner.PurchaseButton());
    EXPECT_TRUE(Journal::Lines.empty()) << "no store product, nothing to buy";

    // The offer is set again after it gets its product, and the price goes from empty to the
    // product's text. The journal then shows league_2, the product's Id, not the second name
    // passed to MakeProduct.
    offer->BillingProduct = MakeProduct("league_2", "com.game.league_2");
    banner.SetData(offer, assets.get());
    EXPECT_EQ(banner.PriceText(), "0,99 €");
    ClickTile(*banner.PurchaseButton());
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"store purchase league_2"});
}

// A box row shows its marker; its tap opens the box's contents only when the game data has that box.
TEST_F(ShopTileTest, ABoxRowOpensTheContentsOfTheBoxOfItsTypeAndLevel)
{
    auto box = MakeToolbox(100, "gold", 0);
    // The order matters: the first pass runs while the game data lacks the box, and nothing takes
    // the box out again once the second pass has added it.
    for (const bool known : {false, true})
    {
        SCOPED_TRACE(known ? "a known box" : "no box of level 0");
        if (known) gameData->AddOrUpdate(box);
        // Keeps the count below to this pass's own requests.
        dialogs->Requests.clear();
        shop::SpecialShopOfferItem& banner = shop::ShopTiles::BuildSpecialShopOfferItem(*parent, {});
        banner.SetData(MakeSpecialOffer({.Id = 3, .Name = "league_2", .ToolboxType = "gold"}), assets.get());
        shop::ConsumableItem* row = banner.ContentRows()[0];
        ASSERT_NE(row, nullptr);
        // Holds in both passes: whether the game data knows the box decides what the tap does, not
        // whether the row takes it.
        EXPECT_TRUE(row->TakesTaps());
        vexa::platform::PointerEventData tap;
        row->ClickLayer()->OnPointerClick(tap);
        EXPECT_EQ(RequestsOf(Scenes::ToolboxContentInfoDialog), known ? 1u : 0u);
        if (known)
        {
            // The pointer form of any_cast gives null when the data is of another type, so the
            // check after it tests the type. The last comparison is between shared pointers and
            // asks for the very box put into the game data.
            const auto* data = std::any_cast<std::shared_ptr<ToolboxEntity>>(
                &Home().Get<LoadModalVo>("ToolboxContentInfoDialog")->Data);
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(*data, box);
        }
        // Refilled with no box, the row takes no tap.
        banner.SetData(MakeSpecialOffer({.Id = 3, .Name = "league_2", .Hard = 80}), assets.get());
        EXPECT_FALSE(row->TakesTaps());
        vexa::platform::GameObject::DestroyImmediate(&banner.GetGameObject());
    }
}

// The toolbox offer's price is the one of the player's league, in plain digits; a league the server lists
// no price for shows none.
TEST_F(ShopTileTest, AToolboxOfferShowsThePriceOfTheLeagueAndOpensItsPurchase)
{
    struct Case
    {
        std::int32_t rewardLevel;
        std::string price;
    };
    // The league is a zero-based index into PriceHardByLeague: 3 takes the fourth entry, 8000, and
    // 0 the first, 5000. 4 and -1 fall outside the four entries and leave the price empty.
    const std::vector<Case> cases = {{3, "8000"}, {0, "5000"}, {4, ""}, {-1, ""}};
    auto offer = MakeOffer({.Id = 7,
                            .Name = "toolbox_gold",
                            .ToolboxType = "gold",
                            .PriceHardByLeague = {5000, 6000, 7000, 8000}});
    shop::ToolboxOfferItem& tile = shop::ShopTiles::BuildToolboxOfferItem(*parent, {});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rewardLevel);
        // One tile serves all the cases, so the empty price for league 4 also shows that the 5000
        // of the case before it has been cleared.
        tile.SetData(offer, c.rewardLevel, std::nullopt);
        EXPECT_EQ(tile.PriceShown(), c.price);
        // The league is printed as given even where it has no price, so -1 reads League -1.
        EXPECT_EQ(tile.LeagueText(), "League " + std::to_string(c.rewardLevel));
    }
    // The tile still holds the last case here, league -1 without a price, and its tap opens the
    // purchase dialog all the same.
    ClickTile(*tile.TileButton());
    ASSERT_EQ(RequestsOf(Scenes::ToolboxOfferPurchaseDialog), 1u);
    auto popup = Home().Get<LoadModalVo>(shell::HomeConstants::OfferPopupVo);
    EXPECT_EQ(popup->SceneId, Scenes::ToolboxOfferPurchaseDialog);
    const auto* data = std::any_cast<std::shared_ptr<ShopOfferEntity>>(&popup->Data);
    ASSERT_NE(data, nullptr);
    // Shared pointers compare by address, so the popup has to carry the offer itself and not an
    // equal copy.
    EXPECT_EQ(*data, offer);
}

TEST_F(ShopTileTest, PacksShowGroupedAmountsAndTheirPricesAndOpenTheirPurchase)
{
    shop::CreditOfferItem& credits = shop::ShopTiles::BuildCreditOfferItem(*parent, {});
    // Amount and price are both grouped here, 10000 to 10,000 and 1000 to 1,000, unlike the
    // toolbox price. The name text is looked up by the offer's Name behind label_.
    auto creditOffer = MakeOffer({.Id = 5, .Name = "credits_m", .Soft = 10000, .PriceHard = 1000});
    credits.SetData(creditOffer, std::nullopt);
    EXPECT_EQ(credits.AmountText(), "10,000");
    EXPECT_EQ(credits.PriceText(), "1,000");
    EXPECT_EQ(credits.NameText(), Upper("label_credits_m"));
    ClickTile(*credits.TileButton());
    EXPECT_EQ(RequestsOf(Scenes::CreditOfferPurchaseDialog), 1u);
    EXPECT_EQ(Home().Get<LoadModalVo>(shell::HomeConstants::OfferPopupVo)->SceneId,
              Scenes::CreditOfferPurchaseDialog);

    // An antimatter pack is bought through the store, and only once the store knows its product.
    shop::PremiumOfferItem& pack = shop::ShopTiles::BuildPremiumOfferItem(*parent, {});
    auto packOffer = MakeOffer({.Id = 6, .Name = "antimatter_xs", .Hard = 1200});
    pack.SetData(packOffer);
    EXPECT_EQ(pack.AmountText(), "1,200");
    EXPECT_EQ(pack.PriceText(), "");
    ClickTile(*pack.TileButton());
    // Covers both taps so far: neither the credit pack nor the pack without a product may send a
    // store purchase.
    EXPECT_TRUE(Journal::Lines.empty());
    packOffer->BillingProduct = MakeProduct("antimatter_xs", "com.game.antimatter_xs");
    // Filling the tile again after the product is attached brings up the price, and the same
    // button now reaches the store.
    pack.SetData(packOffer);
    EXPECT_EQ(pack.PriceText(), "0,99 €");
    ClickTile(*pack.TileButton());
    EXPECT_EQ(Journal::Lines, std::vector<std::string>{"store purchase antimatter_xs"});
}

}  // namespace
}  // namespace vexa::game::home::testing
