// The opening overlay: the box drops and opens, the tiles fly to their places, a tap hurries the clock and,
// once it is over, closes the overlay; and the reward tile itself.

#include "home/progression/ProgressionTestContext.h"

#include "app/modals/OverlayManager.h"
#include "framework/widgets/ToolboxRewardItem.h"
#include "home/progression/ProgressionScenes.h"
#include "home/progression/ToolboxRewardsOverlay.h"
#include "home/progression/ToolboxRewardsOverlayMediator.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"
#include "platform/render/Animation.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using progression::ToolboxRewardsOverlay;
using vexa::platform::Vector2;

// Checks the opening overlay from its layout to its removal, and then a single reward tile. The
// layout is tested as a pure function; the overlay tests show the overlay through the overlay
// manager and hand it contents through the signal that normally follows the server's answer, so no
// request is involved. Time is then advanced to see the box drop and open, the tiles appear and
// the overlay become done, after which a click closes it where before it only hurried the clock.
// The time scale, the animation blocks and the sound lie outside the overlay, so they must be
// restored whichever way it goes.
TEST(ToolboxRewardsLayoutTest, RewardsGoToTheirPlacesAndBeyondSixShareTheOnePlaceLeft)
{
    // Up to three tiles form one centred row, 300 apart. From four on, three stay in the upper row
    // at 184 and the rest are centred in the lower one at -184, so five leave two below at -150
    // and 150. Seven and eight have no layout of their own and are put in the centre.
    const std::vector<std::pair<int, std::vector<Vector2>>> cases{
        {0, {}},
        {1, {{0, 0}}},
        {2, {{-150, 0}, {150, 0}}},
        {3, {{-300, 0}, {0, 0}, {300, 0}}},
        {4, {{-300, 184}, {0, 184}, {300, 184}, {0, -184}}},
        {5, {{-300, 184}, {0, 184}, {300, 184}, {-150, -184}, {150, -184}}},
        {6, {{-300, 184}, {0, 184}, {300, 184}, {-300, -184}, {0, -184}, {300, -184}}},
        {7, std::vector<Vector2>(7, Vector2{0, 0})},
        {8, std::vector<Vector2>(8, Vector2{0, 0})},
    };
    for (const auto& [count, positions] : cases)
    {
        SCOPED_TRACE(count);
        EXPECT_EQ(ToolboxRewardsOverlay::DealPositions(count), positions);
    }
}

// Hands the contents to the overlay directly, with icons already filled in, so these tests cover
// the presentation apart from the command.
class ToolboxRewardsOverlayTest : public ProgressionFixture
{
protected:
    void SetUp() override
    {
        Card(7, "epic");
        Card(8, "rare");
        Card(9, "common");
        ASSERT_NO_FATAL_FAILURE(Start());
    }

