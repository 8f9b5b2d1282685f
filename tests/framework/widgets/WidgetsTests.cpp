/*
 * Drives small UI widgets on a test canvas, partly with queued pointer input that travels through
 * the scene and partly by calling their methods directly. The stepper tests follow an index from
 * button taps or setters to the caption and to a list of raised values. The bouncy button tests
 * follow a press through scale, tween and sound, which takes stepped frames and advanced time. The
 * image tests check that calls on a tile or logo reach the right child image, and that nothing
 * from an earlier state shines through.
 */
#include "framework/widgets/BouncyButton.h"
#include "framework/widgets/ClickableImage.h"
#include "framework/widgets/CustomizationImage.h"
#include "framework/widgets/SelectableImage.h"
#include "framework/widgets/Stepper.h"
#include "framework/views/ColorConstants.h"
#include "framework/widgets/TeamLogo.h"
#include "framework/widgets/TeamLogoSelectionImage.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

// A stepper with its two buttons and caption below it; every raised index is recorded.
class StepperTest : public UiTestScene
{
protected:
    // The stepper gets its buttons and caption while the root is inactive, so they are in place
    // when it first goes active. The listener is added last, so the recorded list holds only what
    // the tests themselves cause. The buttons cover x 0 to 60 and 240 to 300, which is why taps at
    // 30 and 270 hit their centres.
    StepperTest()
    {
        GameObject& root = AddBox("Stepper", Rect(0.0f, 0.0f, 300.0f, 60.0f), false);
        root.SetActive(false);
        decrement = &AddBox(root, "Decrement", Rect(0.0f, 0.0f, 60.0f, 60.0f)).AddComponent<Button>();
        increment = &AddBox(root, "Increment", Rect(240.0f, 0.0f, 60.0f, 60.0f)).AddComponent<Button>();
        caption = &AddBox(root, "Caption", Rect(60.0f, 0.0f, 180.0f, 60.0f), false).AddComponent<Text>();
        caption->SetText("before");
        stepper = &root.AddComponent<Stepper>();
        stepper->SetParts(decrement, increment, caption);
        root.SetActive(true);
        stepper->OnValueChanged().AddListener([this](int index) { raised.push_back(index); });
    }

    GameObject& Root() { return stepper->GetGameObject(); }

    Button* decrement = nullptr;
    Button* increment = nullptr;
    Text* caption = nullptr;
    Stepper* stepper = nullptr;
    std::vector<int> raised;
};

TEST_F(StepperTest, ButtonsStepAndWrapAroundAtBothEnds)
{
    stepper->SetOptions({"low", "mid", "high"});
    EXPECT_EQ(caption->GetText(), "low");

    // Stepping down from index 0 of three options wraps to 2. The two taps on the other button
    // then go from 2 to 0 and from 0 to 1.
    Tap({30.0f, 30.0f});
    EXPECT_EQ(stepper->CurrentIndex(), 2);
    EXPECT_EQ(caption->GetText(), "high");
    Tap({270.0f, 30.0f});
    EXPECT_EQ(stepper->CurrentIndex(), 0);
    Tap({270.0f, 30.0f});
    EXPECT_EQ(raised, (std::vector<int>{2, 0, 1}));

    // Wrapping is not a remainder: 5 with three options gives 0, where 5 % 3 would give 2. Any
    // index past the end goes to the first option and any below zero to the last. The false keeps
    // this change out of the raised list.
    stepper->Set(5, false);
    EXPECT_EQ(stepper->CurrentIndex(), 0) << "past the end wraps to the first";
    stepper->SetCurrentIndex(-4);
    EXPECT_EQ(stepper->CurrentIndex(), 2) << "below the start wraps to the last";
    EXPECT_EQ(raised, (std::vector<int>{2, 0, 1, 2}));
}

