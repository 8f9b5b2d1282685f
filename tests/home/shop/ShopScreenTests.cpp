// The shop screen in the real Home context: its sections, the stack under the banner, the scroll to a
// section, the lock before the first league, the special offer's banner and dialog, a failed fetch.

#include "home/shop/ShopTestContext.h"

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/api/ApiCalls.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/ConsumableItem.h"
#include "home/shop/ShopScreen.h"
#include "home/shop/ShopScreenRules.h"
#include "home/shop/ShopScreenScene.h"
#include "home/shop/ShopTiles.h"
#include "home/shop/SpecialOfferInfoDialogView.h"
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
using shop::ShopScreenRules;

// Reduces a section to its offers' names, in order, so one vector comparison checks membership and
// sequence together.
std::vector<std::string> Names(const ShopScreenRules::Offers& offers)
{
    std::vector<std::string> names;
    for (const auto& offer : offers) names.push_back(offer->name);
    return names;
}

// The mix covers each way a row can miss a section. The special offer carries hard, soft and a box
// type, yet must land in none of the three lists. An offer with both hard and soft must land in
// two. Rows that give no ToolboxType keep the OfferSpec default "none", which counts as no box,
// just like the empty type.
TEST(ShopScreenRulesTest, EachSectionTakesTheRegularOffersOfItsKindInOrder)
{
    auto special =
        MakeSpecialOffer({.Id = 9, .Name = "special", .Hard = 500, .Soft = 10000, .ToolboxType = "gold"});
    const ShopScreenRules::Offers offers = {
        MakeOffer({.Id = 1, .Name = "gold_box", .ToolboxType = "gold", .PriceHardByLeague = {10, 20}}),
        MakeOffer({.Id = 2, .Name = "no_type", .ToolboxType = ""}),
        MakeOffer({.Id = 3, .Name = "pack_80", .Hard = 80}),
        special,
        MakeOffer({.Id = 4, .Name = "credits_1000", .Soft = 1000, .PriceHard = 50}),
        MakeOffer({.Id = 5, .Name = "both", .Hard = 10, .Soft = 20}),
    };
    const ShopScreenRules::Sections sections = ShopScreenRules::Sort(offers);
    EXPECT_EQ(Names(sections.Toolboxes), std::vector<std::string>{"gold_box"}) << "neither \"\" nor \"none\"";
    EXPECT_EQ(Names(sections.Premium), (std::vector<std::string>{"pack_80", "both"}));
    EXPECT_EQ(Names(sections.Credits), (std::vector<std::string>{"credits_1000", "both"}));
}

TEST(ShopScreenRulesTest, TheContainersFollowTheBannerAndItsGapAndAnInactiveOneTakesNoHeight)
{
    struct Case
    {
        const char* name;
        bool banner;
        std::vector<ShopScreenRules::Container> containers;
        std::vector<float> tops;
        float height;
    };
    // Tops are negative because content grows downwards from 0. With the banner shown the first
    // container starts at -(700 + 24) = -724, the second at -724 - 100 = -824, the third at -824 -
    // 200 = -1024, and the height is 1024 + 50 = 1074. An inactive container still gets a top,
    // equal to that of its successor: both read -824, and the height drops by its 200 to 874.
    const std::vector<Case> cases = {
        {"banner shown", true, {{true, 100}, {true, 200}, {true, 50}}, {-724, -824, -1024}, 1074},
        {"banner hidden", false, {{true, 100}, {true, 200}, {true, 50}}, {0, -100, -300}, 350},
        {"inactive container", true, {{true, 100}, {false, 200}, {true, 50}}, {-724, -824, -824}, 874},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto stack = ShopScreenRules::Layout(c.banner, 700.0f, 0.0f, c.containers);
        EXPECT_EQ(stack.Tops, c.tops);
        EXPECT_FLOAT_EQ(stack.ContentHeight, c.height);
    }
    // Even with no containers the banner and its gap count: 700 + 20 for the offset of -20, + 24
    // for the gap = 744.
    EXPECT_FLOAT_EQ(ShopScreenRules::Layout(true, 700.0f, -20.0f, {}).ContentHeight, 744.0f)
        << "the banner's own offset adds to the stack";
}

