// The 3D car viewer and the stat bars in the real Home context: the camera placement and its wait for a
// drag handler, the drag tilt, the auto-rotation, the resets, the paint of the car shown, and the bars
// following car switches.

#include "home/garage/GarageTestContext.h"

#include "data/MainSignals.h"
#include "framework/Scenes.h"
#include "framework/behaviours/DragHandlerRotation.h"
#include "framework/views/StoreRows.h"
#include "home/garage/GarageRules.h"
#include "home/garage/GarageScenes.h"
#include "home/garage/GarageScreen.h"
#include "home/garage/RacerViewer.h"
#include "home/garage/VisualCarStatView.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string_view>

namespace vexa::game::home::testing
{
namespace
{
using garage::RacerViewer;
using vexa::platform::Quaternion;
using vexa::platform::Vector3;

// Drives the real viewer, drag handler and garage screen frame by frame and reads back transforms,
// material colours and bar fills. The fixture stores the car and item rows before the context
// starts; a test then either opens the garage, which hands its drag handler to the viewer, or
// builds a bare viewer and sets the handler itself. Drags go straight to the handler, which turns
// rotations that the viewer's camera reads on a later tick. The frame length matters to the
// results, because drag angles and the wait before the drift both scale with it.
constexpr float Frame = 0.1f;

class RacerViewerTest : public GarageFixture
{
protected:
    // The rows go in before the start, so a test that wants other colours on a car changes the
    // stored row before it opens the garage.
    void SetUp() override
    {
        AddGarageRows();
        ASSERT_NO_FATAL_FAILURE(StartGarage());
    }
    // Sets viewer as a side effect. Paint() dereferences it, so a test opens the garage and checks
    // viewer for null before it reads any colour.
    garage::GarageScreen* OpenGarage()
    {
        auto* screen = Load<garage::GarageScreen>(Scenes::GarageScreen);
        viewer = engine.FindObjectOfType<RacerViewer>();
        return screen;
    }
    static void Drag(DragHandlerRotation& handler, float x, float y)
    {
        vexa::platform::PointerEventData drag;
        drag.Delta = {x, y};
        handler.OnDrag(drag);
    }
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // 0.99999 lets through angles up to about half a degree.
    static bool Near(const Quaternion& a, const Quaternion& b)
    {
        return std::abs(Quaternion::Dot(a, b)) > 0.99999f;
    }
    // Reads the colours back from the material in the order PaintColors returns them. The two
    // arrays are compared place by place, so reordering these names breaks each comparison.
    std::array<vexa::platform::Color, 7> Paint() const
    {
        static constexpr std::array<std::string_view, 7> Properties{
            "_Primary_1", "_Primary_2", "_Secondary_1", "_Secondary_2",
            "_Tires",     "_Cockpit",   "_PatternColor"};
        std::array<vexa::platform::Color, 7> paint{};
        for (std::size_t index = 0; index < Properties.size(); ++index)
            paint[index] = viewer->Asset()->material()->GetColor(Properties[index]);
        return paint;
    }
    // An id without a row, such as 0, passes a null item to the rule. The temporary pointers live
    // until the return expression ends, so the raw pointers stay valid during the call.
    std::array<vexa::platform::Color, 7> PaintOf(std::uint32_t c1, std::uint32_t c2, std::uint32_t c3) const
    {
        auto of = [this](std::uint32_t id) { return gameData->GetElementById<CustomizationEntity>(id); };
        return garage::GarageRules::PaintColors(of(c1).get(), of(c2).get(), of(c3).get());
    }

