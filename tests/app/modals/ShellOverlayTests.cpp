/*
 * Checks the loading overlay, the activity indicator and the floating message by sending the
 * signals that drive them. The fixture builds the views under the Main root, starts a context
 * whose scans connect them to the signals, and runs one frame before a test begins. Tests then
 * dispatch through the injector and read texts, alpha values and transforms. Texts change with the
 * signal itself, while tweens and the spinning image need engine time, so many checks depend on
 * how far the clock was moved before them.
 */
#include "app/modals/ActivityIndicatorOverlay.h"
#include "app/modals/FloatingInfo.h"
#include "app/modals/LoadingOverlay.h"
#include "app/modals/ModalScenes.h"
#include "data/MainSignals.h"
#include "framework/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using vexa::platform::Engine;
using vexa::platform::GameObject;

class ShellTestContext : public vexa::platform::Context
{
public:
    using Context::Context;

protected:
    void MapBindings() override
    {
        // Main's own scan: the views' mediators and the floating info command.
        Scan("VEXA.Game.Main.View");
        Scan("VEXA.Game.Main.Config");
        auto& injector = GetInjector();
        // The tests also send ShowFloatingInfoSignal, which is not bound here, so its binding has
        // to come from the scans above.
        injector.Bind<ShowActivityIndicatorSignal>().ToSingleton().CrossContext();
        injector.Bind<ShowLoadingOverlaySignal>().ToSingleton().CrossContext();
        injector.Bind<SceneLoadingProgressSignal>().ToSingleton().CrossContext();
    }
};

// Scene 0 with the Main context view and its shell views, as the client builds it.
class ShellOverlayTest : public ::testing::Test
{
protected:
    ShellOverlayTest()
    {
        _engine.Scenes().RegisterScene(Scenes::Main, "Main", [](vexa::platform::Scene& scene) {
            GameObject* main = GameObject::CreateInScene("Main", scene);
            main->AddComponent<vexa::platform::ContextView>();
            // The views are built together with the scene, so they already hang under Main when
            // the context starts.
            modals::ModalScenes::BuildMainViews(*main);
        });
        _main = _engine.Scenes().LoadScene(Scenes::Main).GetRootGameObjects().front();
        _context = &_main->GetComponent<vexa::platform::ContextView>()->StartContext<ShellTestContext>();
        _engine.StepFrames(1);
    }
    ~ShellOverlayTest() override { _engine.Scenes().UnloadAllNow(); }

    template <typename TSignal, typename... TArgs>
    void Dispatch(const TArgs&... args)
    {
        // Taken from the injector on each call, so the test sends through the same singleton that
        // the views' side listens to.
        _context->GetInjector().Get<TSignal>()->Dispatch(args...);
    }

    // The result is dereferenced unchecked, so the path must exist. Once a test has destroyed an
    // object, it may not look for it here.
    GameObject& Find(const char* path) const { return *_main->FindChild(path); }
    std::string TextAt(const char* path) const
    {
        return Find(path).GetComponent<vexa::platform::Text>()->GetText();
    }
    float AlphaOf(const char* path) const
    {
        return Find(path).GetComponent<vexa::platform::CanvasGroup>()->Alpha();
    }

    Engine _engine;
    GameObject* _main = nullptr;
    vexa::platform::Context* _context = nullptr;
};

TEST_F(ShellOverlayTest, LoadingOverlayShowsTheRoundedPercentAndMovesItsBar)
{
    EXPECT_EQ(TextAt("LoadingOverlay/LabelBetaInfo"), "");
    // The bar's horizontal scale is the progress itself, so it runs from 0 to 1.
    EXPECT_EQ(Find("LoadingOverlay/ImgProgress").GetTransform().LocalScale().x, 0.0f);

    struct Case
    {
        float progress;
        const char* text;
    };
    // Halves go to the even neighbour; values are not checked.
    const std::vector<Case> cases = {
        {0.3f, "30 %"}, {0.125f, "12 %"}, {0.375f, "38 %"}, {1.0f, "100 %"}, {0.2f, "20 %"}};
    // Both 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 becomes 12 and 37.5
    // becomes 38. The last row goes down from 1.0 to 0.2, so the bar has to shrink as well.
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.text);
        Dispatch<SceneLoadingProgressSignal>(test.progress);
        EXPECT_EQ(TextAt("LoadingOverlay/ProgressInfo"), test.text);
        // The text is already right before any time passes, but the bar needs this quarter second
        // to reach its value.
        _engine.AdvanceSeconds(0.25);
        EXPECT_NEAR(Find("LoadingOverlay/ImgProgress").GetTransform().LocalScale().x, test.progress, 1e-4);
    }
    // A new value cancels the running tween and starts from where the bar is.
    Dispatch<SceneLoadingProgressSignal>(0.9f);
    // Two frames leave the tween towards 0.9 under way. If it ran on beside the next one, the bar
    // would not settle at 0.1.
    _engine.StepFrames(2);
    Dispatch<SceneLoadingProgressSignal>(0.1f);
    _engine.AdvanceSeconds(0.25);
    EXPECT_NEAR(Find("LoadingOverlay/ImgProgress").GetTransform().LocalScale().x, 0.1f, 1e-4);
    // This is -0.1 percent, which rounds to a negative zero and must still be printed without a
    // minus sign.
    EXPECT_EQ(modals::LoadingOverlay::PercentText(-0.001f), "0 %");

    Dispatch<ShowLoadingOverlaySignal>(false);
    EXPECT_EQ(AlphaOf("LoadingOverlay"), 0.0f);
    Dispatch<ShowLoadingOverlaySignal>(true);
    EXPECT_EQ(AlphaOf("LoadingOverlay"), 1.0f);
}