TEST(ShopScreenRulesTest, ASectionIsBroughtNearTheVisibleTopOrUpToTheVisibleBottom)
{
    struct Case
    {
        const char* name;
        float offset;
        float top;
        float height;
        std::optional<float> target;
    };
    // A view 1000 high, scrolled 500 down.
    const std::vector<Case> cases = {
        {"100 below the visible top", 500, -600, 300, 576},
        {"above the visible top", 500, -200, 300, 176},
        {"200 below, its bottom visible", 500, -700, 300, std::nullopt},
        {"its bottom below the view", 500, -1300, 400, 700},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShopScreenRules::ScrollTarget(c.offset, 1000.0f, c.top, c.height), c.target);
    }
}

class ShopScreenTest : public ShopFixture
{
protected:
    // The catalog has to be in place before a test opens the screen. Its platform ids match the
    // PackageId values used in Reply() and Special(); a new paid offer in those rows needs a
    // product here too.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartShop());
        store->Inner.SetCatalog({MakeProduct("", "com.vexa.pack80"), MakeProduct("", "com.vexa.special")});
    }

    // Loads the scene and remembers its screen for the helpers and checks. The result can be null
    // when the scene did not come up, so tests assert on it before they use screen.
    shop::ShopScreen* Open()
    {
        screen = Load<shop::ShopScreen>(Scenes::ShopScreen);
        return screen;
    }
    std::size_t Fetches() const { return remote->CountOf(ApiCalls::GetShopOffers); }
    // Completes the newest unanswered offers fetch and leaves older ones open. With none pending
    // it only steps the frames, so a test that needs a fetch to have happened must check Fetches()
    // itself. The frames let the screen take the reply in.
    void Answer(const EntityList& reply)
    {
        for (std::size_t index = remote->Calls.size(); index-- > 0;)
            if (remote->Calls[index].Path == ApiCalls::GetShopOffers && !remote->Calls[index].Answered)
            {
                remote->Complete(index, reply);
                break;
            }
        engine.StepFrames(3);
    }
    // The counterpart of Answer(): picks the same call but fails it, so the screen goes through
    // its error path.
    void FailFetch()
    {
        for (std::size_t index = remote->Calls.size(); index-- > 0;)
            if (remote->Calls[index].Path == ApiCalls::GetShopOffers && !remote->Calls[index].Answered)
            {
                remote->Fail(index);
                break;
            }
        engine.StepFrames(3);
    }
    // Announces a screen change as if the user had moved there. Passing Main and then Shop is how
    // the tests make a new visit.
    void ShowScreen(shell::HomeScreens shown)
    {
        HomeSignal<shell::ScreenChangedSignal>()->Dispatch(shown);
        engine.StepFrames(1);
    }
    std::shared_ptr<SpecialShopOfferEntity> Special() const
    {
        auto special = MakeSpecialOffer(
            {.Id = 9, .Name = "special", .PackageId = "com.vexa.special", .Hard = 500, .Soft = 10000});
        special->discount = "-50%";
        return special;
    }
    // The box price list has a distinct value at index 3, the reward_level the fixture starts
    // with, so reading a wrong index shows up as 1, 2 or 3 instead of 40. With packs false only
    // the pack_80 row is left out, which empties the premium section while the others keep their
    // content.
    EntityList Reply(bool packs = true) const
    {
        EntityList rows;
        rows.push_back(MakeOffer(
            {.Id = 1, .Name = "gold_box", .ToolboxType = "gold", .PriceHardByLeague = {1, 2, 3, 40}}));
        rows.push_back(MakeOffer({.Id = 2, .Name = "no_type", .ToolboxType = ""}));
        if (packs)
            rows.push_back(
                MakeOffer({.Id = 3, .Name = "pack_80", .PackageId = "com.vexa.pack80", .Hard = 80}));
        rows.push_back(MakeOffer({.Id = 4, .Name = "credits_1000", .Soft = 1000, .PriceHard = 50}));
        rows.push_back(MakeOffer({.Id = 5, .Name = "credits_5000", .Soft = 5000, .PriceHard = 200}));
        rows.push_back(Special());
        return rows;
    }
    // The id is the same on every call, so storing a new slot takes the place of the earlier one
    // instead of adding a second. The end is relative to the server model's time, and negative
    // seconds give an offer already over. The offer entity is attached even when offerId is 0, so
    // that case tests the id alone. Setting a box type and zero soft gives the dialog two rows to
    // show and a third to hide.
    std::shared_ptr<SpecialShopOfferSlotEntity> Slot(std::int32_t offerId, std::int64_t secondsLeft,
                                                     bool purchased)
    {
        auto slot = std::make_shared<SpecialShopOfferSlotEntity>();
        slot->id = 3;
        slot->special_shop_offer_id = offerId;
        slot->purchased = purchased ? 1 : 0;
        slot->show_in_popup = true;
        slot->ExpiresDateTime = serverModel->GetTime() + TimeSpan::FromSeconds(secondsLeft);
        slot->v_special_shop_offer = Special();
        slot->v_special_shop_offer->toolbox_type = "gold";
        slot->v_special_shop_offer->soft = 0;
        return slot;
    }
    // Stored, then announced, as the notification handling does.
    void Push(const std::shared_ptr<SpecialShopOfferSlotEntity>& slot)
    {
        account->AddOrUpdate(slot);
        Root().Get<SpecialShopOfferSlotNotificationSignal>()->Dispatch(slot);
    }
    template <typename TTile>
    static std::vector<std::string> Shown(const std::array<TTile*, shop::ShopScreen::TilesPerSection>& tiles)
    {
        std::vector<std::string> names;
        for (TTile* tile : tiles)
            names.push_back(tile->GetGameObject().ActiveSelf() ? tile->NameText() : std::string("-"));
        return names;
    }

    // Not owned here: the object belongs to the loaded scene. After Unload() it must not be used
    // until Open() has set it again.
    shop::ShopScreen* screen = nullptr;
};

