/*
 * Checks the lines that mark boost sections on the track: a preview while the player holds a
 * boost, and a coloured active line while cars run one. The fixture loads the race hud, builds two
 * runs of sections, and gives tests helpers that fill the power-up slots or send segment messages
 * through the race's signals. Results are read back from the view, and time is advanced where the
 * lines fade. A run is addressed by its first section.
 */
#include "race/view/RaceHudFixture.h"

#include "framework/views/ColorConstants.h"
#include "platform/core/GameObject.h"
#include "race/logic/IRaceModel.h"
#include "race/view/SectionHighlighterView.h"

#include <memory>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using vexa::platform::Color;
using view::SectionHighlighterView;

class SectionHighlighterTest : public RaceHudFixture
{
protected:
    // First sections of the two runs, which serve as their keys in every lookup below.
    static constexpr std::int32_t First = 10;
    static constexpr std::int32_t Second = 25;

    void SetUp() override
    {
        RaceHudFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadHud());
        // Two runs: sections 10 to 12 and 25.
        std::vector<SectionHighlighterView::SectionRun> runs(2);
        // The three pieces join end to end along x: 0 to 10, 10 to 20 and 20 to 30.
        for (std::int32_t section = 0; section < 3; ++section)
            runs[0].push_back({First, {10.0f * section, 0.0f, 0.0f}, {10.0f * section + 10.0f, 0.0f, 0.0f}});
        runs[1].push_back({Second, {0.0f, 50.0f, 0.0f}, {10.0f, 50.0f, 0.0f}});
        View().CreateHighlighters(runs);
        boost->power_up_id = 40;
        boost->bit_field = 10;
        mirror->power_up_id = 27;
    }
    SectionHighlighterView& View() { return Hud<SectionHighlighterView>(); }
    // Replaces everything held; list position becomes slot number. The message names slot 0 and no
    // power-up whatever is held, so what the player holds stands only in the model's map, which
    // must be filled before the dispatch.
    void Slots(std::vector<std::shared_ptr<PowerUpEntity>> held)
    {
        auto& slots = Race().Get<logic::IRaceModel>()->PowerUpSlots();
        slots.clear();
        for (std::size_t slot = 0; slot < held.size(); ++slot)
            slots[static_cast<std::int32_t>(slot)] = held[slot];
        Signal<logic::PowerUpSlotChangedSignal>()->Dispatch(0, nullptr, logic::PowerUpSlotStatsVo{});
        engine.AdvanceSeconds(0.3);
    }
    // Without a power-up of its own the message is about the boost.
    void Boost(std::int32_t carId, std::int32_t idx, bool active,
               std::shared_ptr<PowerUpEntity> powerUp = nullptr)
    {
        logic::PowerUpSegmentInfoStatsVo message;
        message.car_id = carId;
        message.idx = idx;
        message.active = active;
        Signal<logic::PowerUpSegmentInfoChangedSignal>()->Dispatch(powerUp ? powerUp : boost, message);
    }
    bool Previewed() { return View().IsPreviewing() && View().Parts().GoSectors->ActiveSelf(); }
    bool Lit(std::int32_t id) { return View().ActiveLine(id)->GetGameObject().ActiveSelf(); }
    bool PreviewLineShown(std::int32_t id) { return View().PreviewLine(id)->GetGameObject().ActiveSelf(); }
    // Reads the first colour key, which is enough as long as the line has one colour along its
    // length.
    Color ColorOf(std::int32_t id)
    {
        return View().ActiveLine(id)->ColorGradient().ColorKeys().front().KeyColor;
    }

    std::shared_ptr<PowerUpEntity> boost = std::make_shared<PowerUpEntity>();
    std::shared_ptr<PowerUpEntity> mirror = std::make_shared<PowerUpEntity>();
};

TEST_F(SectionHighlighterTest, EachRunHasAPreviewAndAnActiveLineSharingOneMaterialPerLayer)
{
    const auto* preview = View().PreviewLine(First);
    ASSERT_NE(preview, nullptr);
    // Three sections with a start and an end point each make 6 positions; shared corners are not
    // merged.
    EXPECT_EQ(preview->PositionCount(), 6u) << "two points a section";
    EXPECT_FALSE(Lit(First));
    EXPECT_EQ(View().PreviewLine(Second)->GetSharedMaterial(), View().SharedHighlightMaterial());
    EXPECT_EQ(View().ActiveLine(Second)->GetSharedMaterial(), View().SharedActiveMaterial());
    EXPECT_NE(View().SharedHighlightMaterial(), View().SharedActiveMaterial());
}

