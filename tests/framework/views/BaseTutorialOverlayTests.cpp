/*
 * Drives a tutorial overlay through its parts in a loaded scene and checks the layout of the
 * bubble, the analytics events and the hints. TwoPartOverlay supplies two parts; the fixture
 * registers a scene that builds it, Open loads that scene and steps the engine until the overlay
 * is running, and TapOk moves on to the next part. The scene makes the overlay itself, so a test
 * passes its choices through static members, which must be set before Open and are put back by the
 * fixture's destructor.
 */
#include "framework/localisation/Translator.h"
#include "framework/views/BaseTutorialOverlay.h"
#include "framework/views/TutorialOverlayScene.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using vexa::platform::GameObject;
using Alignment = BaseTutorialOverlay::MessageAlignment;
using Hint = BaseTutorialOverlay::HintAnimations;

// Part 0 with OK, part 1 without, then it waits.
class TwoPartOverlay final : public BaseTutorialOverlay
{
public:
    using BaseTutorialOverlay::BaseTutorialOverlay;
    // Static because the scene builder creates the overlay, which leaves a test no instance to
    // configure before Start runs.
    static inline std::shared_ptr<vexa::platform::IAnalytics> Analytics;
    static inline Alignment FirstAlignment = Alignment::MiddleCenter;

protected:
    void Start() override
    {
        // Set ahead of the base class's Start, so that the event of part 0 already has somewhere
        // to go.
        SetAnalytics(Analytics);
        BaseTutorialOverlay::Start();
    }
    std::string_view OverlayName() const override { return "TwoPartOverlay"; }
    void ChooseNextPart(int partIndex) override
    {
        // The last argument decides whether the part has an OK button. An index above 1 shows no
        // new text.
        if (partIndex == 0) ShowText("first", FirstAlignment, true);
        if (partIndex == 1) ShowText("second", Alignment::Top, false);
    }
};

class BaseTutorialOverlayTest : public ::testing::Test
{
protected:
    BaseTutorialOverlayTest()
    {
        TwoPartOverlay::Analytics = analytics;
        // The builder runs when the scene is loaded and not here, so a test can still change
        // FirstAlignment, even between two loads.
        engine.Scenes().RegisterScene(1, "Step", [](vexa::platform::Scene& scene) {
            TutorialOverlayScene::Build<TwoPartOverlay>(scene, "Step", 500);
        });
    }
    ~BaseTutorialOverlayTest() override
    {
        // This body runs before the members are destroyed, so the scene is unloaded while its
        // engine still exists. Tweens and the two static members are shared by the whole process
        // and would otherwise carry over into the next test.
        engine.Scenes().UnloadAllNow();
        vexa::platform::Tweens::CancelAll();
        TwoPartOverlay::Analytics.reset();
        TwoPartOverlay::FirstAlignment = Alignment::MiddleCenter;
    }

    TwoPartOverlay& Open()
    {
        engine.Scenes().LoadScene(1);
        // These frames let the load finish and the overlay show part 0 before the caller looks at
        // it. The returned reference holds only until the scene is unloaded.
        engine.StepFrames(2);
        GameObject* root = GameObject::Find("Step");
        EXPECT_NE(root, nullptr);
        return *root->GetComponent<TwoPartOverlay>();
    }
    // Taps OK and lets the bubble shrink.
    void TapOk(TwoPartOverlay& overlay)
    {
        overlay.OkButton()->OnClick.Invoke();
        // Long enough for the shrink to end, after which the next part is on show.
        engine.AdvanceSeconds(0.2f);
    }
    std::vector<std::string> Events() const
    {
        std::vector<std::string> names;
        for (const auto& event : analytics->Events()) names.push_back(event.Name);
        return names;
    }
    static vexa::platform::RectTransform& Bubble(TwoPartOverlay& overlay)
    {
        return *overlay.Parts().ContMessage;
    }

    vexa::platform::Engine engine;
    // Its initialiser runs before the constructor body, which already hands it to TwoPartOverlay.
    std::shared_ptr<vexa::platform::AnalyticsStandIn> analytics =
        std::make_shared<vexa::platform::AnalyticsStandIn>();
};

