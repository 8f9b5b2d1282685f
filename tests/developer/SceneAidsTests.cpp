/*
 * Drives the free-flying developer camera and the on-screen error log, and checks the state a
 * developer would see. Input is queued on the engine's UiInput and takes effect at the next Tick,
 * so a step is a queue call followed by a frame of constant length, and expected distances are
 * speed times factor times that length. An axis keeps its queued value until another is queued,
 * which is why the tests put it back to zero. The log case writes through Log and reads the text
 * component that the behaviour fills.
 */
#include "developer/FlyCamBehaviour.h"
#include "developer/LoggerBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::game::developer
{
namespace
{
using namespace vexa::platform;

// Seconds per simulated frame. Ten frames make one second, which the turn test relies on.
constexpr double Frame = 0.1;

class FlyCamTest : public ::testing::Test
{
protected:
    // The main camera must exist before the fly camera's first frame, since its lens values and
    // background are taken over from it. The closing Tick gives the behaviour that first frame.
    FlyCamTest()
    {
        auto* rig = GameObject::Create("CameraRig");
        rig->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        auto* mainObject = GameObject::Create("MainCamera", rig);
        mainObject->SetTag(std::string(Camera::MainCameraTag));
        main = &mainObject->AddComponent<Camera>();
        main->SetFieldOfView(45.0f);
        main->SetNearClipPlane(0.5f);
        main->SetFarClipPlane(900.0f);
        main->SetBackgroundColor({0.1f, 0.2f, 0.3f, 1.0f});
        auto* flyObject = GameObject::Create("FlyCam");
        flyCamera = &flyObject->AddComponent<Camera>();
        fly = &flyObject->AddComponent<FlyCamBehaviour>();
        transform = &flyObject->GetTransform();
        engine.Tick(Frame);
    }

    // One frame with `key` pressed down in it (and released in the next).
    void Press(KeyCode key)
    {
        input.QueueKeyDown(key);
        engine.Tick(Frame);
        input.QueueKeyUp(key);
    }

    Engine engine;
    // Belongs to this engine, so it must be declared after it.
    UiInput& input = UiInput::For(engine);
    Camera* main = nullptr;
    Camera* flyCamera = nullptr;
    FlyCamBehaviour* fly = nullptr;
    Transform* transform = nullptr;
};

TEST_F(FlyCamTest, SleepsWithTheMainCamerasLookUntilF1AndThenFacesTheMainCamerasRig)
{
    EXPECT_FALSE(flyCamera->Enabled());
    EXPECT_FLOAT_EQ(flyCamera->FieldOfView(), 45.0f);
    EXPECT_FLOAT_EQ(flyCamera->NearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(flyCamera->FarClipPlane(), 900.0f);
    EXPECT_EQ(flyCamera->BackgroundColor(), main->BackgroundColor());

    input.QueueAxis("Vertical", 1.0f);
    engine.Tick(Frame);
    EXPECT_EQ(transform->Position(), Vector3::Zero()) << "asleep, it does not fly";

    // Zeroing the axis in the same frame as F1 keeps the waking frame free of movement, so only
    // the turn is measured. From the origin to a rig at (0, 0, 10) the direction is (0, 0, 1).
    input.QueueAxis("Vertical", 0.0f);
    Press(KeyCode::F1);
    EXPECT_TRUE(flyCamera->Enabled());
    EXPECT_NEAR((transform->Forward() - Vector3::Forward()).Magnitude(), 0.0f, 1e-4f)
        << "faces the rig at z 10";
    // The release queued by the first Press is still pending here, so this frame takes that
    // release and then the new press, and F1 counts as pressed again.
    Press(KeyCode::F1);
    EXPECT_FALSE(flyCamera->Enabled());
}

TEST_F(FlyCamTest, MovesOnTheAxesWithShiftFastControlSlowAndThePadFactorOtherwise)
{
    Press(KeyCode::F1);
    struct Case
    {
        KeyCode held;
        float factor;
    };
    // Speed is 10 units a second times the factor, for one frame of 0.1 s: 0.5 with no key, 3.0
    // with shift and 0.25 with control.
    for (const Case& c :
         {Case{KeyCode::None, 0.5f}, Case{KeyCode::RightShift, 3.0f}, Case{KeyCode::RightControl, 0.25f}})
    {
        SCOPED_TRACE(ToString(c.held));
        // Back to the origin, so z holds one frame's travel and not the sum of the cases.
        transform->SetPosition(Vector3::Zero());
        if (c.held != KeyCode::None) input.QueueKeyDown(c.held);
        input.QueueAxis("Vertical", 1.0f);
        engine.Tick(Frame);
        EXPECT_NEAR(transform->Position().z, 10.0f * c.factor * Frame, 1e-4f);
        input.QueueAxis("Vertical", 0.0f);
        if (c.held != KeyCode::None) input.QueueKeyUp(c.held);
        // An extra frame takes in the zero axis and the key release before the next case starts.
        engine.Tick(Frame);
    }
}

TEST_F(FlyCamTest, TurnsOnTheMouseClimbsOnPageUpAndHelicopterModeFliesLevel)
{
    Press(KeyCode::F1);
    transform->SetPosition(Vector3::Zero());
    // 90 degrees a second for a second's worth of frames about the left axis: it looks straight up.
    input.QueueAxis("Mouse Y", 1.0f);
    for (int frame = 0; frame < 10; ++frame) engine.Tick(Frame);
    input.QueueAxis("Mouse Y", 0.0f);
    engine.Tick(Frame);
    EXPECT_NEAR(transform->Forward().y, 1.0f, 1e-3f);

    input.QueueButtonDown("Heli");
    engine.Tick(Frame);
    input.QueueButtonUp("Heli");
    ASSERT_TRUE(fly->HelicopterMode());
    // Down again to 45 degrees up, so that level flight is not the same as flying along its nose.
    input.QueueAxis("Mouse Y", -1.0f);
    // Five frames of 0.1 s at 90 degrees a second take 45 degrees off the 90 reached above.
    for (int frame = 0; frame < 5; ++frame) engine.Tick(Frame);
    input.QueueAxis("Mouse Y", 0.0f);
    engine.Tick(Frame);
    // Flying along a nose 45 degrees up would split the 0.5 unit step into about 0.35 in both y
    // and z. Helicopter mode must put the whole 0.5 into z and leave y with just the 0.4 of the
    // climb key.
    const Vector3 before = transform->Position();
    input.QueueAxis("Vertical", 1.0f);
    input.QueueKeyDown(KeyCode::PageUp);
    engine.Tick(Frame);
    const Vector3 moved = transform->Position() - before;
    EXPECT_NEAR(moved.y, 4.0f * Frame, 1e-4f) << "only the climb changes the height";
    EXPECT_NEAR(moved.z, 10.0f * 0.5f * Frame, 1e-3f) << "the whole move is level";
}

TEST(LoggerBehaviour, ShowsErrorsAndExceptionsWithTheHeadOfTheirStackTraceAndNothingElse)
{
    Engine engine;
    auto* object = GameObject::Create("ErrorLog");
    auto* text = &object->AddComponent<Text>();
    // Starts disabled, so finding it enabled later shows that the behaviour switched it on.
    text->SetEnabled(false);
    object->AddComponent<LoggerBehaviour>();

    Log::Info("a plain line");
    Log::Warning("a warning");
    EXPECT_FALSE(text->Enabled());
    EXPECT_EQ(text->GetText(), "");

    Log::Error("the track is missing");
    // The trace mixes \r\n, \r and \n and has ten lines; the display turns all breaks into \n and
    // keeps the first eight lines. An entry is the message, a newline, the trace and two newlines,
    // so an error without a trace ends in three.
    Log::Exception("out of range", "at 1\r\nat 2\rat 3\nat 4\nat 5\nat 6\nat 7\nat 8\nat 9\nat 10");
    EXPECT_TRUE(text->Enabled());
    EXPECT_EQ(text->GetText(),
              "the track is missing\n\n\n"
              "out of range\nat 1\nat 2\nat 3\nat 4\nat 5\nat 6\nat 7\nat 8\n\n");

    GameObject::DestroyImmediate(object);
    // Nothing may still be listening for the destroyed object: a listener left behind would write
    // into a text that no longer exists.
    Log::Error("after the log is gone");
}

}  // namespace
}  // namespace vexa::game::developer