TEST_F(ShopScreenTest, BeforeTheFirstLeagueTheShopIsLockedUntilAProgressionUnlocksItAndFetches)
{
    // No progression row yet reads as no league either.
    account->Remove(*progression);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(screen->IsLocked());
    // The first screen has to go before the second Open(), which looks the screen up by type and
    // could otherwise return the old one.
    Unload(Scenes::ShopScreen);
    progression->reward_level = 0;
    account->AddOrUpdate(progression);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(screen->IsLocked());
    ShowScreen(shell::HomeScreens::Shop);
    EXPECT_EQ(Fetches(), 0u) << "nothing asked while locked";

    // Rows are copied before a change, so the announced and stored states differ from the earlier
    // row as they would after a server update. A notification that still says level 0 must not
    // unlock.
    auto level0 = std::make_shared<ProgressionEntity>(*progression);
    Root().Get<ProgressionNotificationSignal>()->Dispatch(level0);
    EXPECT_TRUE(screen->IsLocked());
    auto level1 = std::make_shared<ProgressionEntity>(*progression);
    level1->reward_level = 1;
    account->AddOrUpdate(level1);
    // No frame is stepped between this dispatch and the checks, so unlocking and the fetch must
    // both happen inside the notification.
    Root().Get<ProgressionNotificationSignal>()->Dispatch(level1);
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_FALSE(screen->IsVisible()) << "hidden until the offers arrive";
    Answer(Reply());
    EXPECT_TRUE(screen->IsVisible());
}