TEST_F(BaseTutorialOverlayTest, PlacesTheBubbleByItsAlignment)
{
    struct Case
    {
        Alignment Value;
        vexa::platform::Vector2 Anchor;
        vexa::platform::Vector2 Pivot;
        vexa::platform::Vector2 Position;
    };
    // The builder's pivot is the centre; only LeftCenter and RightCenter move it.
    const std::vector<Case> cases{
        {Alignment::Top, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -290.0f}},
        {Alignment::NearlyTop, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -600.0f}},
        {Alignment::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}},
        {Alignment::MiddleTopCenter, {0.5f, 0.75f}, {0.5f, 0.5f}, {0.0f, 0.0f}},
        {Alignment::LeftCenter, {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 0.0f}},
        {Alignment::RightCenter, {1.0f, 0.5f}, {1.0f, 0.0f}, {-90.0f, 100.0f}},
        {Alignment::Bottom, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 290.0f}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(static_cast<int>(item.Value));
        // Has to come before Open, since part 0 is laid out while the scene starts.
        TwoPartOverlay::FirstAlignment = item.Value;
        vexa::platform::RectTransform& bubble = Bubble(Open());
        // Both anchors are the same point, so the bubble keeps its own size and does not stretch
        // with its parent.
        EXPECT_EQ(bubble.AnchorMin(), item.Anchor);
        EXPECT_EQ(bubble.AnchorMax(), item.Anchor);
        EXPECT_EQ(bubble.Pivot(), item.Pivot);
        EXPECT_EQ(bubble.AnchoredPosition(), item.Position);
        // Comes after the last check because bubble refers into the scene. It also makes sure that
        // the next Open finds its own root and not this one.
        engine.Scenes().UnloadAllNow();
    }
}

TEST_F(BaseTutorialOverlayTest, APartWithoutOkIsShorterAndKeepsTheRightPivotOfAnEarlierPart)
{
    TwoPartOverlay::FirstAlignment = Alignment::RightCenter;
    TwoPartOverlay& overlay = Open();
    const auto& parts = overlay.Parts();
    const float textHeight = parts.TxtMessage->PreferredHeight();
    // The OK button adds 126 to the height, and the lower edge of the text rises by the same
    // amount: 162 is 126 plus the 36 of a part without OK.
    EXPECT_FLOAT_EQ(Bubble(overlay).Height(), 126.0f + textHeight + 72.0f);
    EXPECT_FLOAT_EQ(
        parts.TxtMessage->GetGameObject().GetComponent<vexa::platform::RectTransform>()->OffsetMin().y,
        162.0f);
    EXPECT_TRUE(parts.BtnOk->GetGameObject().ActiveSelf());

    TapOk(overlay);
    // The preferred height is read again because the text has changed from "first" to "second".
    EXPECT_FLOAT_EQ(Bubble(overlay).Height(), parts.TxtMessage->PreferredHeight() + 72.0f);
    EXPECT_FLOAT_EQ(
        parts.TxtMessage->GetGameObject().GetComponent<vexa::platform::RectTransform>()->OffsetMin().y,
        36.0f);
    EXPECT_FALSE(parts.BtnOk->GetGameObject().ActiveSelf());
    // Top sets no pivot: RightCenter's stays.
    EXPECT_EQ(Bubble(overlay).Pivot(), (vexa::platform::Vector2{1.0f, 0.0f}));
}

TEST_F(BaseTutorialOverlayTest, LogsEachPartOnceAndASecondTapDuringTheShrinkCountsForNothing)
{
    TwoPartOverlay& overlay = Open();
    EXPECT_EQ(Events(), (std::vector<std::string>{"TwoPartOverlay_0"}));
    EXPECT_EQ(overlay.Parts().TxtOk->GetText(), Translator::GetTranslation().label_got_it);

    // No time passes between the two taps, so the second falls into the shrink that the first one
    // started. If it counted, the overlay would move past part 1.
    overlay.OkButton()->OnClick.Invoke();
    overlay.OkButton()->OnClick.Invoke();
    engine.AdvanceSeconds(0.2f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"TwoPartOverlay_0", "TwoPartOverlay_1"}));
    EXPECT_EQ(overlay.PartIndex(), 1);
}

TEST_F(BaseTutorialOverlayTest, HintsShowOneAtATimeAndNoneOncePastTheLast)
{
    TwoPartOverlay& overlay = Open();
    GameObject& hints = *overlay.Parts().Hints;
    ASSERT_EQ(hints.ChildCount(), static_cast<std::size_t>(TutorialOverlayScene::HintCount));
    // Reads the active flags afresh on each call, in child order, so one comparison covers the
    // hint that shows and those that must not.
    const auto shown = [&hints] {
        std::vector<bool> active;
        for (const GameObject* hint : hints.Children()) active.push_back(hint->ActiveSelf());
        return active;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    // One row per call: the first hint, the second, then none. The fourth call changes nothing on
    // screen, yet HintIndex goes on counting and reaches 3.
    const std::vector<std::vector<bool>> afterEach{
        {true, false}, {false, true}, {false, false}, {false, false}};
    for (std::size_t call = 0; call < afterEach.size(); ++call)
    {
        SCOPED_TRACE(call);
        overlay.ShowNextHint(Hint::MoveY);
        EXPECT_EQ(overlay.HintIndex(), static_cast<int>(call));
        EXPECT_EQ(shown(), afterEach[call]);
    }
}

}  // namespace
}  // namespace vexa::game
