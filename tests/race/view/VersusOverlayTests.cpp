/*
 * Checks the overlay that shows both drivers and their cars before a race, and the switch to the
 * race scene that follows. The fixture fills the account, game data and setup stores with a
 * complete race and records each context switch with its time. Tests change or remove rows, open
 * the overlay, and look at its parts, the built cars and the recorded switches. The data given on
 * opening decides the course: true shows the cars in place and switches at once, false drives them
 * in first. The rows have to be in place before the overlay is opened.
 */
#include "race/view/RaceOverlayFixture.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/TeamRows.h"
#include "framework/assets/RacerPrefab.h"
#include "framework/views/ColorConstants.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "race/view/MatchmakingVisualCarStatView.h"
#include "race/view/VersusOverlay.h"
#include "race/view/VersusOverlayMediator.h"

#include <gmock/gmock.h>

namespace vexa::game::race::testing
{
namespace
{
using vexa::platform::Color;
using view::MatchmakingVisualCarStatView;
using view::VersusOverlay;

constexpr std::uint32_t PlayerId = RaceCarRows::PlayerUserId;
constexpr std::uint32_t OpponentId = RaceCarRows::OpponentUserId;
constexpr std::uint32_t CarCardId = 500;

// The versus overlay over a complete race setup: the account's active car (card 500, "viper"), the
// opponent's vehicle in the setup, both subscriptions, colour rows 1 and 2 and pattern row 3.
class VersusOverlayTest : public RaceOverlayFixture
{
protected:
    VersusOverlayTest()
    {
        services.Assets->Patterns["pattern_stripes"]->High =
            std::make_shared<vexa::platform::Texture2D>(4, 4);
        // Keeps the time along with the scene, so that a test can measure the delay from the
        // opening.
        connections.push_back(Main().Get<SwitchContextSignal>()->AddListener([this](std::int32_t scene) {
            switches.push_back({scene, engine.GetTimeState().time});
        }));
        FillRows();
    }

    // Every store as a complete race has it.
    void FillRows()
    {
        // The stores are emptied first, so that tables can call this again between cases: it
        // undoes both the rows a case removed and those it changed.
        services.Account->Clear();
        services.GameData->Clear();
        services.Setup->Clear();
        auto user = std::make_shared<UserEntity>();
        user->id = PlayerId;
        services.Account->AddOrUpdate(user);
        auto own = RaceCarRows::Vehicle(1, PlayerId, 1);
        own->active = true;
        // Links the vehicle to the card added below, whose car name in turn picks the chassis. If
        // any link is missing, the player has no car to show.
        own->car_collection_card_id = CarCardId;
        services.Account->AddOrUpdate(own);
        auto card = std::make_shared<CollectionCardEntity>();
        card->id = CarCardId;
        card->v_car.Edit().name = "viper";
        services.Account->AddOrUpdate(card);
        services.GameData->AddOrUpdate(
            RaceCarRows::Customization(1, "color", {"#ff0000", "#00ff00", "#0000ff", "#111111", "#222222"}));
        services.GameData->AddOrUpdate(
            RaceCarRows::Customization(2, "color", {"#333333", "#444444", "#555555", "#666666", "#777777"}));
        services.GameData->AddOrUpdate(RaceCarRows::Customization(3, "pattern", {"pattern_stripes"}));
        services.Setup->AddOrUpdate(RaceCarRows::Vehicle(2, OpponentId, 2));
        services.Setup->AddOrUpdate(Subscription(1, PlayerId, "Tester", "germany"));
        services.Setup->AddOrUpdate(Subscription(2, OpponentId, "Rival", "france"));
        Race("pvp");
    }

    // A colour that does not parse fails the test and names the text, instead of comparing against
    // a default colour unnoticed.
    static Color Html(std::string_view text)
    {
        Color color;
        EXPECT_TRUE(Color::TryParseHtmlString(text, color)) << text;
        return color;
    }

    static std::shared_ptr<RaceSubscriptionEntity> Subscription(std::uint32_t id, std::uint32_t userId,
                                                                std::string name, std::string location)
    {
        auto subscription = std::make_shared<RaceSubscriptionEntity>();
        subscription->id = id;
        subscription->user->id = userId;
        subscription->user->name = std::move(name);
        subscription->user->location = std::move(location);
        // No team by default; the test of the team logos adds one to the opponent.
        subscription->team = nullptr;
        return subscription;
    }
    void Race(std::string type)
    {
        auto race = std::make_shared<RaceEntity>();
        // The id stays the same, so a later call replaces the race already in the store instead of
        // adding a second one.
        race->id = 77;
        race->type = std::move(type);
        services.Setup->AddOrUpdate(race);
    }
    // The default false opens the overlay as for a new race, with the drive-in.
    VersusOverlay* OpenVersus(std::any data = false)
    {
        return Open<VersusOverlay>(Scenes::VersusOverlay, data);
    }
    static std::string Text(const vexa::platform::Text* text) { return text->GetText(); }