TEST_F(ShopScreenTest, TheOffersFillTheirSectionsWithoutTheSpecialOfferAndSpareTilesHide)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Fetches(), 1u) << "the registration counts as a visit";
    Answer(Reply());
    std::vector<std::string> toolboxes;
    for (auto* tile : screen->ToolboxTiles())
        toolboxes.push_back(tile->GetGameObject().ActiveSelf() ? tile->PriceShown() : std::string("-"));
    EXPECT_EQ(toolboxes, (std::vector<std::string>{"40", "-", "-"})) << "the level-3 price, one box offer";
    EXPECT_EQ(Shown(screen->PremiumTiles()),
              (std::vector<std::string>{Translator::ToUpper(Translator::GetTranslation("label_pack_80")), "-",
                                        "-"}));
    // The special offer has 10000 soft, so if it were taken for a credit pack the third tile would
    // show an amount instead of "-".
    std::vector<std::string> credits;
    for (auto* tile : screen->CreditTiles())
        credits.push_back(tile->GetGameObject().ActiveSelf() ? tile->AmountText() : std::string("-"));
    EXPECT_EQ(credits, (std::vector<std::string>{"1,000", "5,000", "-"})) << "the special offer is no pack";
    EXPECT_FALSE(screen->BannerShown()) << "no special slot row: no banner";

    // Without packs the antimatter section leaves the stack.
    const float height = screen->Content().Height();
    ShowScreen(shell::HomeScreens::Main);
    // Offers already fetched are kept across visits, so the signal is used to ask for them again.
    HomeSignal<shell::GetShopOffersSignal>()->Dispatch();
    Answer(Reply(false));
    EXPECT_FALSE(screen->PremiumContainer().GetGameObject().ActiveSelf());
    // The hidden container still reports its own height, which is just what the stack must have
    // lost.
    EXPECT_FLOAT_EQ(screen->Content().Height(), height - screen->PremiumContainer().Height());
    // As in the inactive case of the layout test, the section after a hidden one takes over its
    // top.
    EXPECT_EQ(screen->CreditsContainer().AnchoredPosition().y,
              screen->PremiumContainer().AnchoredPosition().y);
}

// A failure must reveal the screen, or it would stay hidden for good, but must not count as having
// offers. Hence the second visit asks again, and only after a successful reply does a third visit
// leave the count at 2.
TEST_F(ShopScreenTest, AFailedFetchShowsTheShopAndTheNextVisitFetchesAgain)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Fetches(), 1u);
    EXPECT_FALSE(screen->IsVisible());
    FailFetch();
    EXPECT_TRUE(screen->IsVisible());
    ShowScreen(shell::HomeScreens::Main);
    ShowScreen(shell::HomeScreens::Shop);
    EXPECT_EQ(Fetches(), 2u);
    Answer(Reply());
    ShowScreen(shell::HomeScreens::Main);
    ShowScreen(shell::HomeScreens::Shop);
    EXPECT_EQ(Fetches(), 2u) << "fetched offers are kept";
}

