/*
 * Sends race signals and reads the result from the overlays on the cars: texts, bar fills,
 * colours, icons and visibility. A message names its car by id, 0 for the player and 1 for the
 * rival, and passes through the overlay's mediator to the view, so several tests also check that
 * the other car's overlay is left alone. Bars, blinking and the countdown depend on time, which
 * moves only when a test advances the engine. The cars are built during set-up, and data that the
 * overlays read while being built has to be stored before that.
 */
#include "race/view/RaceCarViewFixture.h"

#include "data/rows/PowerUpIds.h"
#include "data/rows/RaceRows.h"
#include "data/rows/TeamRows.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/ui/Utf8.h"
#include "race/view/car/CarFloatingUsername.h"
#include "race/view/car/CarStatsView.h"
#include "race/view/car/CarStatusIcon.h"
#include "race/view/car/RacePerkItemListView.h"
#include "race/view/car/RacePerkItemView.h"

#include <gmock/gmock.h>

#include <string>

namespace vexa::game::race::testing
{
namespace
{
using logic::PerformanceSteps;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using view::CarFloatingUsername;
using view::CarStatsView;
using view::CarStatusIcon;
using view::RaceCarView;
using view::RacePerkItemListView;
using view::RacePerkItemView;

// Appends whole pieces, so a multi-byte character passed as the piece is never broken up; a count
// of zero or less gives an empty string.
std::string Repeat(std::string_view piece, int count)
{
    std::string text;
    for (int index = 0; index < count; ++index) text += piece;
    return text;
}

// The overlays of both cars, on their templates' copies and with their mediators.
class CarOverlaysTest : public RaceCarViewFixture
{
protected:
    // Virtual set-up rather than a constructor, so that a derived fixture can store its rows first
    // and build the cars afterwards.
    void SetUp() override { BuildCars(); }