    struct Switch
    {
        std::int32_t Scene;
        double At;
    };
    std::vector<Switch> switches;
};

// The type is compared exactly: other capitals or a trailing blank must not count as "pvp".
TEST_F(VersusOverlayTest, OnlyARankedRaceVibratesTheDevice)
{
    for (const auto& [type, vibrations] : std::vector<std::pair<std::string, int>>{
             {"pvp", 1}, {"pvp_friendly", 0}, {"pve_training", 0}, {"PVP", 0}, {"pvp ", 0}})
    {
        SCOPED_TRACE(type);
        services.Device->VibrationCount = 0;
        Race(type);
        ASSERT_NE(OpenVersus(), nullptr);
        EXPECT_EQ(services.Device->VibrationCount, vibrations);
        Close(Scenes::VersusOverlay);
    }
}

// Follows the time line from the opening: cars on their way, cars in place, then the switch. Until
// the switch both cameras are needed for the cars; after it they must be off.
TEST_F(VersusOverlayTest, ANewRaceDrivesTheCarsInAndSwitchesToTheRaceFourSecondsLater)
{
    VersusOverlay* overlay = OpenVersus(false);
    ASSERT_NE(overlay, nullptr);
    const double opened = engine.GetTimeState().time;
    const auto& parts = overlay->Parts();
    // The car must not be in its place yet, or the drive-in would have nothing to show.
    EXPECT_NE(parts.PlayerCarHolder->GetTransform().LocalPosition(), VersusOverlay::PlayerPlace);
    EXPECT_TRUE(parts.ImgVersusStripes->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.ParticleHolder->ActiveSelf());

    engine.AdvanceSeconds(VersusOverlay::DriveInSeconds + 0.1);
    const auto near = [](vexa::platform::Vector3 a, vexa::platform::Vector3 b) {
        return vexa::platform::Vector3::Distance(a, b) < 1e-3f;
    };
    EXPECT_TRUE(near(parts.PlayerCarHolder->GetTransform().LocalPosition(), VersusOverlay::PlayerPlace));
    EXPECT_TRUE(near(parts.OpponentCarHolder->GetTransform().LocalPosition(), VersusOverlay::OpponentPlace));
    const auto facing =
        parts.LookAt->GetTransform().Position() - parts.PlayerCarHolder->GetTransform().Position();
    // The dot product of two unit vectors is 1 when they point the same way, so 0.999 allows a
    // deviation of about 2.6 degrees.
    EXPECT_GT(
        vexa::platform::Vector3::Dot(parts.PlayerCarHolder->GetTransform().Forward(), facing.Normalized()),
        0.999f)
        << "each car faces the look-at point";
    EXPECT_TRUE(switches.empty());
    EXPECT_TRUE(parts.PlayerCam->Enabled());

    // This goes beyond the delay, so exactly one switch must have been made. Its recorded time,
    // not the time of this check, is compared with the delay.
    engine.AdvanceSeconds(4.0);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].Scene, Scenes::Race);
    EXPECT_NEAR(switches[0].At - opened, view::VersusOverlayMediator::SwitchDelaySeconds, 0.1);
    EXPECT_FALSE(parts.PlayerCam->Enabled());
    EXPECT_FALSE(parts.OpponentCam->Enabled());
}

TEST_F(VersusOverlayTest, ARejoinedRaceShowsTheCarsInPlaceAndSwitchesAtOnce)
{
    VersusOverlay* overlay = OpenVersus(true);
    ASSERT_NE(overlay, nullptr);
    const auto& parts = overlay->Parts();
    // No time is advanced here beyond what opening takes, so the switch has to come from the
    // opening itself.
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].Scene, Scenes::Race);
    EXPECT_EQ(parts.PlayerCarHolder->GetTransform().LocalPosition(), VersusOverlay::PlayerPlace);
    EXPECT_EQ(parts.OpponentCarHolder->GetTransform().LocalPosition(), VersusOverlay::OpponentPlace);
    EXPECT_TRUE(parts.ImgVersus->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.ImgVersusStripes->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.ParticleHolder->ActiveSelf());
    // Long enough for the delayed switch of a new race, which must not be armed here as well.
    engine.AdvanceSeconds(5.0);
    EXPECT_EQ(switches.size(), 1u) << "no second switch follows";
}