// Using the boost ends the preview although the slot still holds it; with a mirror held as well
// the preview stays. Once the boost's slot empties, the mirror alone shows no preview.
TEST_F(SectionHighlighterTest, ThePreviewShowsWhileTheBoostIsHeldAndAMirrorKeepsIt)
{
    struct Case
    {
        const char* name;
        bool withMirror;
        bool previewAfterUse;
    };
    for (const Case& c : std::vector<Case>{{"boost alone", false, false}, {"boost and mirror", true, true}})
    {
        SCOPED_TRACE(c.name);
        Slots(c.withMirror ? std::vector{boost, mirror} : std::vector{boost});
        EXPECT_TRUE(Previewed());
        Boost(playerCarId, First, true);
        engine.AdvanceSeconds(0.3);
        EXPECT_TRUE(Lit(First));
        EXPECT_EQ(ColorOf(First), ColorConstants::PaintBlue);
        EXPECT_EQ(Previewed(), c.previewAfterUse);
        // The slot empties: the mirror's preview goes with it.
        Slots(c.withMirror ? std::vector{mirror} : std::vector<std::shared_ptr<PowerUpEntity>>{});
        EXPECT_FALSE(Previewed());
        Boost(playerCarId, First, false);
        // Longer than the 1 s fade, so the next case starts with the line dark.
        engine.AdvanceSeconds(1.1);
    }
}

// Each car has a bit in the flags: car 0 is 1 and blue, car 1 is 2 and yellow. With both running
// the flags are 3 and the colour is the even mix; when car 1 stops, 3 becomes 1 and the line turns
// blue.
TEST_F(SectionHighlighterTest, TheLineTakesTheColoursOfTheBoostsRunningInIt)
{
    Slots({boost});
    struct Step
    {
        std::int32_t carId;
        bool active;
        int flags;
        bool lit;
        Color color;
        bool previewLine;
    };
    const Color mixed = Color::Lerp(ColorConstants::PaintBlue, ColorConstants::PaintYellow, 0.5f);
    // The second step ends a boost that car 0 never began, and nothing changes. The third leaves
    // no boost, yet the line stays lit in its last colour while it fades and the preview returns;
    // the fourth lights it again in mid-fade. After car 0 has run a boost itself, the last step
    // does not bring the preview back.
    for (const Step& step : std::vector<Step>{
             {1, true, 2, true, ColorConstants::PaintYellow, false},
             {0, false, 2, true, ColorConstants::PaintYellow, false},
             {1, false, 0, true, ColorConstants::PaintYellow, true},
             {1, true, 2, true, ColorConstants::PaintYellow, false},
             {0, true, 3, true, mixed, false},
             {1, false, 1, true, ColorConstants::PaintBlue, false},
             {0, false, 0, true, ColorConstants::PaintBlue, false},
         })
    {
        SCOPED_TRACE(::testing::Message() << "car " << step.carId << (step.active ? " on" : " off"));
        Boost(step.carId, First, step.active);
        EXPECT_EQ(View().FlagsOf(First), step.flags);
        EXPECT_EQ(Lit(First), step.lit);
        EXPECT_EQ(ColorOf(First), step.color);
        EXPECT_EQ(PreviewLineShown(First), step.previewLine);
        // Lets a fade get under way, but not finish, before the next step.
        if (step.flags == 0) engine.AdvanceSeconds(0.1);
    }
    // With no boost left the line fades out over 1 s.
    const float alpha = View().ActiveLine(First)->ColorGradient().AlphaKeys()[1].Alpha;
    EXPECT_LT(alpha, 0.9f);
    EXPECT_GT(alpha, 0.0f);
    // Together with the 0.1 s of the last step this exceeds the fade time.
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(Lit(First));
}

// Section 11 lies inside the first run but does not start it, section 40 belongs to no run, and
// power-up 4 is no boost even at the right section. All three must leave the flags at 0.
TEST_F(SectionHighlighterTest, MessagesThatAreNotTheRunsStartOrNotABoostChangeNothing)
{
    auto other = std::make_shared<PowerUpEntity>();
    other->power_up_id = 4;
    for (const auto& [idx, powerUp] : std::vector<std::pair<std::int32_t, std::shared_ptr<PowerUpEntity>>>{
             {11, boost}, {40, boost}, {First, other}})
    {
        SCOPED_TRACE(idx);
        Boost(1, idx, true, powerUp);
        EXPECT_EQ(View().FlagsOf(First), 0);
        EXPECT_FALSE(Lit(First));
        EXPECT_FALSE(Lit(Second));
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