    template <typename TOverlay>
    TOverlay& Overlay(RaceCarView& car) const
    {
        // Passing true searches inactive children too, which a hidden overlay such as the floating
        // name needs. The result is dereferenced unchecked, so the car must carry the overlay.
        return *car.GetGameObject().GetComponentInChildren<TOverlay>(true);
    }
    CarStatsView& PlayerPanel() const { return Overlay<CarStatsView>(PlayerView()); }
    CarStatsView& RivalPanel() const { return Overlay<CarStatsView>(OpponentView()); }
    std::string HpText(const CarStatsView& panel) const { return panel.Parts().TxtHealthPoints->GetText(); }
    float Fill(const CarStatsView& panel) const { return panel.Parts().ImgHealthBarFill->FillAmount(); }
    float DamageFill(const CarStatsView& panel) const { return panel.Parts().ImgDamageFill->FillAmount(); }
    // The highlight fades through its colour's alpha, so zero means invisible even though the
    // image itself stays in place.
    float HighlightAlpha(const CarStatsView& panel) const
    {
        return panel.Parts().ImgHighlightFill->GetColor().a;
    }
    void UserInfo(std::int32_t car, std::string name, std::int32_t trophies)
    {
        logic::UserInfoStatsVo info;
        info.car_id = car;
        info.name = std::move(name);
        info.trophies = trophies;
        Signal<logic::UserInfoSignal>().Dispatch(info);
    }
    // The ids travel as one comma-separated text, which leaves the splitting and number parsing to
    // the code under test.
    void PerkSetup(std::int32_t car, std::string perkIds)
    {
        logic::PerkSetupStatsVo perks;
        perks.car_id = car;
        perks.perk_ids = std::move(perkIds);
        Signal<logic::PerkSetupSignal>().Dispatch(perks);
    }
    // The entries of a perk row, its hidden template left out.
    std::vector<RacePerkItemView*> Perks(RaceCarView& car) const
    {
        // The template sits among the row's children and the search includes inactive ones, so it
        // has to be skipped by identity. Otherwise an empty row would count one entry.
        RacePerkItemListView& row = Overlay<RacePerkItemListView>(car);
        std::vector<RacePerkItemView*> entries;
        for (RacePerkItemView* entry : row.GetGameObject().GetComponentsInChildren<RacePerkItemView>(true))
            if (entry != row.Parts().RacePerkItemTemplate.Get()) entries.push_back(entry);
        return entries;
    }
};

TEST_F(CarOverlaysTest, ANameLongerThan18CharactersIsCutAfter15WholeCharacters)
{
    struct Case
    {
        std::string Name;
        std::string Shown;
    };
    // 18 characters still fit; at 19 the name keeps 15 and gains three dots, which makes 18 again.
    // The last row has 14 + 5 = 19 characters in 34 bytes, so a count in bytes would cut at the
    // wrong place; here one four-byte character survives whole.
    const std::vector<Case> cases{
        {"", ""},
        {Repeat("a", 18), Repeat("a", 18)},
        {Repeat("a", 19), Repeat("a", 15) + "..."},
        // Two-byte and four-byte characters count as one each and are never split.
        {Repeat("\xC3\xA9", 18), Repeat("\xC3\xA9", 18)},
        {Repeat("\xC3\xA9", 19), Repeat("\xC3\xA9", 15) + "..."},
        {Repeat("a", 14) + Repeat("\xF0\x9F\x9A\x97", 5), Repeat("a", 14) + "\xF0\x9F\x9A\x97..."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        UserInfo(1, c.Name, 2140);
        EXPECT_EQ(RivalPanel().Parts().TxtUserName->GetText(), c.Shown);
        // Decoding and encoding again would alter a text that ends in half a character; the check
        // above has already tied the panel to this same text.
        EXPECT_EQ(vexa::platform::Utf8::Encode(vexa::platform::Utf8::Decode(c.Shown)), c.Shown)
            << "still valid UTF-8";
    }
    EXPECT_EQ(RivalPanel().Parts().TxtTrophies->GetText(), "2140");
    // Each message in the loop named car 1, so a name here would mean that the panel ignores the
    // car id.
    EXPECT_EQ(PlayerPanel().Parts().TxtUserName->GetText(), "") << "the other car's name";
}

// The bar is the share of hit points in floating point, and empty without a maximum.
TEST_F(CarOverlaysTest, TheHealthBarShowsTheShareOfHitPointsAndIsEmptyWithoutAMaximum)
{
    struct Case
    {
        std::int32_t Hp;
        std::int32_t MaxHp;
        float Fill;
        const char* Text;
    };
    // The fill is clamped while the text keeps the raw numbers: 900 of 800 fills to 1.0 but reads
    // 900/800, and -5 of 100 is empty but reads -5/100. A maximum of zero or below gives an empty
    // bar instead of a division; 650 / 800 = 0.8125 would come out as 0 in integers.
    const std::vector<Case> cases{
        {100, 100, 1.0f, "100/100"}, {70, 100, 0.7f, "70/100"}, {650, 800, 0.8125f, "650/800"},
        {900, 800, 1.0f, "900/800"}, {-5, 100, 0.0f, "-5/100"}, {0, 0, 0.0f, "0/0"},
        {10, 0, 0.0f, "10/0"},       {5, -3, 0.0f, "5/-3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        Signal<logic::HpChangedSignal>().Dispatch(Hp(1, c.Hp, c.MaxHp));
        EXPECT_FLOAT_EQ(Fill(RivalPanel()), c.Fill);
        EXPECT_EQ(HpText(RivalPanel()), c.Text);
        // Longer than the second the trail needs, so each case is checked at rest and the next one
        // starts from a settled bar.
        engine.AdvanceSeconds(1.1);
        EXPECT_FLOAT_EQ(DamageFill(RivalPanel()), c.Fill) << "the trail ends where the bar is";
    }
}

TEST_F(CarOverlaysTest, TheRivalsPanelShowsTheHitOfTheMissile)
{
    // Gives both panels a full bar first, so the later 70 counts as a loss and the player's text
    // has a known value to keep.
    Signal<logic::HpChangedSignal>().Dispatch(Hp(1, 100, 100));
    Signal<logic::HpChangedSignal>().Dispatch(Hp(0, 100, 100));
    // The player's missile strikes the rival.
    Signal<logic::PowerUpEffectSignal>().Dispatch(false, PowerUp(PowerUpIds::MissileEffectId),
                                                  Effect(1, 5, PowerUpIds::MissileEffectId, true));
    Signal<logic::HpChangedSignal>().Dispatch(Hp(1, 70, 100, PerformanceSteps::Yellow));
    EXPECT_EQ(HpText(RivalPanel()), "70/100");
    EXPECT_EQ(HpText(PlayerPanel()), "100/100");
    // The flash belongs to the car that was struck. The player launched the missile, so the
    // player's own car must stay as it was.
    EXPECT_TRUE(OpponentView().IsFlashing());
    EXPECT_FALSE(PlayerView().IsFlashing());
}

TEST_F(CarOverlaysTest, AHitJumpsTheBarFlashesTheHighlightAndTheDamageTrailFollowsLater)
{
    CarStatsView& panel = PlayerPanel();
    // A first message has no earlier value to compare with, so it sets the bar without counting as
    // a hit.
    Signal<logic::HpChangedSignal>().Dispatch(Hp(0, 800, 800));
    engine.AdvanceSeconds(0.1);
    EXPECT_FLOAT_EQ(HighlightAlpha(panel), 0.0f) << "the first message shows no damage";
    // Lets the bar and the trail come to rest at full, so that what moves below comes from the
    // next message alone.
    engine.AdvanceSeconds(1.0);

    Signal<logic::HpChangedSignal>().Dispatch(Hp(0, 650, 800));
    EXPECT_FLOAT_EQ(Fill(panel), 0.8125f) << "at once";
    // The checks after the hit fall at 0.1, 0.6 and 1.05 s: the trail first waits, then is on its
    // way between 1.0 and 0.8125, and finally has arrived.
    engine.AdvanceSeconds(0.1);
    EXPECT_GT(HighlightAlpha(panel), 0.0f);
    EXPECT_FLOAT_EQ(DamageFill(panel), 1.0f) << "the trail waits 0.2 s";
    engine.AdvanceSeconds(0.5);
    EXPECT_GT(DamageFill(panel), 0.8125f);
    EXPECT_LT(DamageFill(panel), 1.0f);
    // The highlight covers the same stretch as the trail, so the two fills have to shrink together
    // while it fades.
    EXPECT_FLOAT_EQ(panel.Parts().ImgHighlightFill->FillAmount(), DamageFill(panel));
    engine.AdvanceSeconds(0.45);
    EXPECT_FLOAT_EQ(DamageFill(panel), 0.8125f) << "and reaches the bar 1.0 s after the hit";
    EXPECT_NEAR(HighlightAlpha(panel), 0.0f, 1e-4f);
}

TEST_F(CarOverlaysTest, FallingIntoTheRedBlinksThePanelWithAWarningForThePlayersOwnCarOnly)
{
    // Each call reports only the warnings started since the call before, as the reads of 1, 1, 0
    // and 1 below show. An extra call in between would therefore swallow a warning and upset the
    // next count.
    const auto warnings = [this] {
        int count = 0;
        for (const std::string& name : Started()) count += name == CarStatsView::LowHpWarningSound ? 1 : 0;
        return count;
    };
    CarStatsView& player = PlayerPanel();
    CarStatsView& rival = RivalPanel();
    auto& hp = Signal<logic::HpChangedSignal>();
    hp.Dispatch(Hp(0, 300, 800, PerformanceSteps::Red));
    hp.Dispatch(Hp(1, 300, 800, PerformanceSteps::Red));
    EXPECT_TRUE(player.IsBlinking());
    EXPECT_TRUE(rival.IsBlinking());
    EXPECT_EQ(warnings(), 1) << "only the player's car warns";
    // Part of the way into the first blink, when the background has reached full red.
    engine.AdvanceSeconds(0.75);
    EXPECT_EQ(player.Parts().ImgBg->GetColor(), ColorConstants::PerformanceRed);
    // Now 2.55 s after the fall into the red, just past one period of 2.5 s, so exactly one more
    // warning is due.
    engine.AdvanceSeconds(1.8);
    EXPECT_EQ(warnings(), 1) << "every 2.5 s";
    hp.Dispatch(Hp(0, 250, 800, PerformanceSteps::Red));
    // At 4.85 s the third warning, due at 5.0 s, is still ahead. Had the message with 250 hit
    // points restarted the blinking, a warning would already have sounded.
    engine.AdvanceSeconds(2.3);
    EXPECT_EQ(warnings(), 0) << "a further red step does not restart it";
    // At 5.05 s the third warning has come, in step with the original rhythm.
    engine.AdvanceSeconds(0.2);
    EXPECT_EQ(warnings(), 1);

    // Hit points are the same as before; the step alone changes from red to yellow, so it is the
    // step that decides about the blinking.
    hp.Dispatch(Hp(0, 250, 800, PerformanceSteps::Yellow));
    EXPECT_FALSE(player.IsBlinking());
    EXPECT_EQ(player.Parts().ImgBg->GetColor(), ColorConstants::White);
    // The blinking and the colour stop at once, but the sound needs this short while to fade.
    engine.AdvanceSeconds(0.3);
    EXPECT_EQ(sound->PlayingEffectCount(), 0u) << "the warning faded out";
    // Two full periods without a warning show that the repetition has ended and not merely the
    // sound that was playing.
    engine.AdvanceSeconds(5.0);
    EXPECT_EQ(warnings(), 0);

    // The rival never left the red and is still blinking here, so the race end itself has to stop
    // it and restore the background.
    Signal<logic::EndRaceSignal>().Dispatch(logic::RaceEndStateVo{});
    EXPECT_FALSE(rival.IsBlinking());
    EXPECT_EQ(rival.Parts().ImgBg->GetColor(), ColorConstants::White);
}

TEST_F(CarOverlaysTest, AFreedStatusIconIsTakenByTheNextStatus)
{
    CarStatusIcon& icons = Overlay<CarStatusIcon>(PlayerView());
    constexpr std::int32_t A = 1, B = 2, C = 3;
    icons.AddStatus(A, vexa::platform::Sprite{"a", {}});
    icons.AddStatus(B, vexa::platform::Sprite{"b", {}});
    vexa::platform::Image* imageOfA = icons.ImageOf(A);
    vexa::platform::Image* imageOfB = icons.ImageOf(B);
    // Two statuses at once need two images; if they shared one, the reuse check further down would
    // prove nothing.
    ASSERT_NE(imageOfA, imageOfB);
    EXPECT_TRUE(icons.Parts().ImgBg->Enabled());
    icons.RemoveStatus(A);
    // A removed status hides its image but the image is kept, which is what lets the next status
    // take it over.
    EXPECT_FALSE(imageOfA->GetGameObject().ActiveSelf());
    icons.AddStatus(C, vexa::platform::Sprite{"c", {}});
    EXPECT_EQ(icons.ImageOf(C), imageOfA) << "C takes A's freed image";
    EXPECT_EQ(icons.ImageOf(B), imageOfB) << "B keeps its own";
    EXPECT_EQ(icons.ImageOf(C)->GetSprite()->Name, "c");
    // Still two images after three statuses: the freed one was used again rather than a third
    // being made.
    EXPECT_EQ(icons.Icons().size(), 2u);
    icons.RemoveStatus(B);
    // Removing a status that is already gone must change nothing. Were it counted again, the icon
    // of C or the shared background would vanish too early.
    icons.RemoveStatus(B);
    EXPECT_TRUE(icons.ImageOf(C)->GetGameObject().ActiveSelf()) << "C is still shown";
    EXPECT_TRUE(icons.Parts().ImgBg->Enabled());
    // The background stays on as long as one status is shown, so it goes out only with this last
    // one.
    icons.RemoveStatus(C);
    EXPECT_FALSE(icons.Parts().ImgBg->Enabled());
}

TEST_F(CarOverlaysTest, EachPerkOfItsSideGetsAnEntryWithTheIconOfTheAccountsPerkCard)
{
    auto card = std::make_shared<CollectionCardEntity>();
    // The card id 70, the inner id 9 and the perk id 12 all differ, so the icon appears only if
    // the lookup goes by the perk id. The perk's name then selects the sprite.
    card->id = 70;
    card->type = "perk";
    card->v_perk.Edit().id = 9;
    card->v_perk.Edit().perk_id = 12;
    card->v_perk.Edit().name = "armor";
    account->AddOrUpdate(card);
    assets->PerkSprites["armor"] = vexa::platform::Sprite{"perk_armor_w_s", {}};

    // Three parts for three outcomes: a perk with a card, a number without a card, and a text that
    // is no number. Each still gets an entry, so the row keeps the length of the list.
    PerkSetup(0, "12,99,x");
    PerkSetup(1, "");
    const std::vector<RacePerkItemView*> own = Perks(PlayerView());
    // Asserted because the lines below index into the list.
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->Item, 12u);
    ASSERT_TRUE(own[0]->Parts().ImgPerkIcon->GetSprite().has_value());
    EXPECT_EQ(own[0]->Parts().ImgPerkIcon->GetSprite()->Name, "perk_armor_w_s");
    EXPECT_EQ(own[1]->Item, 99u);
    EXPECT_FALSE(own[1]->Parts().ImgPerkIcon->GetSprite().has_value()) << "a perk the account has no card of";
    EXPECT_EQ(own[2]->Item, 0u) << "a part that is no number";
    EXPECT_FALSE(own[2]->Parts().ImgPerkIcon->GetSprite().has_value());
    EXPECT_EQ(own[0]->Parts().ImgBackground->GetColor(), ColorConstants::PaintBlue);
    EXPECT_THAT(Perks(OpponentView()), IsEmpty()) << "the other car's row, and an empty list";

    // Blanks around a number are ignored, so this gives perk 12 and not the 0 of an unreadable
    // part.
    PerkSetup(1, " 12 ");
    ASSERT_EQ(Perks(OpponentView()).size(), 1u);
    EXPECT_EQ(Perks(OpponentView())[0]->Item, 12u);
    PerkSetup(0, "5");
    // The three entries from the first message stay and one is added, 3 + 1 = 4; the row is not
    // cleared in between.
    EXPECT_EQ(Perks(PlayerView()).size(), 4u) << "a second message adds to the row";
}

TEST_F(CarOverlaysTest, TheFloatingNameShowsFromTheCountdownUntilASecondBeforeTheStart)
{
    CarFloatingUsername& name = Overlay<CarFloatingUsername>(PlayerView());
    EXPECT_FALSE(name.IsVisible()) << "hidden when it registers";
    UserInfo(0, "Speedy", 10);
    EXPECT_EQ(name.Parts().TxtUsername->GetText(), "Speedy");
    logic::RaceCountdownStateVo countdown;
    // Counting down from 5, the name should go at 5 - 1 = 4 s, so the checks stand on either side
    // of that, at 3.9 and 4.1 s.
    countdown.time = 5;
    Signal<logic::RaceCountdownSignal>().Dispatch(countdown);
    EXPECT_TRUE(name.IsVisible());
    engine.AdvanceSeconds(3.9);
    EXPECT_TRUE(name.IsVisible());
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(name.IsVisible());
    EXPECT_FLOAT_EQ(name.CanvasGroup().Alpha(), 0.0f) << "at once, no fade";
}

TEST_F(CarOverlaysTest, OnATrackDrivenTheOtherWayTheNameIsTurnedAndAnchoredAtItsRightEdge)
{
    auto track = std::make_shared<RacetrackEntity>();
    track->id = 1;
    // Stored after the cars were built but before the name is sent, so the direction has to be
    // looked up when the name arrives.
    track->direction = -1;
    setup->AddOrUpdate(track);
    CarFloatingUsername& name = Overlay<CarFloatingUsername>(OpponentView());
    UserInfo(1, "Rival", 10);
    vexa::platform::Text& text = *name.Parts().TxtUsername;
    // Half a turn swaps the text's left and right ends, so the pivot moves to x = 1 along with the
    // rotation of 180 degrees.
    EXPECT_FLOAT_EQ(text.GetRectTransform()->Pivot().x, 1.0f);
    EXPECT_NEAR(text.GetTransform().LocalEulerAngles().z, 180.0f, 0.01f);
    EXPECT_EQ(text.GetText(), "Rival");
    // The player's car is on the same track but got no name message, so its pivot is still in the
    // middle.
    EXPECT_FLOAT_EQ(
        Overlay<CarFloatingUsername>(PlayerView()).Parts().TxtUsername->GetRectTransform()->Pivot().x, 0.5f)
        << "untouched without a name";
}

// The race's participants are known before the cars are made.
class CarStatsTeamTest : public CarOverlaysTest
{
protected:
    void SetUp() override
    {
        // All three rows belong to car 1: the first has no team, the next two have different ones.
        // They go in before the cars are built, because the panels have to find the participants
        // by then.
        setup->AddOrUpdate(Subscription(1, 1, 0));
        setup->AddOrUpdate(Subscription(2, 1, 77));
        setup->AddOrUpdate(Subscription(3, 1, 78));
        BuildCars();
    }
    static std::shared_ptr<RaceSubscriptionEntity> Subscription(std::uint32_t id, std::int32_t car,
                                                                std::uint32_t team)
    {
        auto row = std::make_shared<RaceSubscriptionEntity>();
        row->id = id;
        row->car = car;
        // Team 0 stands for a participant without a team. The pointer is cleared and the function
        // returns, as the lines below write through it.
        if (team == 0)
        {
            row->team = nullptr;
            return row;
        }
        row->team->id = team;
        row->team->LogoIndex = 3;
        row->team->BackgroundColorIndex = 2;
        // Makes the colour index depend on the team, 77 - 72 = 5 and 78 - 72 = 6, so the logo's
        // colour reveals which row was picked.
        row->team->ForegroundColorIndex = static_cast<std::int32_t>(team) - 72;
        return row;
    }
};

TEST_F(CarStatsTeamTest, EachPanelShowsTheTeamOfTheFirstParticipantOfItsSideThatHasOne)
{
    const CarStatsView& rival = RivalPanel();
    // Index 5 points to team 77: the row without a team is passed over, and the later team 78 does
    // not replace the first one found.
    EXPECT_EQ(rival.Parts().TeamLogo->Background()->GetColor(), ColorConstants::TeamLogoBG);
    EXPECT_EQ(rival.Parts().TeamLogo->IconL2()->GetColor(), ColorConstants::GetTeamLogoColorForIndex(5))
        << "the first row with a team, 77";
    // No row names car 0, so the player's logo must not take on the team background because the
    // rival's side has one.
    EXPECT_NE(PlayerPanel().Parts().TeamLogo->Background()->GetColor(), ColorConstants::TeamLogoBG)
        << "the player's side has no team";
}

}  // namespace
}  // namespace vexa::game::race::testing