TEST_F(ShopScreenTest, OnlyASlotWithItsOfferOnSaleShowsTheBannerUntilItsEnd)
{
    struct Case
    {
        const char* name;
        std::int32_t offerId;
        std::int64_t secondsLeft;
        bool purchased;
        bool shown;
    };
    // Each of the last three rows changes one thing from the first: the offer id, the end, or the
    // purchase. Each alone must be enough to keep the banner away.
    const std::vector<Case> cases = {
        {"an offer on sale", 9, 5, false, true},
        {"no offer", 0, 5, false, false},
        {"an offer over", 9, -60, false, false},
        {"an offer bought", 9, 5, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        account->AddOrUpdate(Slot(c.offerId, c.secondsLeft, c.purchased));
        ASSERT_NE(Open(), nullptr);
        // Harmless if this screen did not fetch, since Answer() then only steps frames.
        Answer(Reply());
        EXPECT_EQ(screen->BannerShown(), c.shown);
        if (c.shown)
        {
            const float height = screen->Content().Height();
            engine.AdvanceSeconds(1.5);
            // About 3.5 of the 5 seconds remain. Matching up to the tens digit of the seconds
            // allows for the time used by the stepped frames.
            EXPECT_NE(screen->TimerText().find("00:00:0"), std::string::npos) << screen->TimerText();
            engine.AdvanceSeconds(5.0);
            EXPECT_FALSE(screen->BannerShown()) << "hidden at its end";
            // The stack closes the space of the banner and its gap, as 1074 falls to 350 in the
            // layout cases, a loss of 700 + 24.
            EXPECT_FLOAT_EQ(screen->Content().Height(),
                            height - shop::ShopTiles::BannerSize.y - ShopScreenRules::BannerGap);
        }
        // The next case needs a fresh screen, and screen dangles from here until Open() runs
        // again.
        Unload(Scenes::ShopScreen);
    }
}

TEST_F(ShopScreenTest, ANewSlotFetchesAtOnceWhileTheShopIsShownElseAtItsNextVisit)
{
    ASSERT_NE(Open(), nullptr);
    Answer(Reply());
    ASSERT_EQ(Fetches(), 1u);
    // The fetch is expected before any frame is stepped, so it has to start inside the
    // notification.
    Push(Slot(9, 100, false));
    EXPECT_EQ(Fetches(), 2u);
    Answer(Reply());
    EXPECT_TRUE(screen->BannerShown());

    ShowScreen(shell::HomeScreens::Main);
    // Away from the shop the slot only marks the offers as outdated. The visit below then fetches
    // although offers are held, unlike a plain return to the shop.
    Push(Slot(9, 200, false));
    EXPECT_EQ(Fetches(), 2u);
    ShowScreen(shell::HomeScreens::Shop);
    EXPECT_EQ(Fetches(), 3u);
    Answer(Reply());
    // No reply is given after this push, so the banner must go on the slot row alone.
    Push(Slot(9, 200, true));
    EXPECT_FALSE(screen->BannerShown()) << "bought: the banner and its button go";
}

TEST_F(ShopScreenTest, ASectionAskedForIsBroughtInViewWhenTheOffersArriveOrAtOnce)
{
    // Asked for before the first fetch: the packs lie far below, and come up to the visible bottom.
    Home().Get<ShopScreenVo>(shell::HomeConstants::ShopScreen)->ShopContentType = ShopContentType::Antimatter;
    ASSERT_NE(Open(), nullptr);
    Answer(Reply());
    const float view = shop::ShopScreenScene::ViewHeight;
    const float packsTop = -screen->PremiumContainer().AnchoredPosition().y;
    const float packsBottom = packsTop + screen->PremiumContainer().Height();
    EXPECT_FLOAT_EQ(screen->Content().AnchoredPosition().y, packsBottom - view);
    // The request is used up by the scroll; were it kept, a later layout could pull the user back
    // to the same section.
    EXPECT_EQ(screen->ShopContentType, ShopContentType::None);

    // Scrolled down past them, they come to 24 below the visible top at once.
    const float creditsBottom =
        -screen->CreditsContainer().AnchoredPosition().y + screen->CreditsContainer().Height();
    // Places the end of the credits at the visible bottom by hand, which puts the packs above the
    // place they should be brought to.
    screen->Content().SetAnchoredPosition({0.0f, creditsBottom - view});
    HomeSignal<shell::ChangeScreenSignal>()->Dispatch(shell::HomeScreens::Shop,
                                                      std::any(ShopContentType::Antimatter));
    EXPECT_FLOAT_EQ(screen->Content().AnchoredPosition().y, packsTop - ShopScreenRules::BannerGap);
    // From the packs' position the credits end below the view, so the scroll goes to the same
    // offset that was set by hand above.
    HomeSignal<shell::ChangeScreenSignal>()->Dispatch(shell::HomeScreens::Shop,
                                                      std::any(ShopContentType::Credits));
    EXPECT_FLOAT_EQ(screen->Content().AnchoredPosition().y, creditsBottom - view);
}

// Adds the dialog's helpers to the shop fixture. The shop screen itself is not opened here, so
// screen stays null in these tests.
class SpecialOfferDialogTest : public ShopScreenTest
{
protected:
    // The close counters are cleared before the load, not after, because the dialog may close
    // itself while loading and that close has to be counted.
    shop::SpecialOfferInfoDialogView* OpenDialog()
    {
        dialogs->Closed = 0;
        dialogs->ClosedAll = 0;
        return Load<shop::SpecialOfferInfoDialogView>(Scenes::SpecialOfferInfoDialog);
    }
    std::size_t Reports() const { return remote->CountOf(ApiCalls::SpecialShopOfferPopupShown); }
};

TEST_F(SpecialOfferDialogTest, ItShowsTheSlotsOfferAndItsButtonLeadsToTheShopReportingItShownOnce)
{
    account->AddOrUpdate(Slot(9, 5, false));
    std::vector<std::string> slides;
    // Each slide request is kept as text with its flags, so the single comparison below proves the
    // index, both flags and that just one request was made.
    connections.push_back(HomeSignal<shell::SlideShowSlideToSignal>()->AddListener(
        [&slides](std::int32_t index, bool animate, bool dispatch) {
            slides.push_back(std::to_string(index) + (animate ? " animated" : "") +
                             (dispatch ? " dispatched" : ""));
        }));
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The slot's offer holds 500 hard and a gold box but zero soft, so two rows are filled and the
    // third must hide. The league text uses 3, the fixture's reward_level.
    const auto rows = dialog->ContentRows();
    EXPECT_EQ(rows[0]->InfoText(), "500");
    EXPECT_EQ(rows[1]->InfoText(), Translator::Format(Translator::GetTranslation("label_league_number"), 3))
        << "a box of level 0 is of the player's league";
    EXPECT_FALSE(rows[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog->ValueText(),
              Translator::Format(Translator::GetTranslation("label_shop_discount_value"), "-50%"));
    EXPECT_EQ(dialog->ButtonText(), Translator::GetTranslation("label_shop"));
    engine.AdvanceSeconds(1.5);
    EXPECT_NE(dialog->TimerText().find("00:00:0"), std::string::npos) << dialog->TimerText();

    vexa::platform::PointerEventData tap;
    dialog->PurchaseButton()->OnPointerClick(tap);
    engine.StepFrames(2);
    EXPECT_EQ(slides, std::vector<std::string>{"0 animated dispatched"});
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(dialogs->Closed, 1) << "only the top dialog closes";
}

TEST_F(SpecialOfferDialogTest, ItsCloseButtonReportsItShownAndTheBackKeyDoesNot)
{
    account->AddOrUpdate(Slot(9, 5, false));
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The back key closes just this dialog and sends no report. That sets it apart from the close
    // button below, which closes all dialogs and reports.
    Root().Get<GoBackSignal>()->Dispatch();
    engine.StepFrames(2);
    EXPECT_EQ(dialogs->Closed, 1);
    EXPECT_EQ(Reports(), 0u);
    Unload(Scenes::SpecialOfferInfoDialog);

    // Opening again resets the close counters, but the remote service keeps its calls, so
    // Reports() goes on counting over the whole test.
    dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->OnClosed.Invoke();
    engine.StepFrames(2);
    EXPECT_EQ(dialogs->ClosedAll, 1);
    EXPECT_EQ(Reports(), 1u);
    Unload(Scenes::SpecialOfferInfoDialog);

    account->AddOrUpdate(Slot(9, 5, true));
    // The result is ignored because the dialog is expected to close itself during the load.
    OpenDialog();
    EXPECT_EQ(dialogs->Closed, 1) << "a bought offer is not advertised: the dialog closes at once";
    // Still the one report from the close button: a dialog that closes itself at once must not
    // count as shown.
    EXPECT_EQ(Reports(), 1u);
}

}  // namespace
}  // namespace vexa::game::home::testing