// A string is not converted, even if it reads "true". The overlay treats it like a new race: no
// switch on opening, one within 4.5 s.
TEST_F(VersusOverlayTest, DataThatIsNotABoolDrivesInAndStillSwitches)
{
    ASSERT_NE(OpenVersus(std::string("true")), nullptr);
    EXPECT_TRUE(switches.empty());
    engine.AdvanceSeconds(4.5);
    EXPECT_EQ(switches.size(), 1u);
}

// Closing at 2 s has to drop the pending switch. The further 4 s bring the total to 6 s, well past
// the moment when it would have come.
TEST_F(VersusOverlayTest, AnOverlayTakenAwayBeforeTheSwitchEntersNoRace)
{
    ASSERT_NE(OpenVersus(false), nullptr);
    engine.AdvanceSeconds(2.0);
    Close(Scenes::VersusOverlay);
    engine.AdvanceSeconds(4.0);
    EXPECT_TRUE(switches.empty());
}

TEST_F(VersusOverlayTest, BothCarsArePaintedFromTheirColourRowsAndPattern)
{
    VersusOverlay* overlay = OpenVersus();
    ASSERT_NE(overlay, nullptr);
    const auto& parts = overlay->Parts();
    // One child means that the car was built once and is under its holder.
    ASSERT_EQ(parts.PlayerCarHolder->ChildCount(), 1u);
    ASSERT_EQ(parts.OpponentCarHolder->ChildCount(), 1u);
    struct Car
    {
        std::shared_ptr<RacerAsset> Racer;
        vexa::platform::GameObject* Holder;
        Color Color1;
    };
    // Both cars share the checks but for the first colour, which is the first value of row 1 for
    // the player and of row 2 for the opponent. Chassis and pattern are the same for both.
    for (const Car& car :
         {Car{overlay->RacerPlayerAsset(), parts.PlayerCarHolder.Get(), Html("#ff0000")},
          Car{overlay->RacerOpponentAsset(), parts.OpponentCarHolder.Get(), Html("#333333")}})
    {
        ASSERT_NE(car.Racer, nullptr);
        EXPECT_EQ(car.Racer->quality(), RacerAsset::Quality::High);
        EXPECT_EQ(car.Racer->chassis(), services.Assets->Chassis["viper"]);
        EXPECT_EQ(car.Racer->material()->GetColor("_Primary_1"), car.Color1);
        EXPECT_EQ(car.Racer->material()->GetTexture("_Pattern"),
                  services.Assets->Patterns["pattern_stripes"]->High);
        auto* prefab = car.Holder->GetChild(0)->GetComponent<RacerPrefab>();
        ASSERT_NE(prefab, nullptr);
        EXPECT_TRUE(prefab->showTrail());
    }
    // This is the fifth value of colour row 1, whereas _Primary_1 takes the first.
    EXPECT_EQ(overlay->RacerPlayerAsset()->material()->GetColor("_PatternColor"), Html("#222222"))
        << "the pattern colour is colour 3's";
}