    // The overlay as the opening asks for it, waiting for its contents.
    ToolboxRewardsOverlay& ShowOverlay()
    {
        Root().Get<IOverlayManager>()->Show(Scenes::ToolboxRewardsOverlay, home->ContextViewObject(), true,
                                            {}, nullptr);
        // The scene takes a few frames to load. The pointer kept here goes stale once that overlay
        // closes, so a test that shows another must come through this method again.
        engine.StepFrames(3);
        overlay = Find<ToolboxRewardsOverlay>();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
    // Builds a result with three copies of each card. Card 7 alone is marked as new, and a
    // currency of 0 is to have no tile.
    void Present(std::vector<std::uint32_t> cards, std::int16_t hard, std::int16_t soft,
                 std::string type = "gold")
    {
        auto result = std::make_shared<ResultOpenToolboxEntity>();
        result->toolbox_type = std::move(type);
        for (std::uint32_t id : cards)
            result->cards.push_back(
                {id, 3, vexa::platform::Sprite{"card" + std::to_string(id), {100, 100}}, "", id == 7});
        result->hard = hard;
        result->soft = soft;
        Home().Get<shell::OpenToolboxRequestCompleteSignal>()->Dispatch(result);
    }
    // Indexes 0 to 5 are the card tiles, 6 is antimatter and 7 is credits. The tests rely on this
    // order.
    std::vector<ToolboxRewardItem*> Tiles() const { return overlay->Tiles(); }
    static Vector2 Place(const ToolboxRewardItem* tile)
    {
        return tile->GetGameObject().GetComponent<vexa::platform::RectTransform>()->AnchoredPosition();
    }
    // A tile stays inactive until its turn comes, so being active is the sign that it was dealt.
    static bool Dealt(const ToolboxRewardItem* tile) { return tile->GetGameObject().ActiveSelf(); }
    // Counts the starts of one effect over the whole event history, so a test that repeats a case
    // clears the events first.
    std::size_t Heard(std::string_view name) const
    {
        std::size_t count = 0;
        for (const auto& event : sound->Events())
            count +=
                event.Kind == vexa::platform::SoundEventKind::EffectStarted && event.Name == name ? 1 : 0;
        return count;
    }
    // The concrete manager is needed for QueuedCount, HasCurrent and CloseAll.
    modals::OverlayManager& Overlays()
    {
        return dynamic_cast<modals::OverlayManager&>(*Root().Get<IOverlayManager>());
    }

    ToolboxRewardsOverlay* overlay = nullptr;
};

TEST_F(ToolboxRewardsOverlayTest, TwoCardsAndCreditsGoToThreePlacesOnTheirOwnTiles)
{
    ShowOverlay();
    EXPECT_EQ(overlay->Parts().TxtTitle->GetText(), Translator::GetTranslation("label_your_reward"));
    // No gold box is registered with the assets here, so there is no drop to wait for and two
    // seconds are enough for three tiles.
    Present({7, 8}, 0, 250);
    Advance(2.0);
    ASSERT_TRUE(overlay->IsDone());
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(progression::ProgressionScenes::RewardTiles));
    EXPECT_EQ(Place(tiles[0]), (Vector2{-300, 0}));
    EXPECT_EQ(Place(tiles[1]), (Vector2{0, 0}));
    // The places follow the order of dealing and not the tile's index: tile 6 is skipped without
    // antimatter, so credits on tile 7 take the third place.
    EXPECT_EQ(Place(tiles[7]), (Vector2{300, 0}));
    EXPECT_EQ(tiles[0]->AmountText(), "x3");
    EXPECT_EQ(tiles[7]->AmountText(), "+250");
    EXPECT_FALSE(Dealt(tiles[6])) << "no antimatter, no antimatter tile";
    for (std::size_t index = 2; index < 6; ++index) EXPECT_FALSE(Dealt(tiles[index]));
    EXPECT_EQ(tiles[0]->GetGameObject().GetTransform().LocalScale(), (vexa::platform::Vector3{1, 1, 1}));
    // One sound per tile dealt: two for the cards and a different one for the credits.
    EXPECT_EQ(Heard(ToolboxRewardsOverlay::CardSound), 2u);
    EXPECT_EQ(Heard(ToolboxRewardsOverlay::CurrencySound), 1u);
}