// Only a real change of index raises the event, even when the caller asks for it to be raised.
// Index 0 is current from the start, so the first Set is silent, and so is the second request for
// 1.
TEST_F(StepperTest, SettingTheCurrentIndexRaisesNothingEvenBeforeItWouldWrap)
{
    stepper->SetOptions({"a", "b"});
    stepper->Set(0, true);
    EXPECT_TRUE(raised.empty());
    stepper->SetCurrentIndex(1);
    stepper->Set(1, true);
    EXPECT_EQ(raised, std::vector<int>{1});
}

TEST_F(StepperTest, ButtonsAreInteractableOnlyWithTwoOptionsOrMore)
{
    struct Case
    {
        std::vector<std::string> options;
        bool interactable;
    };
    // The last case goes from three options back to one, so it also checks that buttons switched
    // on earlier are switched off again.
    const std::vector<Case> cases{
        {{"one"}, false}, {{"one", "two"}, true}, {{"a", "b", "c"}, true}, {{"x"}, false}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.options.size());
        stepper->SetOptions(test.options);
        EXPECT_EQ(decrement->Interactable(), test.interactable);
        EXPECT_EQ(increment->Interactable(), test.interactable);
    }
    Tap({30.0f, 30.0f});
    EXPECT_TRUE(raised.empty()) << "a single option cannot be stepped away from";
}

// Both ends count, and the last text is the largest value that does not pass the maximum: 1 to 10
// by 4 gives 1, 5 and 9, because 13 is too far.
TEST_F(StepperTest, RangesGiveTheirDecimalTexts)
{
    struct Case
    {
        int min;
        int max;
        int step;
        std::vector<std::string> options;
    };
    // A zero or negative step yields just the minimum instead of looping without end. In the last
    // row 2147483640 + 40 no longer fits an int, so the end of the range must be found without
    // letting that sum overflow.
    const std::vector<Case> cases{
        {0, 100, 25, {"0", "25", "50", "75", "100"}},
        {-2, 2, 1, {"-2", "-1", "0", "1", "2"}},
        {1, 10, 4, {"1", "5", "9"}},
        {3, 3, 7, {"3"}},
        {0, 100, 0, {"0"}},
        {5, 9, -2, {"5"}},
        {2147483600, 2147483647, 40, {"2147483600", "2147483640"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.min) + ".." + std::to_string(test.max) + " by " +
                     std::to_string(test.step));
        stepper->SetRange(test.min, test.max, test.step);
        EXPECT_EQ(stepper->Options(), test.options);
    }
    // Without a third argument the step is 1.
    stepper->SetRange(7, 9);
    EXPECT_EQ(stepper->Options(), (std::vector<std::string>{"7", "8", "9"}));
    // The maximum is the largest int, so a loop that adds 1 before testing for the end would
    // overflow here.
    stepper->SetRange(2147483646, 2147483647);
    EXPECT_EQ(stepper->Options().size(), 2u);
    // Replacing the options raises nothing, however often it is done.
    EXPECT_TRUE(raised.empty());
}