// Each case takes one row away, or spoils it, and states which pieces are left. A missing piece
// must neither report an error nor keep the race from being entered.
TEST_F(VersusOverlayTest, RowsThatAreMissingLeaveTheirPieceOutAndTheRaceStillFollows)
{
    struct Case
    {
        const char* Name;
        std::function<void(OverlayServices&)> Remove;
        bool PlayerCar;
        bool OpponentCar;
        // The paint and pattern flags are looked at only when the player has a car, since without
        // one there is no material to ask.
        bool PlayerPaint;
        bool PlayerPattern;
    };
    // Looks the row up and dereferences the result, so it may be called only while the row exists;
    // FillRows sees to that before each case.
    const auto customization = [](OverlayServices& s, std::uint32_t id) {
        s.GameData->Remove(*s.GameData->GetElementById<CustomizationEntity>(id));
    };
    // Some rows reach further than their name suggests. Without colour row 2 the player's car
    // loses even _Primary_1, though row 1 that supplies it is still there, while the pattern
    // stays. Without the user row it is the opponent's car that is missing, not the player's.
    const std::vector<Case> cases{
        {"complete", [](OverlayServices&) {}, true, true, true, true},
        {"no active vehicle",
         [](OverlayServices& s) { s.Account->GetElement<VehicleEntity>()->active = false; }, false, true,
         false, false},
        {"no car card",
         [](OverlayServices& s) { s.Account->Remove(*s.Account->GetElement<CollectionCardEntity>()); }, false,
         true, false, false},
        {"a car the assets do not hold",
         [](OverlayServices& s) {
             s.Account->GetElement<CollectionCardEntity>()->v_car.Edit().name = "../viper";
         },
         false, true, false, false},
        {"no opponent vehicle",
         [](OverlayServices& s) { s.Setup->Remove(*s.Setup->GetElementById<VehicleEntity>(2)); }, true, false,
         true, true},
        {"no colour row 2", [&](OverlayServices& s) { customization(s, 2); }, true, true, false, true},
        {"no pattern row", [&](OverlayServices& s) { customization(s, 3); }, true, true, true, false},
        {"no user row", [](OverlayServices& s) { s.Account->Remove(*s.Account->GetElement<UserEntity>()); },
         true, false, true, true},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        FillRows();
        switches.clear();
        item.Remove(services);
        // Opened as a rejoined race so that the switch can be checked at once, with no time to
        // advance.
        VersusOverlay* overlay = OpenVersus(true);
        ASSERT_NE(overlay, nullptr);
        const auto& parts = overlay->Parts();
        EXPECT_EQ(parts.PlayerCarHolder->ChildCount(), item.PlayerCar ? 1u : 0u);
        EXPECT_EQ(parts.OpponentCarHolder->ChildCount(), item.OpponentCar ? 1u : 0u);
        if (item.PlayerCar)
        {
            // Asks whether the property was set at all, which tells an unpainted car from one
            // painted in some default colour.
            EXPECT_EQ(overlay->RacerPlayerAsset()->material()->HasProperty("_Primary_1"), item.PlayerPaint);
            EXPECT_EQ(overlay->RacerPlayerAsset()->material()->HasProperty("_Pattern"), item.PlayerPattern);
        }
        EXPECT_EQ(switches.size(), 1u) << "the race is entered all the same";
        EXPECT_THAT(errors, ::testing::IsEmpty());
        Close(Scenes::VersusOverlay);
    }
}

// Gives the opponent a team and leaves the player without one, so that both branches of the logo
// show in one overlay. The region is the translation of "label_team_location_" followed by the
// location.
TEST_F(VersusOverlayTest, TheDriversShowWithTheirRegionsAndTeams)
{
    auto team = std::make_shared<TeamEntity>();
    team->id = 5;
    team->LogoIndex = 3;
    team->BackgroundColorIndex = 1;
    team->ForegroundColorIndex = 2;
    services.Setup->GetElementById<RaceSubscriptionEntity>(2)->team = team;
    VersusOverlay* overlay = OpenVersus();
    ASSERT_NE(overlay, nullptr);
    const auto& parts = overlay->Parts();
    EXPECT_EQ(Text(parts.TxtPlayerName.Get()), "Tester");
    EXPECT_EQ(Text(parts.TxtPlayerRegion.Get()), Translator::GetTranslation("label_team_location_germany"));
    EXPECT_EQ(Text(parts.TxtOpponentName.Get()), "Rival");
    EXPECT_EQ(Text(parts.TxtOpponentRegion.Get()), Translator::GetTranslation("label_team_location_france"));
    EXPECT_EQ(parts.PlayerTeamLogo->IconL1()->GetSprite(), std::nullopt)
        << "no team: the logo as the scene sets it";
    ASSERT_TRUE(parts.OpponentTeamLogo->IconL1()->GetSprite().has_value())
        << "the team's logo, its none sprite";
    // The first icon layer takes the background colour index 1, not the foreground index 2.
    EXPECT_EQ(parts.OpponentTeamLogo->IconL1()->GetColor(), ColorConstants::GetTeamLogoColorForIndex(1));
}

// With an empty location the translation key would end after its prefix and match no text. The
// region must be left empty without a lookup error for either driver.
TEST_F(VersusOverlayTest, ADriverWithoutARegionShowsAnEmptyRegionAndNoMissingKey)
{
    for (std::uint32_t id : {1u, 2u})
        services.Setup->GetElementById<RaceSubscriptionEntity>(id)->user->location.clear();
    VersusOverlay* overlay = OpenVersus();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Text(overlay->Parts().TxtPlayerRegion.Get()), "");
    EXPECT_EQ(Text(overlay->Parts().TxtOpponentRegion.Get()), "");
    EXPECT_THAT(errors, ::testing::IsEmpty());
}