    // Not owned: the scene or the instantiated object holds the viewer.
    RacerViewer* viewer = nullptr;
};

TEST_F(RacerViewerTest, TheCameraWaitsForADragHandlerThenCirclesTheContainer)
{
    // A viewer no garage hands a handler to, as the profile dialog's before its scene wires one.
    auto made = vexa::platform::GameObject::CreateTemplate("RacerViewer");
    garage::GarageScenes::BuildRacerViewer(*made);
    viewer =
        vexa::platform::GameObject::Instantiate(
            *made, Home().Get<vexa::platform::GameObject>(vexa::platform::ContextKeys::ContextView).get())
            ->GetComponent<RacerViewer>();
    ASSERT_NE(viewer, nullptr);
    engine.StepFrames(3);
    vexa::platform::Transform& cam = viewer->VehicleCam()->GetGameObject().GetTransform();
    EXPECT_EQ(cam.LocalPosition(), Vector3::Zero()) << "no handler: the camera stays put";

    auto& handlerObject = *vexa::platform::GameObject::Create("Drag");
    auto& handler = handlerObject.AddComponent<DragHandlerRotation>();
    // Keeps the drift out of the next tick, so that the rotation read after it is the one the
    // camera was placed with.
    handler.delay = 1000.0f;
    viewer->handler = &handler;
    engine.Tick(Frame);
    const vexa::platform::Transform& container = viewer->Parts().VehicleContainer->GetTransform();
    // The order of the factors counts: the drag tilt and the fixed 22 degrees act after the turn,
    // in the camera's own frame. With the other three rotations at identity the camera would stand
    // about 13 units above the container and 41 behind it.
    const Quaternion rot = handler.horizontal * container.Rotation() * handler.vertical *
                           Quaternion::AngleAxis(22.0f, Vector3::Right());
    const Vector3 expected =
        container.Position() + (rot * Vector3::Back()) * 43.0f + (rot * Vector3::Up()) * -3.3f;
    EXPECT_NEAR((cam.Position() - expected).Magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(Near(cam.Rotation(), rot));
}

TEST_F(RacerViewerTest, DraggingTiltsNoFurtherThanTwelveDegreesAndTheDriftResumesASecondAfterTheLastDrag)
{
    auto& handler = vexa::platform::GameObject::Create("Drag")->AddComponent<DragHandlerRotation>();
    // The drags below happen between ticks and scale by the length of the last frame, so one tick
    // of 0.1 s has to run first.
    engine.Tick(Frame);
    Drag(handler, 0.0f, 100.0f);
    EXPECT_NEAR(Quaternion::Angle(handler.vertical, Quaternion::Identity()), 12.0f, 0.01f)
        << "a large drag up";
    // 5 px give 3.5 degrees, so 100 px would ask for 70. Landing at 8.5 shows that the limited
    // angle is what the handler keeps; a stored 70 would still read 12 after this drag.
    Drag(handler, 0.0f, -5.0f);
    EXPECT_NEAR(Quaternion::Angle(handler.vertical, Quaternion::Identity()), 12.0f - 3.5f, 0.01f)
        << "dragging back down works from there";
    const Quaternion afterDrag = handler.horizontal;
    for (int frame = 0; frame < 9; ++frame) engine.Tick(Frame);
    EXPECT_TRUE(Near(handler.horizontal, afterDrag)) << "still within the second";
    Drag(handler, 10.0f, 0.0f);
    const Quaternion turned = handler.horizontal;
    EXPECT_NEAR(Quaternion::Angle(turned, afterDrag), 15.0f, 0.01f) << "10 px x 15 x 0.1 s";
    // By now 1.8 s have passed since the first drags but only 0.9 s since the last one, so a wait
    // counted from the first would already have ended.
    for (int frame = 0; frame < 9; ++frame) engine.Tick(Frame);
    EXPECT_TRUE(Near(handler.horizontal, turned)) << "a drag restarts the wait";
    // At 1.2 s after the last drag about 0.2 s of drift has run, some 0.6 degrees. The lower bound
    // of 0.2 leaves room for the frame in which the wait ends.
    for (int frame = 0; frame < 3; ++frame) engine.Tick(Frame);
    EXPECT_GT(Quaternion::Angle(handler.horizontal, turned), 0.2f) << "drifting at 3 degrees a second";
    handler.ResetCamera();
    EXPECT_EQ(handler.horizontal, DragHandlerRotation::ResetHorizontal);
    EXPECT_EQ(handler.vertical, DragHandlerRotation::ResetVertical);
    // The reset pose is slightly tilted, so a reset is not the same as setting identity.
    EXPECT_NEAR(Quaternion::Angle(handler.vertical, Quaternion::Identity()), 2.98f, 0.01f);
}

TEST_F(RacerViewerTest, TheGarageHandsOverItsHandlerAndImageAndShowingTheGarageResetsTheCamera)
{
    auto* screen = OpenGarage();
    ASSERT_NE(viewer, nullptr);
    DragHandlerRotation& handler = *screen->Parts().RacerDragHandler;
    // Viewer and platform share one handler, so a single drag or reset reaches both.
    EXPECT_EQ(viewer->handler.Get(), &handler);
    EXPECT_EQ(viewer->Platform()->handler.Get(), &handler);
    EXPECT_EQ(screen->Parts().RenderUi->GetCamera(), viewer->VehicleCam());
    for (auto* tile : screen->CardTiles()) EXPECT_EQ(tile->RenderObject().Get(), viewer->VehicleCam());
    Drag(handler, 30.0f, 30.0f);
    HomeSignal<shell::ScreenChangedSignal>()->Dispatch(shell::HomeScreens::Main);
    EXPECT_NE(handler.horizontal, DragHandlerRotation::ResetHorizontal) << "another screen";
    HomeSignal<shell::ScreenChangedSignal>()->Dispatch(shell::HomeScreens::Garage);
    EXPECT_EQ(handler.horizontal, DragHandlerRotation::ResetHorizontal);
    EXPECT_EQ(handler.vertical, DragHandlerRotation::ResetVertical);
    Root().Get<SetMainViewVisibilitySignal>()->Dispatch(false);
    EXPECT_FALSE(viewer->Parts().VehicleContainer->ActiveSelf()) << "an overlay hides the car";
    Root().Get<SetMainViewVisibilitySignal>()->Dispatch(true);
    EXPECT_TRUE(viewer->Parts().VehicleContainer->ActiveSelf());
}

TEST_F(RacerViewerTest, TheCarIsPaintedWithItsColoursAndAMissingItemShowsTheDefaultLook)
{
    // Car 3: colour 1 is 12, colours 2 and 3 are 11; car 7 has no colour 2 and a colour 3 without data.
    auto seven = gameData->GetElementById<CustomizationEntity>(11);
    // Changed before the garage opens, so the screen builds its first view from these values.
    account->GetElementById<VehicleEntity>(7)->customization_id_color_2 = 0;
    account->GetElementById<VehicleEntity>(7)->customization_id_color_3 = 13;
    account->GetElementById<VehicleEntity>(7)->customization_id_pattern = 0;
    auto* screen = OpenGarage();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(Paint(), PaintOf(11, 11, 11)) << "the active car";
    vexa::platform::PointerEventData tap;
    screen->Parts().PrevCar->OnPointerClick(tap);
    EXPECT_EQ(Paint(), PaintOf(12, 11, 11)) << "seven colours in order";
    screen->Parts().CarToggleThree->OnPointerClick(tap);
    EXPECT_EQ(Paint(), PaintOf(11, 0, 13));
    // Place 2 is _Secondary_1, which takes its colour from the car's second item.
    EXPECT_EQ(Paint()[2], garage::GarageRules::DefaultColor) << "no colour 2: the default look";
    EXPECT_EQ(viewer->Asset()->material()->GetTexture("_Pattern"), nullptr) << "and no pattern";
    EXPECT_FALSE(screen->Slot(1).IsBuyFrameShown());
    EXPECT_EQ(screen->Slot(1).GetCustomizationEntity(), nullptr) << "an empty slot";
    // Compares with item 11's own colour directly, without going through PaintOf.
    EXPECT_EQ(seven->BaseColor(), Paint()[0]);
}

TEST_F(RacerViewerTest, TheStatBarsFollowCarSwitchesButNotCustomizations)
{
    auto* screen = OpenGarage();
    auto* bars = engine.FindObjectOfType<garage::VisualCarStatView>();
    ASSERT_NE(bars, nullptr);
    EXPECT_FLOAT_EQ(bars->Parts().Health->FillAmount(), 0.5f) << "car 5";
    vexa::platform::PointerEventData tap;
    screen->Parts().NextCar->OnPointerClick(tap);
    EXPECT_FLOAT_EQ(bars->Parts().Health->FillAmount(), 0.7f) << "car 7";
    // The row sent is car 3 while car 7 is on show, and the bars keep the value of car 7.
    HomeSignal<shell::ApplyCustomizationSignal>()->Dispatch(account->GetElementById<VehicleEntity>(3));
    EXPECT_FLOAT_EQ(bars->Parts().Health->FillAmount(), 0.7f) << "a customization leaves the bars alone";
}

}  // namespace
}  // namespace vexa::game::home::testing