// A range from the server builds no more texts than the widget can show: the first options are kept, so that
// option i still stands for min + i * step, and the cut is said once.
TEST_F(StepperTest, AServerSizedRangeIsCutToTheOptionsTheWidgetCanShow)
{
    struct Case
    {
        int min;
        int max;
        int step;
        std::size_t count;
        std::string last;
        bool cut;
    };
    // The distance between these two is 4294967295, which does not fit an int, so the number of
    // options has to be worked out in a wider type.
    constexpr int Largest = std::numeric_limits<int>::max();
    constexpr int Smallest = std::numeric_limits<int>::min();
    // The limit is exact: 1 to 1000 is kept whole without a warning, 1 to 1001 loses its last
    // option. A cut range ends at min + 999 * step, so 0 by 1000 ends at 999000 and the smallest
    // int by 1 at -2147482649.
    const std::vector<Case> cases{
        {1, 1000, 1, 1000, "1000", false},        {1, 1001, 1, 1000, "1000", true},
        {0, 999000, 1000, 1000, "999000", false}, {0, Largest, 1000, 1000, "999000", true},
        {0, Largest, 1, 1000, "999", true},       {Smallest, Largest, 1, 1000, "-2147482649", true},
    };
    std::vector<std::string> warnings;
    // Collects only warnings, since the count of those lines is what shows that a cut is reported
    // once.
    const Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.min) + ".." + std::to_string(test.max) + " by " +
                     std::to_string(test.step));
        warnings.clear();
        stepper->SetRange(test.min, test.max, test.step);
        // Stops the test on a wrong count, because front and back below need at least one option.
        ASSERT_EQ(stepper->Options().size(), test.count);
        EXPECT_EQ(stepper->Options().front(), std::to_string(test.min));
        EXPECT_EQ(stepper->Options().back(), test.last);
        EXPECT_EQ(warnings.size(), test.cut ? 1u : 0u);
    }
    // Emptied so that the single warning expected next belongs to the call with the default step.
    warnings.clear();
    stepper->SetRange(0, Largest);
    EXPECT_EQ(stepper->Options().size(), static_cast<std::size_t>(Stepper::MaxOptions));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("the range 0 to 2147483647 by 1 is cut to its first 1000 options"),
              std::string::npos)
        << warnings[0];
    Log::SetSink(previous);
    // The range starts at 0 with step 1, so the last index kept, 999, also reads as 999 in the
    // caption.
    stepper->SetCurrentIndex(-1);
    EXPECT_EQ(caption->GetText(), "999") << "decrementing from the first wraps to the last kept";
}

TEST_F(StepperTest, EmptyRangeKeepsCaptionAndButtonsAndAShorterListClampsTheShownIndex)
{
    stepper->SetOptions({"a", "b", "c"});
    stepper->SetCurrentIndex(2);
    // The minimum lies above the maximum, so the list becomes empty. Caption and buttons keep what
    // the three earlier options gave them, and selecting has no effect until there are options
    // again.
    stepper->SetRange(10, 5);
    EXPECT_TRUE(stepper->Options().empty());
    EXPECT_EQ(caption->GetText(), "c");
    EXPECT_TRUE(decrement->Interactable());
    stepper->Set(0, true);
    EXPECT_EQ(stepper->CurrentIndex(), 2) << "no options: nothing to select";

    // The stored index may lie beyond the list: it stays 2 with two options, while the caption
    // shows the option at index 1. Check CurrentIndex against the number of options before using
    // it to look one up.
    stepper->SetOptions({"only", "two"});
    EXPECT_EQ(stepper->CurrentIndex(), 2) << "the index is kept";
    EXPECT_EQ(caption->GetText(), "two") << "and shown clamped";
    // An empty text is an option like the others and has to replace the old caption.
    stepper->SetOptions({"", "x"});
    stepper->SetCurrentIndex(0);
    EXPECT_EQ(caption->GetText(), "");
}

TEST_F(StepperTest, DestroyedStepperNoLongerListensToItsButtons)
{
    stepper->SetOptions({"a", "b"});
    // Only the stepper component is destroyed. Its buttons live on, so a listener left behind
    // would call into a widget that is gone.
    GameObject::DestroyImmediate(stepper);
    EXPECT_EQ(decrement->OnClick.ListenerCount(), 0u);
    EXPECT_EQ(increment->OnClick.ListenerCount(), 0u);
}

// A bouncy button with a label child, over the canvas, with the engine's sound manager.
class BouncyButtonTest : public UiTestScene
{
protected:
    // The label is a child of the button's object and is never handed to the button, which has to
    // find it by itself when SetLabel is called.
    BouncyButtonTest()
    {
        sound.RegisterClip(std::string(BouncyButton::TapSound), 0.2f);
        GameObject& object = AddBox("Play", Rect(0.0f, 0.0f, 200.0f, 80.0f));
        label = &AddBox(object, "Label", Rect(0.0f, 0.0f, 200.0f, 80.0f), false).AddComponent<Text>();
        button = &object.AddComponent<BouncyButton>();
        button->OnClick.AddListener([this] { ++clicks; });
    }

