/*
 * Tests card requests in the team chat: who may ask for which card, who may donate, and what a
 * blocked button says. The rule tests feed DonationRules and the page mediators directly. The
 * fixture then sets up a player in league 2 with matching limits, and its helpers build a request,
 * add it to the chat list and tap its buttons. Signals sent by those taps are written to the
 * Journal, whose lines are compared in order. The last test follows a request from the other side,
 * from card tiles to the request signal.
 */
#include "home/team/TeamTestContext.h"

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/TeamRows.h"
#include "framework/Scenes.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/team/TeamScenes.h"
#include "home/team/requests/CollectionCardRequestPage.h"
#include "home/team/requests/CollectionCardRequestPageMediator.h"
#include "home/team/requests/DonationRules.h"
#include "home/team/requests/TeamStreamCardRequestItemView.h"
#include "home/team/stream/TeamStreamListView.h"
#include "platform/core/Transform.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/IPool.h"

#include <gmock/gmock.h>

namespace vexa::game::home::testing
{
namespace
{
using team::DonationRules;
using ::testing::ElementsAre;

// The card row gets the id 1000 + id, so the collection id and the card id never coincide: Card(1)
// is matched by a request for card 1001.
std::shared_ptr<CollectionCardEntity> Card(std::uint32_t id, std::string type, std::string rarity, int level,
                                           int amount = 3)
{
    auto card = std::make_shared<CollectionCardEntity>();
    card->id = id;
    card->type = std::move(type);
    card->level = level;
    card->amount = amount;
    CardEntity& row = card->v_card.Edit();
    row.id = 1000 + id;
    row.rarity = std::move(rarity);
    return card;
}

std::vector<std::uint32_t> Ids(const std::vector<std::shared_ptr<CollectionCardEntity>>& cards)
{
    std::vector<std::uint32_t> ids;
    for (const auto& card : cards) ids.push_back(card->id);
    return ids;
}

TEST(CardRequestRulesTest, ThePagesListFoundCardsOfTheirKindEpicOnesOnlyForMembersWhoMayAskForThem)
{
    // Card 4 has level 0, which means not found yet, so it is missing from both power-up lists.
    // Card 8 is of neither kind.
    const std::vector<std::shared_ptr<CollectionCardEntity>> cards{
        Card(1, "power_up", "common", 1),    Card(2, "power_up", "epic", 2),
        Card(3, "power_up", "legendary", 1), Card(4, "power_up", "rare", 0),
        Card(5, "perk", "common", 1),        Card(6, "perk", "epic", 1),
        Card(7, "perk", "legendary", 1),     Card(8, "component", "common", 1)};
    using PowerUps = team::PowerUpCollectionCardRequestPageMediator;
    using Perks = team::PerkCollectionCardRequestPageMediator;
    // The flag opens epic cards on both pages, but legendary ones just for perks: power-up 3 is
    // listed either way, while perk 7 appears together with the epic perk 6.
    EXPECT_THAT(Ids(PowerUps::Eligible(cards, false)), ElementsAre(1u, 3u)) << "legendary power-ups are in";
    EXPECT_THAT(Ids(PowerUps::Eligible(cards, true)), ElementsAre(1u, 2u, 3u));
    EXPECT_THAT(Ids(Perks::Eligible(cards, false)), ElementsAre(5u));
    EXPECT_THAT(Ids(Perks::Eligible(cards, true)), ElementsAre(5u, 6u, 7u));
}

TEST(CardRequestRulesTest, DonorValuesComeFromTheRowsOfThePlayersLeagueAndNoneWithoutThem)
{
    TeamStreamCardRequestEntity request;
    request.v_card->id = 1002;
    request.v_card->rarity = "rare";
    // Pairs of user id and amount. Player 42 has given 2, and a player who is not listed has given
    // 0.
    request.donors = {{7, 4}, {42, 2}};
    EXPECT_EQ(DonationRules::Donated(request, 42), 2);
    EXPECT_EQ(DonationRules::Donated(request, 9), 0);
    const std::vector<std::shared_ptr<CollectionCardEntity>> cards{Card(1, "power_up", "rare", 1),
                                                                   Card(2, "power_up", "rare", 1)};
    // The copy is found by the card row's id, 1002, which belongs to the second card. An id that
    // no card carries gives null.
    EXPECT_EQ(DonationRules::PlayerCopy(cards, request), cards[1]);
    request.v_card->id = 5;
    EXPECT_EQ(DonationRules::PlayerCopy(cards, request), nullptr);

    auto league = std::make_shared<CardDonateAmountEntity>();
    league->reward_level = 2;
    league->common = 10;
    league->rare = 5;
    league->epic = 1;
    const std::vector<std::shared_ptr<CardDonateAmountEntity>> amounts{league};
    // The row is picked by its reward_level and the amount by rarity. Legendary has no amount in
    // the row and a league without a row has none at all, so both give 0, which blocks donating.
    const std::vector<std::tuple<int, std::string, int>> maxima{
        {2, "rare", 5}, {2, "legendary", 0}, {3, "common", 0}, {-1, "common", 0}};
    for (const auto& [level, rarity, maximum] : maxima)
    {
        SCOPED_TRACE(rarity + " at " + std::to_string(level));
        EXPECT_EQ(DonationRules::PerDonorMaximum(amounts, level, rarity), maximum);
    }
    TeamConfigEntity config;
    // Here the league is the index into the table: entry 2 is 20, index 3 lies past the end. A
    // missing config gives 0 as well, so that absent data never permits a donation.
    config.daily_donation_limit_by_reward_level = {5, 10, 20};
    EXPECT_EQ(DonationRules::DailyLimit(&config, 2), 20);
    EXPECT_EQ(DonationRules::DailyLimit(&config, 3), 0) << "a league beyond the table gives nothing";
    EXPECT_EQ(DonationRules::DailyLimit(nullptr, 0), 0);

    // The share is clamped to 0 to 1, as 9 of 6 and -2 of 6 show. A maximum of 0 or less gives an
    // empty bar rather than a division by it.
    const std::vector<std::tuple<int, int, float>> fills{
        {3, 6, 0.5f}, {9, 6, 1.0f}, {-2, 6, 0.0f}, {3, 0, 0.0f}, {3, -4, 0.0f}};
    for (const auto& [amount, max, fill] : fills)
    {
        SCOPED_TRACE(std::to_string(amount) + " of " + std::to_string(max));
        EXPECT_FLOAT_EQ(DonationRules::ReceivedFill(amount, max), fill);
    }
}

TEST(CardRequestRulesTest, TheFirstReasonThatHoldsExplainsADisabledButton)
{
    // A situation in which nothing blocks; each case changes a copy of it, so no case inherits the
    // changes of another.
    DonationRules::Situation open;
    open.PerDonorMaximum = 5;
    open.DailyLimit = 10;
    open.HasCopy = true;
    open.CopiesHeld = 3;
    struct Case
    {
        std::string name;
        std::function<void(DonationRules::Situation&)> change;
        std::string key;
    };
    // Most cases also set a reason that ranks lower, which fixes the order: cooldown, own request,
    // share per donor, daily limit, copies. The daily case, for example, lacks a copy too and must
    // still name the limit.
    const std::vector<Case> cases{
        {"nothing in the way", [](auto&) {}, ""},
        {"cooldown before all",
         [](auto& s) {
             s.CoolDown = s.OwnRequest = true;
             s.Donated = 5;
         },
         "text_donation_blocked_cool_down"},
        {"own request",
         [](auto& s) {
             s.OwnRequest = true;
             s.Donated = 5;
         },
         "text_donation_blocked_own_request"},
        {"per donor",
         [](auto& s) {
             s.Donated = 5;
             s.DailyDonations = 10;
         },
         "text_donation_blocked_max_donated"},
        {"a legendary card", [](auto& s) { s.PerDonorMaximum = 0; }, "text_donation_blocked_max_donated"},
        {"daily",
         [](auto& s) {
             s.DailyDonations = 10;
             s.HasCopy = false;
         },
         "text_donation_blocked_daily_limit"},
        {"no copy", [](auto& s) { s.HasCopy = false; }, "text_donation_blocked_not_enough_items"},
        {"no copies left", [](auto& s) { s.CopiesHeld = 0; }, "text_donation_blocked_not_enough_items"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DonationRules::Situation situation = open;
        c.change(situation);
        EXPECT_EQ(DonationRules::ReasonKey(situation), c.key);
    }
}

// Tiles copied from their template, as the card-item bundle hands them to the Home context's pools.
class TileProvider final : public vexa::platform::IInstanceProvider
{
public:
    // Builds the template once; the provider owns it for as long as it lives, and the instances it
    // hands out are separate copies.
    explicit TileProvider(std::string name)
        : _template(AssetTemplates::Build(name, name))
    {
    }
    using IInstanceProvider::GetInstance;
    // Overriding this overload would hide the others of the base class, which is why the using
    // declaration stands above it. The requested type is ignored, and without a template the
    // result is null.
    vexa::platform::Object* GetInstance(std::type_index) override
    {
        return _template ? vexa::platform::GameObject::Instantiate(*_template) : nullptr;
    }

private:
    std::unique_ptr<vexa::platform::GameObject> _template;
};

class CardRequestTest : public TeamFixture
{
protected:
    void SetUp() override
    {
        AddUser(900);
        config = AddConfig();
        // Indexed by league: the player's reward_level of 2 gives a daily limit of 10. The
        // donation row below has to carry the same level, or each request would show a maximum of
        // 0.
        config->daily_donation_limit_by_reward_level = {0, 0, 10};
        config->card_request_amount->reward_level = 2;
        auto progression = std::make_shared<ProgressionEntity>();
        progression->id = 42;
        progression->reward_level = 2;
        account->AddOrUpdate(progression);
        auto amounts = std::make_shared<CardDonateAmountEntity>();
        amounts->id = 2;
        amounts->reward_level = 2;
        amounts->common = 10;
        amounts->rare = 5;
        gameData->AddOrUpdate(amounts);
        ASSERT_NO_FATAL_FAILURE(StartTeam());
        member = AddMember("member");
        // Three of the ten daily donations are used, so the daily limit does not block a test that
        // leaves this value alone.
        member->daily_donations = 3;
        connections.push_back(Root().Get<ShowFloatingInfoSignal>()->AddListener(
            [](const std::string& text) { Journal::Add("info " + text); }));
        connections.push_back(
            Home().Get<shell::DonateCardSignal>()->AddListener([](std::uint32_t id, std::int32_t amount) {
                Journal::Add("donate " + std::to_string(id) + " " + std::to_string(amount));
            }));
        connections.push_back(Home().Get<shell::RequestCardSignal>()->AddListener(
            [](std::uint32_t id) { Journal::Add("request " + std::to_string(id)); }));
    }

    // By default another member, 7, asks for the rare card 1001, with 2 of 6 received. Passing 42
    // as from makes it the player's own request.
    std::shared_ptr<TeamStreamCardRequestEntity> Request(std::uint32_t id, std::uint32_t from = 7)
    {
        auto request = std::make_shared<TeamStreamCardRequestEntity>();
        request->id = id;
        request->user->id = from;
        request->user->name = "Eve";
        request->v_card->id = 1001;
        request->v_card->rarity = "rare";
        request->amount = 2;
        request->max = 6;
        return request;
    }

    team::TeamStreamCardRequestItemView& Show(const std::shared_ptr<TeamStreamCardRequestEntity>& request)
    {
        // The chat is built on first use and kept, so several requests shown in one test end up in
        // the same list and can affect each other.
        if (list == nullptr)
        {
            team::TeamScenes::BuildTeamChat(*home->ContextViewObject());
            list = engine.FindObjectOfType<team::TeamStreamListView>();
        }
        list->AddTeamStreamItem(request, *assets->GetTeamStreamItem("TeamStreamCardRequest"));
        // The item just added is read from the back of the list, which holds as long as new items
        // are appended there.
        return *dynamic_cast<team::TeamStreamCardRequestItemView*>(list->Items().back().Get());
    }

    // Single donation first, then the maximum; tests that compare Journal lines depend on this
    // order.
    void TapBoth(team::TeamStreamCardRequestItemView& item)
    {
        Tap(item.DonateButton());
        Tap(item.DonateMaxButton());
    }

    std::shared_ptr<TeamConfigEntity> config;
    std::shared_ptr<TeamMemberEntity> member;
    team::TeamStreamListView* list = nullptr;
};

TEST_F(CardRequestTest, AnotherMembersRequestDonatesOneOrTheMostAndShowsThePlayersShare)
{
    account->AddOrUpdate(Card(1, "power_up", "rare", 2, 4));
    auto request = Request(77);
    request->donors = {{42, 2}};
    team::TeamStreamCardRequestItemView& item = Show(request);
    EXPECT_TRUE(item.ButtonsInteractable);
    // The player's 2 donated cards of the 5 allowed per donor for a rare card. The bar below shows
    // something else: what the request has received from everyone, 2 of 6.
    EXPECT_EQ(item.Parts().TxtDonated->GetText(), "2/5");
    EXPECT_FLOAT_EQ(item.Parts().ImgReceivedFill->GetGameObject().GetTransform().LocalScale().x, 2.0f / 6.0f);
    EXPECT_EQ(item.Parts().TxtTitle->VisibleText(),
              Translator::Format(Translator::GetTranslation().label_requesting_cards, "Eve"));
    TapBoth(item);
    // An amount of -1 in the signal asks for the most that can be given; the button does not work
    // out the number itself.
    EXPECT_THAT(Journal::Lines, ElementsAre("donate 77 1", "donate 77 -1"));
}

TEST_F(CardRequestTest, OnACooldownTheButtonsSayWhyAndEnableWhenItEndsAndAChangedRowKeepsTheCooldown)
{
    account->AddOrUpdate(Card(1, "power_up", "rare", 2, 4));
    // Set before the item is shown, since the first checks expect the countdown right away.
    member->NextCardDonationDateTime = serverModel->GetTime() + TimeSpan::FromSeconds(90);
    auto request = Request(77);
    team::TeamStreamCardRequestItemView& item = Show(request);
    EXPECT_FALSE(item.ButtonsInteractable);
    EXPECT_EQ(item.Parts().TxtDonated->GetText(), "00:01:30") << "the counter counts the cooldown down";
    // A disabled button still reacts to a tap: it shows the reason and sends no donation, so two
    // taps leave two info lines.
    TapBoth(item);
    const std::string coolDown = "info " + Translator::GetTranslation("text_donation_blocked_cool_down");
    EXPECT_THAT(Journal::Lines, ElementsAre(coolDown, coolDown));

    // A new object with the same id 77, as an update from the server would bring; the item has to
    // take the row over without losing its running cooldown.
    auto changed = Request(77);
    changed->amount = 3;
    Root().Get<TeamStreamItemUpdatedSignal>()->Dispatch(changed);
    EXPECT_FALSE(item.ButtonsInteractable) << "a new row of the request keeps the cooldown";
    engine.AdvanceSeconds(30.0);
    EXPECT_EQ(item.Parts().TxtDonated->GetText(), "00:01:00");
    // 30 + 61 = 91 seconds, just past the 90 of the cooldown. The item then enables by itself, and
    // the counter returns to the donated share.
    engine.AdvanceSeconds(61.0);
    EXPECT_TRUE(item.ButtonsInteractable);
    EXPECT_EQ(item.Parts().TxtDonated->GetText(), "0/5");
}

TEST_F(CardRequestTest, TheOwnRequestAndCardsBeyondTheLimitsNeverEnable)
{
    account->AddOrUpdate(Card(1, "power_up", "rare", 2, 4));
    // Sent by 42, the player. The card is owned and no limit is reached, so the request being the
    // player's own is what blocks it.
    team::TeamStreamCardRequestItemView& own = Show(Request(70, 42));
    EXPECT_FALSE(own.ButtonsInteractable);
    Tap(own.DonateButton());

    auto legendary = Request(71);
    legendary->v_card->rarity = "legendary";
    // Card 1001 is in the collection, so a missing copy cannot be the reason; the maximum of 0 for
    // legendary cards is.
    legendary->v_card->id = 1001;
    team::TeamStreamCardRequestItemView& maxed = Show(legendary);
    EXPECT_FALSE(maxed.ButtonsInteractable);
    Tap(maxed.DonateButton());

    auto unknown = Request(72);
    // No card of the player has the row id 5, so the tile shows the not-found label and the reason
    // is the lack of copies.
    unknown->v_card->id = 5;
    team::TeamStreamCardRequestItemView& missing = Show(unknown);
    EXPECT_FALSE(missing.ButtonsInteractable);
    EXPECT_EQ(missing.Parts().LoadoutCardItem->Parts().TxtLevel->GetText(),
              Translator::GetTranslation().label_not_found);
    Tap(missing.DonateButton());
    EXPECT_THAT(Journal::Lines,
                ElementsAre("info " + Translator::GetTranslation("text_donation_blocked_own_request"),
                            "info " + Translator::GetTranslation("text_donation_blocked_max_donated"),
                            "info " + Translator::GetTranslation("text_donation_blocked_not_enough_items")));
}

TEST_F(CardRequestTest, ALeagueWithoutDonationRowsAllowsNoDonationAndTheDailyLimitDisablesEveryItem)
{
    account->AddOrUpdate(Card(1, "power_up", "rare", 2, 4));
    // The donation rows exist for league 2, so in league 7 nothing may be given and the counter
    // reads 0/0. The row is changed in place, and the next item shown picks the value up.
    account->GetElement<ProgressionEntity>()->reward_level = 7;
    team::TeamStreamCardRequestItemView& noRows = Show(Request(80));
    EXPECT_FALSE(noRows.ButtonsInteractable);
    EXPECT_EQ(noRows.Parts().TxtDonated->GetText(), "0/0");

    account->GetElement<ProgressionEntity>()->reward_level = 2;
    team::TeamStreamCardRequestItemView& first = Show(Request(81));
    ASSERT_TRUE(first.ButtonsInteractable);
    // Raises the count to the limit of 10 without sending a signal. Adding the second item is what
    // makes the first one, enabled until now, check the limit again.
    member->daily_donations = 10;
    team::TeamStreamCardRequestItemView& second = Show(Request(82));
    EXPECT_FALSE(second.ButtonsInteractable);
    EXPECT_FALSE(first.ButtonsInteractable) << "the limit reached disables every request";
    Tap(first.DonateButton());
    EXPECT_THAT(Journal::Lines,
                ElementsAre("info " + Translator::GetTranslation("text_donation_blocked_daily_limit")));
}

TEST_F(CardRequestTest, RequestTilesLieThreeToARowAndSelectingOneRequestsItsCard)
{
    auto pool = Home().Get<vexa::platform::IPool<vexa::platform::GameObject>>(
        shell::HomeElement::PowerUpDonationCardItem);
    // The pool needs its provider before the page is built, because the page takes its tiles from
    // the pool while it is being set up.
    pool->SetInstanceProvider(std::make_shared<TileProvider>("PowerUpDonationCardItem"));
    for (std::uint32_t id = 1; id <= 7; ++id) account->AddOrUpdate(Card(id, "power_up", "common", 1));
    team::PowerUpCollectionCardRequestPage& page = BuildModal<team::PowerUpCollectionCardRequestPage>(
        Scenes::CollectionCardRequestDialog, &team::TeamScenes::BuildCollectionCardRequestDialog);
    ASSERT_EQ(page.Tiles().size(), 7u);
    // Taken from a built tile, so the expected places follow the template's height and are not
    // tied to a number.
    const float h = page.Tiles()[0]->RectTransform()->Height();
    // Columns lie 342 apart around the centre, and rows are one tile height plus 38 apart, going
    // down. Seven tiles fill two rows, and the last one starts the third at -2 * (h + 38).
    const std::vector<std::pair<float, float>> places{{-342.0f, 0.0f},
                                                      {0.0f, 0.0f},
                                                      {342.0f, 0.0f},
                                                      {-342.0f, -(h + 38.0f)},
                                                      {0.0f, -(h + 38.0f)},
                                                      {342.0f, -(h + 38.0f)},
                                                      {-342.0f, -2.0f * (h + 38.0f)}};
    for (std::size_t i = 0; i < places.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(page.Tiles()[i]->RectTransform()->AnchoredPosition().x, places[i].first);
        EXPECT_FLOAT_EQ(page.Tiles()[i]->RectTransform()->AnchoredPosition().y, places[i].second);
    }
    // Three rows of tiles, the third holding a single one. Of the 364, two gaps of 38 make up 76,
    // and the other 288 is additional space.
    EXPECT_FLOAT_EQ(page.Parts().CardList->Content()->Height(), 3.0f * h + 364.0f);

    vexa::platform::PointerEventData tap;
    // Selecting tile 4 has to release tile 1, so at most one tile offers its select button.
    page.Tiles()[1]->OnPointerClick(tap);
    page.Tiles()[4]->OnPointerClick(tap);
    EXPECT_FALSE(page.Tiles()[1]->IsSelected());
    EXPECT_TRUE(page.Tiles()[4]->IsSelected());
    page.Tiles()[4]->OnPointerClick(tap);
    EXPECT_FALSE(page.Tiles()[4]->IsSelected()) << "a second tap deselects";
    Tap(page.Tiles()[4]->SelectButton());
    EXPECT_TRUE(Journal::Lines.empty()) << "the select button is in the action panel of a selected tile";
    // Selected again, tile 4 accepts the button. It holds the fifth card, whose row id is 1000 +
    // 5, and the request is sent before the dialog closes.
    page.Tiles()[4]->OnPointerClick(tap);
    Tap(page.Tiles()[4]->SelectButton());
    EXPECT_THAT(Journal::Lines, ElementsAre("request 1005", "dialogs close one"))
        << "the card's id, not the tile's";
}

}  // namespace
}  // namespace vexa::game::home::testing