TEST_F(ToolboxRewardsOverlayTest, EachCountOfRewardsFillsItsLayoutCardsFirstThenAntimatterThenCredits)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint32_t> cards;
        std::int16_t hard;
        std::int16_t soft;
        // Tile index and place, in dealing order.
        std::vector<std::pair<std::size_t, Vector2>> dealt;
    };
    const std::vector<Case> cases{
        {"three cards, antimatter and credits",
         {7, 8, 9},
         5,
         100,
         {{0, {-300, 184}}, {1, {0, 184}}, {2, {300, 184}}, {6, {-150, -184}}, {7, {150, -184}}}},
        {"a single card", {9}, 0, 0, {{0, {0, 0}}}},
        {"antimatter only", {}, 12, 0, {{6, {0, 0}}}},
        {"six cards of eight tiles and credits",
         {7, 8, 9, 7, 8, 9, 7, 8},
         0,
         40,
         {{0, {0, 0}}, {1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}, {4, {0, 0}}, {5, {0, 0}}, {7, {0, 0}}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ShowOverlay();
        LogLines log;
        Present(c.cards, c.hard, c.soft);
        Advance(4.0);
        ASSERT_TRUE(overlay->IsDone());
        const auto tiles = Tiles();
        std::size_t dealt = 0;
        for (const ToolboxRewardItem* tile : tiles) dealt += Dealt(tile) ? 1 : 0;
        // The number of active tiles is checked as well as the listed ones, so a tile too many
        // fails even though no entry names it.
        EXPECT_EQ(dealt, c.dealt.size());
        for (const auto& [index, place] : c.dealt)
        {
            EXPECT_TRUE(Dealt(tiles[index])) << index;
            EXPECT_EQ(Place(tiles[index]), place) << index;
        }
        EXPECT_EQ(log.Count(vexa::platform::LogLevel::Warning, "are not shown"),
                  c.cards.size() > 6 ? 1u : 0u);
        // The overlay is done, so this click closes it, and the frames after it let it go before
        // the next case looks for its own.
        Click(*overlay);
        engine.StepFrames(2);
    }
}

TEST_F(ToolboxRewardsOverlayTest, TheBoxDropsThenOpensBeforeTheTilesAndATapDoublesEverythingUntilTheLastTile)
{
    // These lengths set the timeline: the drop ends at 0.5 s, the lid opens at 0.5 + 0.2 = 0.7 s,
    // and the first tile comes at 0.7 + 0.6 - 0.2 = 1.1 s.
    assets->AddToolbox("gold", {{"drop", 0.5f}, {"open", 0.6f}});
    ShowOverlay();
    Present({7}, 0, 0);
    auto* box = overlay->Parts().BoxSpot->GetComponentInChildren<vexa::platform::Animation>();
    ASSERT_NE(box, nullptr) << "the kind's box model is placed under the box spot";
    EXPECT_TRUE(box->IsPlaying("drop"));
    EXPECT_EQ(Heard(ToolboxRewardsOverlay::DropSound), 1u);
    // Stops just short of the lid's 0.7 s; the next step of 0.1 goes just past it, to 0.75 s.
    Advance(0.65);
    EXPECT_FALSE(box->IsPlaying("open"));
    Advance(0.1);
    EXPECT_TRUE(box->IsPlaying("open")) << "0.2 s after the drop the lid opens";
    EXPECT_FALSE(Dealt(Tiles()[0]));
    // The opening clip less 0.2 s, then the first tile.
    Advance(0.45);
    // The steps add up to 1.2 s, a little after the first tile's 1.1 s.
    EXPECT_TRUE(Dealt(Tiles()[0]));
    EXPECT_TRUE(Tiles()[0]->IsNewShown()) << "a card new to the player shows its badge";
    EXPECT_EQ(Heard(progression::ToolboxRewardsOverlay::OpenSound), 1u);
    Advance(1.0);
    Click(*overlay);
    engine.StepFrames(2);

    ShowOverlay();
    // Clicked before any contents arrive, so the doubled speed must still hold when the
    // presentation begins.
    Click(*overlay);
    EXPECT_EQ(vexa::platform::EngineTime::TimeScale(), 2.0f) << "a tap while it waits hurries the clock";
    Present({8, 9}, 0, 5);
    auto* secondBox = overlay->Parts().BoxSpot->GetComponentInChildren<vexa::platform::Animation>();
    ASSERT_NE(secondBox, nullptr);
    // The clip keeps its own speed. The hurry comes from the time scale alone; doubling both would
    // play the box at four times its speed.
    EXPECT_EQ(secondBox->States()[0]->Speed, 1.0f);
    Advance(2.0);
    ASSERT_TRUE(overlay->IsDone()) << "at double speed the presentation takes half its time";
    EXPECT_EQ(vexa::platform::EngineTime::TimeScale(), 1.0f) << "the last tile puts the speed back";
}

TEST_F(ToolboxRewardsOverlayTest, WithoutTheBoxsTwoClipsTheTilesAreDealtAtOnce)
{
    // Silver has no box registered at all, and crystal has a drop but no opening clip. Both skip
    // the box, so one frame after the contents arrive the first tile is there.
    for (const char* type : {"silver", "crystal"})
    {
        SCOPED_TRACE(type);
        if (std::string(type) == "crystal") assets->AddToolbox(type, {{"drop", 0.5f}});
        ShowOverlay();
        Present({7}, 0, 0, type);
        engine.StepFrames(1);
        EXPECT_TRUE(Dealt(Tiles()[0]));
        Advance(1.0);
        Click(*overlay);
        engine.StepFrames(2);
    }
}

TEST_F(ToolboxRewardsOverlayTest, AResultArrivingWhileContentsArePresentedIsIgnored)
{
    ShowOverlay();
    Present({7}, 0, 0);
    LogLines log;
    // Shown by mistake, this result would also fill tile 1 with its second card and tile 7 with
    // its credits, which is why those two are checked below.
    Present({8, 9}, 4, 4);
    Advance(2.0);
    EXPECT_EQ(log.Count(vexa::platform::LogLevel::Warning, "a second result is ignored"), 1u);
    EXPECT_TRUE(Dealt(Tiles()[0]));
    EXPECT_FALSE(Dealt(Tiles()[1]));
    EXPECT_FALSE(Dealt(Tiles()[7]));
}

TEST_F(ToolboxRewardsOverlayTest, TheCloseActsOnceReleasingOnlyItsOwnBlock)
{
    ShowOverlay();
    // The blocks are counted, so the number tells whose holds remain: one per overlay that is up.
    EXPECT_EQ(animations->AllBlocks, 1) << "the reward animations wait while the overlay is up";
    EXPECT_TRUE(sound->MusicMuted());
    Present({7}, 0, 0);
    Advance(1.0);
    ASSERT_TRUE(overlay->IsDone());
    // Another overlay waits behind this one.
    Root().Get<IOverlayManager>()->Show(Scenes::ToolboxRewardsOverlay, home->ContextViewObject(), true, {},
                                        nullptr);
    ASSERT_EQ(Overlays().QueuedCount(), 1u);
    // Both clicks fall in the same frame, while the first overlay still exists and can receive
    // them.
    Click(*overlay);
    Click(*overlay);
    EXPECT_TRUE(Overlays().HasCurrent()) << "the second tap leaves the next overlay alone";
    engine.StepFrames(3);
    ASSERT_EQ(All<ToolboxRewardsOverlay>().size(), 1u);
    EXPECT_NE(Find<ToolboxRewardsOverlay>(), overlay);
    // Zero would mean that the first overlay released more than its own block, and two that it
    // never released it.
    EXPECT_EQ(animations->AllBlocks, 1) << "only the next overlay's own block is held";
}

TEST_F(ToolboxRewardsOverlayTest, ARemovedOverlayLeavesNeitherItsBlockNorTheDoubledSpeedNorItsBackgroundLoop)
{
    struct Case
    {
        const char* name;
        double before;
        bool loopHeard;
    };
    // A box that takes its time: the overlay goes in the middle of its presentation.
    assets->AddToolbox("gold", {{"drop", 4.0f}, {"open", 4.0f}});
    for (const Case& c :
         std::vector<Case>{{"before the loop starts", 0.5, false}, {"with the loop", 3.0, true}})
    {
        SCOPED_TRACE(c.name);
        sound->ClearEvents();
        ShowOverlay();
        Present({7}, 0, 0);
        Advance(c.before);
        // The tap doubles the clock, so the removal has a changed speed to put back as well as its
        // block and the muted music.
        Click(*overlay);
        ASSERT_FALSE(overlay->IsDone());
        // A context switch takes the overlay away without its close.
        Overlays().CloseAll();
        engine.StepFrames(2);
        EXPECT_EQ(Find<ToolboxRewardsOverlay>(), nullptr);
        EXPECT_EQ(vexa::platform::EngineTime::TimeScale(), 1.0f);
        EXPECT_EQ(animations->AllBlocks, 0);
        EXPECT_FALSE(sound->MusicMuted());
        // Gives a background loop that was still waiting to start the time to do so. In the first
        // case it must stay silent; in the second it was heard once before the removal and must
        // not start again.
        Advance(3.0);
        EXPECT_EQ(Heard(progression::ToolboxRewardsOverlayMediator::BackgroundLoop), c.loopHeard ? 1u : 0u);
        // The event count above proves that the loop started; this proves that it was also
        // stopped.
        EXPECT_EQ(sound->PlayingEffectCount(), 0u) << "nothing of the overlay plays on";
    }
}

TEST(ToolboxRewardItemTest, TheAmountShowsOnlyWhenThereIsOneAndANewCardsBadgePopsIn)
{
    // The tile is tested with an engine and a sound manager of its own, without the home fixture.
    vexa::platform::Engine engine;
    vexa::platform::SoundManager sound(engine);
    sound.RegisterClip(std::string(ToolboxRewardItem::NewSound), ToolboxRewardItem::NewSoundSeconds);
    engine.Scenes().RegisterScene(0, "Tiles", [](vexa::platform::Scene& scene) {
        auto& root = *vexa::platform::GameObject::CreateInScene("Tiles", scene);
        root.AddComponent<vexa::platform::RectTransform>();
        // The tile is switched on here because no overlay deals it in this scene.
        progression::ProgressionScenes::BuildRewardTile(root, "Tile").GetGameObject().SetActive(true);
    });
    engine.Scenes().LoadScene(0);
    engine.StepFrames(1);
    auto* tile = engine.FindObjectOfType<ToolboxRewardItem>();
    ASSERT_NE(tile, nullptr);
    const vexa::platform::Sprite icon{"ic_missile_c_l", {120, 80}};
    tile->SetData("", icon);
    // An empty amount hides the text, while the icon is set and takes the sprite's own size.
    EXPECT_FALSE(tile->IsAmountShown());
    EXPECT_EQ(tile->Parts().ImgIcon->GetSprite(), icon);
    EXPECT_EQ(tile->Parts().ImgIcon->GetRectTransform()->SizeDelta(), (Vector2{120, 80}))
        << "at its native size";
    tile->SetData("x3", icon, true);
    EXPECT_TRUE(tile->IsAmountShown());
    EXPECT_TRUE(tile->IsNewShown());
    auto& badge = tile->Parts().ImgNew->GetGameObject().GetTransform();
    // The badge counts as shown from the start but has a scale of 0 until its delay of 0.4 s is
    // over: still 0 at 0.3 s, full size by 1.3 s.
    EXPECT_EQ(badge.LocalScale().x, 0.0f);
    engine.AdvanceSeconds(0.3);
    EXPECT_EQ(badge.LocalScale().x, 0.0f) << "the badge waits 0.4 s";
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(badge.LocalScale().x, 1.0f);
    ASSERT_FALSE(sound.Events().empty());
    EXPECT_EQ(sound.Events().front().Name, ToolboxRewardItem::NewSound);
    // The same tile is filled again, this time without an icon or the new mark, so the badge of
    // the previous reward has to go.
    tile->SetData("+5", std::nullopt, false);
    EXPECT_FALSE(tile->IsNewShown());
    // Locals are destroyed in reverse order, the sound manager before the engine. Unloading first
    // lets the tile go while both still exist.
    engine.Scenes().UnloadAllNow();
}

}  // namespace
}  // namespace vexa::game::home::testing