    // Counts only starts of the tap effect, so other sound events or other clips do not change the
    // result.
    int TapSounds() const
    {
        int count = 0;
        for (const SoundEvent& event : sound.Events())
            if (event.Kind == SoundEventKind::EffectStarted && event.Name == BouncyButton::TapSound) ++count;
        return count;
    }
    Vector3 Scale() const { return button->GetTransform().LocalScale(); }

    // Built from the base class's engine, which is complete before the members of this class are
    // constructed.
    SoundManager sound{engine};
    Text* label = nullptr;
    BouncyButton* button = nullptr;
    int clicks = 0;
};

// The press shrinks all three axes to 0.9 by the next frame. The release clicks and starts a
// tween, which must have ended exactly at full scale half a second later.
TEST_F(BouncyButtonTest, ShrinksWhilePressedSpringsBackAndPlaysTheTap)
{
    EXPECT_EQ(button->Navigation(), NavigationMode::None);
    input.QueuePointerDown({100.0f, 40.0f});
    engine.StepFrames(1);
    EXPECT_EQ(Scale(), Vector3(0.9f, 0.9f, 0.9f));
    input.QueuePointerUp({100.0f, 40.0f});
    engine.StepFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(button->TweenId(), 0);
    EXPECT_TRUE(Tweens::IsTweening(button->TweenId()));
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(Scale(), Vector3::One());
    engine.StepFrames(1);
    EXPECT_EQ(TapSounds(), 1);

    button->SetLabel("Race");
    EXPECT_EQ(label->GetText(), "Race");
}

TEST_F(BouncyButtonTest, PressCancelsTheRunningSpringBack)
{
    Tap({100.0f, 40.0f});
    // The id is copied before the second press because the button then forgets it and reports -1,
    // its value for no running tween. Without the cancel, the old tween would go on growing the
    // button while it is held.
    const TweenId springBack = button->TweenId();
    input.QueuePointerDown({100.0f, 40.0f});
    engine.StepFrames(1);
    EXPECT_FALSE(Tweens::IsTweening(springBack));
    EXPECT_EQ(button->TweenId(), -1);
    EXPECT_EQ(Scale(), Vector3(0.9f, 0.9f, 0.9f));
}

