/*
 * Checks what one camera copies from another, the order in which cameras render within a frame,
 * and how listeners and disabled cameras behave. The tests step the engine or call Render, then
 * read the results from the cameras: the renderers last drawn, the render count and the list of
 * enabled cameras. Pre-cull listeners run before a camera picks what to draw, and post-render
 * listeners after it has drawn, so a pair of them can change the scene for one camera alone.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int MaskLayer = 7;

std::vector<std::string> DrawnNames(const Camera& camera)
{
    std::vector<std::string> names;
    // An entry can be empty, so it is tested before its name is read.
    for (const auto& renderer : camera.LastDrawn())
        if (renderer) names.push_back(renderer->GetGameObject().Name());
    return names;
}

TEST(CameraTest, CopyFromTakesSettingsButNotListenersOrEnabledState)
{
    Engine engine;
    GameObject* sourceObject = GameObject::Create("source");
    sourceObject->SetLayer(5);
    sourceObject->GetTransform().SetPosition({0.0f, 120.0f, -40.0f});
    Camera& source = sourceObject->AddComponent<Camera>();
    // The mask has one bit per layer: 1 << 7 is 128 and admits layer 7 alone.
    source.SetCullingMask(1 << MaskLayer);
    source.SetBackgroundColor(Color::Red());
    source.SetClearFlags(CameraClearFlags::SolidColor);
    source.SetFieldOfView(35.0f);
    source.SetOrthographic(true);
    source.SetOrthographicSize(500.0f);
    // Zero is an edge value that must be stored and copied as it is, not raised to some minimum.
    source.SetNearClipPlane(0.0f);
    source.SetFarClipPlane(2000.0f);
    source.SetDepth(3.0f);
    source.SetTargetTexture(std::make_shared<RenderTexture>(64, 32, 8));
    int sourceListenerRuns = 0;
    source.AddPreCullListener([&](Camera&) { ++sourceListenerRuns; });

    GameObject* copyObject = GameObject::Create("copy");
    Camera& copy = copyObject->AddComponent<Camera>();
    // Disabled before the copy while the source stays enabled, so a copied enabled state would
    // show up below.
    copy.SetEnabled(false);
    copy.CopyFrom(source);

    EXPECT_EQ(copy.CullingMask(), 1 << MaskLayer);
    EXPECT_EQ(copy.BackgroundColor(), Color::Red());
    EXPECT_EQ(copy.ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(copy.FieldOfView(), 35.0f);
    EXPECT_TRUE(copy.Orthographic());
    EXPECT_FLOAT_EQ(copy.OrthographicSize(), 500.0f);
    EXPECT_FLOAT_EQ(copy.NearClipPlane(), 0.0f);
    EXPECT_FLOAT_EQ(copy.FarClipPlane(), 2000.0f);
    EXPECT_FLOAT_EQ(copy.Depth(), 3.0f);
    EXPECT_EQ(copy.TargetTexture(), source.TargetTexture());
    EXPECT_EQ(copyObject->Layer(), 5);
    EXPECT_EQ(copyObject->GetTransform().Position(), Vector3(0.0f, 120.0f, -40.0f));
    EXPECT_FALSE(copy.Enabled());

    // Renders directly, as the camera is disabled; a listener copied from the source would raise
    // the count.
    copy.Render();
    EXPECT_EQ(sourceListenerRuns, 0);

    // Detaching one camera from the texture leaves the other rendering into it.
    copy.SetTargetTexture(nullptr);
    EXPECT_NE(source.TargetTexture(), nullptr);
}

// A camera that draws only what its listeners move to the mask layer, as a render mask does.
TEST(CameraTest, EachCameraRunsPreCullDrawAndPostRenderBeforeTheNextOneEveryFrame)
{
    Engine engine;
    std::vector<std::string> events;
    GameObject* car = GameObject::Create("car");
    car->AddComponent<MeshRenderer>();
    // Its layer is never changed to the mask layer, so neither camera may draw it.
    GameObject* ground = GameObject::Create("ground");
    ground->AddComponent<MeshRenderer>();

    // Enabled first but deeper: it must render second.
    Camera& late = GameObject::Create("late")->AddComponent<Camera>();
    late.SetDepth(1.0f);
    late.SetCullingMask(1 << MaskLayer);
    late.AddPreCullListener([&](Camera&) { events.push_back("late.pre"); });
    late.AddPostRenderListener([&](Camera&) { events.push_back("late.post"); });

    Camera& masked = GameObject::Create("masked")->AddComponent<Camera>();
    masked.SetCullingMask(1 << MaskLayer);
    masked.AddPreCullListener([&](Camera&) {
        events.push_back("masked.pre");
        // Moving the car here still counts for this render, because culling comes after the
        // listener.
        car->SetLayer(MaskLayer);
    });
    masked.AddPostRenderListener([&](Camera&) {
        events.push_back("masked.post");
        // Puts the car back before the other camera culls. That camera has the same mask and would
        // otherwise draw the car too.
        car->SetLayer(0);
    });

    // Two frames with two cameras and two events each give the eight entries below, and show that
    // the order holds again in the second frame.
    engine.StepFrames(2);

    EXPECT_THAT(events, ElementsAre("masked.pre", "masked.post", "late.pre", "late.post", "masked.pre",
                                    "masked.post", "late.pre", "late.post"));
    EXPECT_THAT(DrawnNames(masked), ElementsAre("car"));
    EXPECT_THAT(DrawnNames(late), IsEmpty());
    EXPECT_EQ(car->Layer(), 0);
    EXPECT_EQ(masked.RenderCount(), 2);
}

TEST(CameraTest, ListenersMayRemoveThemselvesAndDisabledCamerasDoNotRender)
{
    Engine engine;
    GameObject* object = GameObject::Create("camera");
    object->SetTag(std::string(Camera::MainCameraTag));
    Camera& camera = object->AddComponent<Camera>();
    int runs = 0;
    // Declared ahead of the listener and captured by reference, because the id is known only once
    // AddPreCullListener has returned.
    Camera::ListenerId once = 0;
    once = camera.AddPreCullListener([&](Camera& self) {
        ++runs;
        // Removes the listener while it is being run; the camera must cope with its list changing
        // at that moment.
        self.RemoveListener(once);
    });
    Camera& other = GameObject::Create("other")->AddComponent<Camera>();

    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_THAT(Camera::AllCameras(), ElementsAre(&camera, &other));
    engine.StepFrames(3);
    // Three frames were rendered, but the listener was gone after the first.
    EXPECT_EQ(runs, 1);

    camera.SetEnabled(false);
    engine.StepFrames(1);
    EXPECT_EQ(camera.RenderCount(), 3);
    // Both cameras rendered in the first three frames and only this one in the fourth, hence 4
    // against 3.
    EXPECT_EQ(other.RenderCount(), 4);
    // The tag is still set, but a disabled camera is not found as the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_THAT(Camera::AllCameras(), ElementsAre(&other));
}

}  // namespace
}  // namespace vexa::platform