TEST_F(ShellOverlayTest, ActivityIndicatorSpinsOnceWhateverTheStartsAndOneStopHidesIt)
{
    auto* indicator = Find("ActivityIndicatorOverlay").GetComponent<modals::ActivityIndicatorOverlay>();
    vexa::platform::Transform& spinner = Find("ActivityIndicatorOverlay/ImgActivity").GetTransform();
    // Brings a negative angle into the range from 0 to 360: -45 becomes 315, while 180 becomes 540
    // and then 180 again.
    const auto angle = [&spinner] { return std::fmod(spinner.LocalEulerAngles().z + 360.0f, 360.0f); };
    EXPECT_EQ(AlphaOf("ActivityIndicatorOverlay"), 0.0f);

    Dispatch<ShowActivityIndicatorSignal>(true);
    // A second routine would make its own first step at once and put the image at 270 instead of
    // 315.
    Dispatch<ShowActivityIndicatorSignal>(true);
    EXPECT_EQ(AlphaOf("ActivityIndicatorOverlay"), 1.0f);
    // The first step happens at once, and only one routine turns the image.
    EXPECT_NEAR(angle(), 315.0f, 0.01f);
    // From 315 to 180 are three steps of 45 degrees in 0.35 seconds, which fits one step every 0.1
    // seconds. Two routines would have turned it further.
    _engine.AdvanceSeconds(0.35);
    EXPECT_NEAR(angle(), 180.0f, 0.01f);

    Dispatch<ShowActivityIndicatorSignal>(false);
    // Starts are not counted up, so one stop is enough after two of them.
    EXPECT_FALSE(indicator->IsSpinning());
    EXPECT_EQ(AlphaOf("ActivityIndicatorOverlay"), 0.0f);
    // Time for several more steps; an unchanged angle shows that the routine has ended and is not
    // merely invisible.
    _engine.AdvanceSeconds(1.0);
    // Stopped where it was.
    EXPECT_NEAR(angle(), 180.0f, 0.01f);
    Dispatch<ShowActivityIndicatorSignal>(true);
    EXPECT_TRUE(indicator->IsSpinning());
}

TEST_F(ShellOverlayTest, NewestFloatingMessageGetsItsFullTwoSeconds)
{
    const char* toast = "FloatingInfoCanvas/FloatingInfo";
    Dispatch<ShowFloatingInfoSignal>(std::string("first"));
    EXPECT_EQ(TextAt("FloatingInfoCanvas/FloatingInfo/TxtMessage"), "first");
    // By now the message has faded in fully and come to rest at a height of -500.
    _engine.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(AlphaOf(toast), 1.0f);
    EXPECT_NEAR(Find(toast).GetComponent<vexa::platform::RectTransform>()->AnchoredPosition().y, -500.0f,
                0.01f);

    _engine.AdvanceSeconds(0.5);
    // Sent one second after the first message, while that one is still showing.
    Dispatch<ShowFloatingInfoSignal>(std::string("second"));
    EXPECT_EQ(TextAt("FloatingInfoCanvas/FloatingInfo/TxtMessage"), "second");
    _engine.StepFrames(1);
    // Both tweens start again from their start values.
    EXPECT_LT(AlphaOf(toast), 0.5f);
    EXPECT_LT(Find(toast).GetComponent<vexa::platform::RectTransform>()->AnchoredPosition().y, -520.0f);
    // This is about 1.8 seconds into the second message but 2.8 into the first, so a timer left
    // over from the first would have hidden it. Another 0.6 seconds takes the second past its own
    // two.
    _engine.AdvanceSeconds(1.8);
    EXPECT_FLOAT_EQ(AlphaOf(toast), 1.0f);
    _engine.AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(AlphaOf(toast), 0.0f);
}

TEST_F(ShellOverlayTest, FloatingMessageWithoutATaggedObjectIsLoggedAndDropped)
{
    std::vector<std::string> warnings;
    // SetSink returns the sink it replaces, which is kept so that it can be put back. The new one
    // keeps warnings only.
    auto previous =
        vexa::platform::Log::SetSink([&warnings](vexa::platform::LogLevel level, std::string_view line) {
            if (level == vexa::platform::LogLevel::Warning) warnings.emplace_back(line);
        });
    // Cached first, then gone.
    Dispatch<ShowFloatingInfoSignal>(std::string("cached"));
    // Removed at once, without waiting for a frame, so anything remembered from the first message
    // is stale when the next one arrives.
    GameObject::DestroyImmediate(&Find("FloatingInfoCanvas"));
    Dispatch<ShowFloatingInfoSignal>(std::string("lost"));
#ifndef NDEBUG
    // The warning is expected only where NDEBUG is not set; in other builds the test asks just
    // that the message does no harm.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("lost"), std::string::npos);
#endif

    // A new toast is found again by its tag.
    GameObject* replacement = GameObject::Create("Toast", _main);
    // The object is named Toast, so a lookup by the old name or path would miss it.
    replacement->SetTag(std::string(modals::FloatingInfo::Tag));
    replacement->AddComponent<vexa::platform::RectTransform>();
    GameObject::Create("TxtMessage", replacement)->AddComponent<vexa::platform::Text>();
    // Added last, when the tag, the rect and the text child are in place.
    replacement->AddComponent<modals::FloatingInfo>();
    Dispatch<ShowFloatingInfoSignal>(std::string("found"));
    EXPECT_EQ(replacement->FindChild("TxtMessage")->GetComponent<vexa::platform::Text>()->GetText(), "found");
    vexa::platform::Log::SetSink(std::move(previous));
}

}  // namespace
}  // namespace vexa::game