// The whole press and release is played, so a reaction to either half would show up in the scale,
// the tween id, the clicks or the sounds.
TEST_F(BouncyButtonTest, NotInteractableNeitherShrinksNorPlaysTheSound)
{
    button->SetInteractable(false);
    input.QueuePointerDown({100.0f, 40.0f});
    engine.StepFrames(1);
    EXPECT_EQ(Scale(), Vector3::One());
    input.QueuePointerUp({100.0f, 40.0f});
    engine.StepFrames(2);
    EXPECT_EQ(button->TweenId(), -1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(TapSounds(), 0);
}

TEST_F(BouncyButtonTest, DestroyCancelsTheSpringBack)
{
    Tap({100.0f, 40.0f});
    const TweenId springBack = button->TweenId();
    // The tween must be running first; otherwise the last check would pass without the destruction
    // having cancelled anything.
    ASSERT_TRUE(Tweens::IsTweening(springBack));
    GameObject::DestroyImmediate(button);
    EXPECT_FALSE(Tweens::IsTweening(springBack));
}

// Adds nothing to the scene; it only gives the image tests a common name.
class ImageWidgetsTest : public UiTestScene
{
};

TEST_F(ImageWidgetsTest, ClickableImageReportsTapsOnlyAsARaycastTarget)
{
    GameObject& object = AddBox("Tile", Rect(0.0f, 0.0f, 100.0f, 100.0f), false);
    auto& image = object.AddComponent<ClickableImage>();
    int clicks = 0;
    SignalConnection connection = image.OnClick.AddListener([&] { ++clicks; });
    Tap({50.0f, 50.0f});
    EXPECT_EQ(clicks, 1);
    image.SetRaycastTarget(false);
    PointerEventData eventData;
    // Called directly, past the hit test, to show that the widget itself checks the raycast flag
    // and does not rely on the input system to keep taps away.
    image.OnPointerClick(eventData);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImageWidgetsTest, SelectableImagesHighlightLockAndShowTheirLayers)
{
    GameObject& object = AddBox("Choice", Rect(0.0f, 0.0f, 100.0f, 100.0f), false);
    // Inactive until the tile knows its images and parts, so that it first goes active fully
    // wired.
    object.SetActive(false);
    // Boxes added without the final false come with an Image, which is why the lookups here can be
    // dereferenced at once.
    Image& main = *AddBox(object, "Main", Rect(0.0f, 0.0f, 100.0f, 100.0f)).GetComponent<Image>();
    Image& selection = *AddBox(object, "Selection", Rect(0.0f, 0.0f, 100.0f, 100.0f)).GetComponent<Image>();
    Image& locked = *AddBox(object, "Lock", Rect(0.0f, 0.0f, 100.0f, 100.0f)).GetComponent<Image>();
    GameObject& backgroundObject = AddBox(object, "Bg", Rect(0.0f, 0.0f, 100.0f, 100.0f));
    Image& background = *backgroundObject.GetComponent<Image>();
    auto& outline = backgroundObject.AddComponent<Outline>();
    Text& price = AddBox(object, "Price", Rect(0.0f, 0.0f, 100.0f, 20.0f), false).AddComponent<Text>();
    auto& tile = object.AddComponent<CustomizationImage>();
    tile.SetImages(&main, &selection);
    tile.SetParts(&locked, &background, &price);
    object.SetActive(true);

    EXPECT_FALSE(selection.Enabled()) << "the highlight starts off";
    tile.Select(true);
    EXPECT_TRUE(tile.IsSelected());
    // Lock has not been called yet: the tile reads as locked because its lock image was left
    // enabled by the scene.
    EXPECT_TRUE(tile.IsLocked());
    EXPECT_TRUE(locked.Enabled()) << "the lock shows what the scene set until told";
    tile.Unlock();
    EXPECT_FALSE(tile.IsLocked());
    EXPECT_FALSE(locked.Enabled());
    tile.Lock();
    EXPECT_TRUE(locked.Enabled());
    // The price is written as plain digits, without a separator for thousands.
    tile.SetPrice(1250);
    EXPECT_EQ(price.GetText(), "1250");
    tile.SetBgColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(background.GetColor(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The tile was given only the background image, so it must reach the outline through that
    // image's object.
    tile.Outline(false);
    EXPECT_FALSE(outline.Enabled());
    tile.SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(main.GetColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));

    int clicks = 0;
    SignalConnection connection = tile.OnClick.AddListener([&] { ++clicks; });
    // The flag is cleared on the main image, and the tap sent straight to the tile still counts,
    // unlike with the clickable image above.
    main.SetRaycastTarget(false);
    PointerEventData eventData;
    tile.OnPointerClick(eventData);
    EXPECT_EQ(clicks, 1) << "a selectable image reports taps without the raycast check";
}

TEST_F(ImageWidgetsTest, TeamLogoChoiceSetsItsSecondLayerAndBackground)
{
    GameObject& object = AddBox("Logo", Rect(0.0f, 0.0f, 100.0f, 100.0f), false);
    Image& layer1 = *AddBox(object, "Layer1", Rect(0.0f, 0.0f, 100.0f, 100.0f)).GetComponent<Image>();
    Image& layer2 = *AddBox(object, "Layer2", Rect(0.0f, 0.0f, 100.0f, 100.0f)).GetComponent<Image>();
    Image& background = *AddBox(object, "Bg", Rect(0.0f, 0.0f, 100.0f, 100.0f)).GetComponent<Image>();
    auto& logo = object.AddComponent<TeamLogoSelectionImage>();
    // The highlight image may be null. Selecting then does nothing, and because the selected state
    // is not remembered apart from that image, IsSelected stays false.
    logo.SetImages(&layer1, nullptr);
    logo.SetLayers(&layer2, &background);
    const Sprite star{"logo_star", {}};
    logo.SetSpriteLayer2(star);
    EXPECT_EQ(layer2.GetSprite(), star);
    EXPECT_EQ(logo.SpriteLayer2(), star);
    logo.SetBackground(Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(logo.Background(), Color(0.0f, 0.0f, 1.0f, 1.0f));
    logo.Select(true);
    EXPECT_FALSE(logo.IsSelected()) << "no highlight image, nothing to show";
}

TEST_F(ImageWidgetsTest, ATeamLogoDrawsEachTeamAlikeWhateverItShowedBefore)
{
    GameObject& object = AddBox("Logo", Rect(0.0f, 0.0f, 100.0f, 100.0f), false);
    // The widget is never handed these boxes, so it finds its three images by these child names.
    // Renaming one here breaks the lookup.
    for (const char* layer : {"ImgBg", "ImgIconL1", "ImgIconL2"})
        AddBox(object, layer, Rect(0.0f, 0.0f, 100.0f, 100.0f));
    auto& logo = object.AddComponent<TeamLogo>();
    const Sprite layer1{"teamlogol1_2", {}};
    const Sprite layer2{"teamlogol2_2", {}};
    const Sprite special{"teamlogoOverride_1", {}};
    // Both calls pass the same layers and the colour indices 3 and 12; only the override differs,
    // so a difference in the result comes from that argument or from the state before.
    const auto plain = [&] { logo.SetData(layer1, layer2, 3, 12, std::nullopt); };
    const auto overridden = [&] { logo.SetData(layer1, layer2, 3, 12, special); };
    struct Case
    {
        std::string before;
        std::function<void()> first;
    };
    // Whatever the widget drew before, a team with an override and one without look the same.
    for (const Case& c : {Case{"a fresh widget", [] {}}, Case{"another team", plain},
                          Case{"no team", [&] { logo.Reset(); }}, Case{"an override", overridden}})
    {
        SCOPED_TRACE(c.before);
        // Runs the earlier state, then draws the override, which must empty the first layer, make
        // it clear and put its own sprite on the second in white, leaving both colour indices
        // unused.
        c.first();
        overridden();
        EXPECT_EQ(logo.Background()->GetColor(), ColorConstants::TeamLogoBG);
        EXPECT_FALSE(logo.IconL1()->GetSprite().has_value());
        EXPECT_EQ(logo.IconL1()->GetColor(), ColorConstants::Clear);
        EXPECT_EQ(logo.IconL2()->GetSprite(), special);
        EXPECT_EQ(logo.IconL2()->GetColor(), ColorConstants::White);
        // The earlier state is set up again, since otherwise the plain team would follow an
        // override in every case. With an override as the earlier state, this checks that the
        // emptied first layer gets its sprite and colour back.
        c.first();
        plain();
        EXPECT_EQ(logo.Background()->GetColor(), ColorConstants::TeamLogoBG);
        EXPECT_EQ(logo.IconL1()->GetSprite(), layer1);
        EXPECT_EQ(logo.IconL1()->GetColor(), ColorConstants::GetTeamLogoColorForIndex(3));
        EXPECT_EQ(logo.IconL2()->GetSprite(), layer2);
        EXPECT_EQ(logo.IconL2()->GetColor(), ColorConstants::GetTeamLogoColorForIndex(12));
    }
}

}  // namespace
}  // namespace vexa::game