// All three cases fall back to the general opponent label and the international region. The first
// one still has the location "france", so the region follows the unusable name and not the
// location stored beside it.
TEST_F(VersusOverlayTest, AnOpponentTheServerCouldNotNameShowsAsTheOpponentFromEverywhere)
{
    struct Case
    {
        const char* Name;
        std::function<void(OverlayServices&)> Change;
    };
    const std::vector<Case> cases{
        {"named <not found>",
         [](OverlayServices& s) {
             s.Setup->GetElementById<RaceSubscriptionEntity>(2)->user->name = "<not found>";
         }},
        {"no subscription",
         [](OverlayServices& s) { s.Setup->Remove(*s.Setup->GetElementById<RaceSubscriptionEntity>(2)); }},
        {"no user in the subscription",
         [](OverlayServices& s) { s.Setup->GetElementById<RaceSubscriptionEntity>(2)->user = nullptr; }},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        // Puts back a subscription that has its name and user, since the cases before have changed
        // or removed it.
        FillRows();
        item.Change(services);
        VersusOverlay* overlay = OpenVersus();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(Text(overlay->Parts().TxtOpponentName.Get()), Texts().label_opponent);
        EXPECT_EQ(Text(overlay->Parts().TxtOpponentRegion.Get()), Texts().label_team_location_international);
        Close(Scenes::VersusOverlay);
    }
}

TEST(MatchmakingVisualCarStatViewTest, TheLargerValueColoursTheBarGreenInTheRowOfTheCarThatLeads)
{
    using Bar = MatchmakingVisualCarStatView::StatBar;
    constexpr Color green = MatchmakingVisualCarStatView::Leads;
    constexpr Color red = MatchmakingVisualCarStatView::Trails;
    struct Case
    {
        float Player;
        float Opponent;
        Bar Expected;
    };
    const std::vector<Case> cases{
        {0.8f, 0.5f, {green, red, 0.8f, 0.5f}},
        {0.3f, 0.6f, {red, green, 0.6f, 0.3f}},
        {0.4f, 0.4f, {red, green, 0.4f, 0.4f}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(::testing::Message() << item.Player << " against " << item.Opponent);
        const Bar bar = MatchmakingVisualCarStatView::Compare(item.Player, item.Opponent);
        EXPECT_EQ(bar.UpperColor, item.Expected.UpperColor);
        EXPECT_EQ(bar.LowerColor, item.Expected.LowerColor);
        EXPECT_FLOAT_EQ(bar.ColorAmount, item.Expected.ColorAmount);
        EXPECT_FLOAT_EQ(bar.FillAmount, item.Expected.FillAmount) << "a tie shows no difference";
    }
}

// Covers a lead, a deficit and a tie in one opening, one for each stat. Both rows of a stat get
// the same two amounts and differ in colour alone.
TEST_F(VersusOverlayTest, TheStatBarsCompareThePlayersCarWithTheOpponents)
{
    // The player's values are set on a vehicle in the setup store, beside the opponent's, and not
    // on the active vehicle of the account that FillRows adds.
    auto player = RaceCarRows::Vehicle(3, PlayerId, 1);
    player->v_properties->health = 0.9f;
    player->v_properties->performance = 0.2f;
    player->v_properties->energy = 0.5f;
    services.Setup->AddOrUpdate(player);
    auto opponent = services.Setup->GetElementById<VehicleEntity>(2);
    opponent->v_properties->health = 0.4f;
    opponent->v_properties->performance = 0.7f;
    opponent->v_properties->energy = 0.5f;
    ASSERT_NE(OpenVersus(), nullptr);
    auto* stats = engine.FindObjectOfType<MatchmakingVisualCarStatView>();
    ASSERT_NE(stats, nullptr);
    const auto& bars = stats->Parts();
    EXPECT_EQ(bars.UpperCarColorHealth->GetColor(), MatchmakingVisualCarStatView::Leads);
    EXPECT_FLOAT_EQ(bars.LowerCarColorHealth->FillAmount(), 0.9f);
    EXPECT_FLOAT_EQ(bars.LowerCarFillHealth->FillAmount(), 0.4f);
    // Performance is 0.2 against 0.7: the player's row is marked as trailing, and its coloured bar
    // still shows the larger value, 0.7, with 0.2 as the fill.
    EXPECT_EQ(bars.UpperCarColorPerformance->GetColor(), MatchmakingVisualCarStatView::Trails);
    EXPECT_EQ(bars.LowerCarColorPerformance->GetColor(), MatchmakingVisualCarStatView::Leads);
    EXPECT_FLOAT_EQ(bars.UpperCarColorPerformance->FillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(bars.UpperCarFillPerformance->FillAmount(), 0.2f);
    // Energy is 0.5 for both cars, so bar and fill must coincide.
    EXPECT_FLOAT_EQ(bars.UpperCarColorEnergy->FillAmount(), bars.UpperCarFillEnergy->FillAmount());
}

}  // namespace
}  // namespace vexa::game::race::testing
