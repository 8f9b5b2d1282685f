/*
 * Checks widgets that turn a camera's view or a material into something shown on the UI, inside an
 * engine whose frames the tests step by hand. For the render image, a rectangle's size passes
 * through a clamping rule into a texture, which then has to appear both as the camera's target and
 * on the widget's material. The tests change the size, camera, preference or enabled state and
 * compare texture pointers to tell a rebuild from a texture that was kept. The masking tests check
 * which objects a camera draws and that layers are left as they were. The last test checks that
 * tints stay out of a material shared by two widgets.
 */
#include "framework/widgets/MaskUI.h"
#include "framework/widgets/RenderMask.h"
#include "framework/widgets/RenderUI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

// Negative sides become 16 and large ones stop at 2048, but zero stays zero. That exception
// matters: a side that comes to 0 is how the widget knows to make no texture at all.
TEST(RenderUiSizeRule, ClampsNegativeAndOversizedSidesAndKeepsTheRest)
{
    // The pairs sit on both sides of each limit: -1 is lifted to 16 while 0 and 1 pass through,
    // and 2048 passes while 2049 is cut to 2048.
    const std::vector<std::pair<int, int>> cases{{-1, 16},   {-5000, 16},  {0, 0},       {1, 1},
                                                 {600, 600}, {2048, 2048}, {2049, 2048}, {100000, 2048}};
    for (const auto& [value, expected] : cases)
    {
        SCOPED_TRACE(value);
        EXPECT_EQ(RenderUI::GetValue(value), expected);
    }
}

// A render image on a rectangle of a chosen size, with a camera pointed at it.
class RenderUiTest : public ::testing::Test
{
protected:
    // The image stays inactive while its components are added and the preferences are handed over,
    // so it first goes active in Show with its size and preferences already set.
    RenderUiTest()
    {
        // Registered under the path the widget itself names, and before the widget is added, so
        // the shader is known by the time a material is needed.
        Shader::Register(std::string(RenderUI::ShaderPath));
        cameraObject = GameObject::Create("ViewerCamera");
        camera = &cameraObject->AddComponent<Camera>();
        image = GameObject::Create("Viewer");
        image->SetActive(false);
        rect = &image->AddComponent<RectTransform>();
        view = &image->AddComponent<RenderUI>();
        view->SetPreferences(&preferences);
    }
    // The size is set before activation and the camera comes last. Callers may read the texture
    // straight afterwards without stepping a frame, as the anti-aliasing test does. To show a new
    // case, deactivate the image first.
    void Show(Vector2 size)
    {
        rect->SetSizeDelta(size);
        image->SetActive(true);
        view->SetCamera(camera);
    }
    // Reads the texture from the material, not from the widget, so it proves what is really drawn.
    // A disabled widget has no material, so call this only while it is enabled.
    std::shared_ptr<Texture> Shown() const
    {
        return view->RenderMaterial()->GetTexture(RenderUI::TextureProperty);
    }

    // Members are built before the constructor body runs, so the engine already exists when that
    // body calls the static GameObject::Create.
    Engine engine;
    MemoryPreferences preferences;
    // The objects and components below are plain pointers the fixture neither owns nor deletes.
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    GameObject* image = nullptr;
    RectTransform* rect = nullptr;
    RenderUI* view = nullptr;
};

TEST_F(RenderUiTest, TextureFollowsTheRectangleInWholePixelsAndIsRebuiltOncePerChange)
{
    // Fractions are dropped, not rounded: 600.7 gives 600, where rounding would give 601.
    Show({600.7f, 300.2f});
    engine.StepFrames(1);
    std::shared_ptr<RenderTexture> first = view->GetTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 600);
    EXPECT_EQ(first->Height(), 300);
    EXPECT_EQ(first->Name(), "RenderUI-Texture 600x300");
    EXPECT_EQ(first->DepthBits(), 8);
    EXPECT_EQ(first->Format(), RenderTextureFormat::ARGB32);
    EXPECT_EQ(camera->TargetTexture(), first);
    EXPECT_EQ(Shown(), first);
    engine.StepFrames(3);
    EXPECT_EQ(view->GetTexture(), first) << "an unchanged size keeps the texture";

    // Only the width changes in whole pixels. The height goes from 300.2 to 300.0 and is 300 both
    // times, so one differing side is enough to cause a rebuild.
    rect->SetSizeDelta({601.0f, 300.0f});
    engine.StepFrames(1);
    std::shared_ptr<RenderTexture> second = view->GetTexture();
    EXPECT_NE(second, first);
    // The test still holds a pointer to the old texture, so it can only have stopped being created
    // because it was released explicitly, not because its last owner went away.
    EXPECT_FALSE(first->IsCreated());
    EXPECT_EQ(second->Width(), 601);
    EXPECT_EQ(camera->TargetTexture(), second);
    engine.StepFrames(3);
    EXPECT_EQ(view->GetTexture(), second);
}

// A rectangle 5000 wide never equals its 2048 wide texture. The widget therefore has to compare
// sizes after the clamp; comparing the raw side would find a difference on every frame and rebuild
// each time.
TEST_F(RenderUiTest, RectanglesBeyondTheSizeRuleAreBuiltOnceNotEveryFrame)
{
    struct Case
    {
        Vector2 size;
        int width;
        int height;
    };
    const std::vector<Case> cases{
        {{5000.0f, 300.0f}, 2048, 300}, {{-40.0f, 300.0f}, 16, 300}, {{3000.0f, 3000.0f}, 2048, 2048}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.size.x) + " x " + std::to_string(test.size.y));
        Show(test.size);
        engine.StepFrames(1);
        std::shared_ptr<RenderTexture> built = view->GetTexture();
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->Width(), test.width);
        EXPECT_EQ(built->Height(), test.height);
        engine.StepFrames(3);
        EXPECT_EQ(view->GetTexture(), built);
        // Refresh reports whether it rebuilt, so false confirms that the clamped size already
        // matches the texture.
        EXPECT_FALSE(view->Refresh());
        // Hidden again so that the next Show sets its size before the image goes active.
        image->SetActive(false);
    }
}

// 0.4 is cut to 0, and the size rule keeps 0 instead of lifting it to 16, so neither the widget,
// the camera nor the material gets a texture. Widening to 10 recovers within one frame, and 10
// stays 10 because only negative sides become 16.
TEST_F(RenderUiTest, SideBelowOnePixelMakesNoTexture)
{
    Show({0.4f, 300.0f});
    engine.StepFrames(2);
    EXPECT_EQ(view->X(), 0);
    EXPECT_EQ(view->GetTexture(), nullptr);
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    EXPECT_EQ(Shown(), nullptr);
    rect->SetSizeDelta({10.0f, 300.0f});
    engine.StepFrames(1);
    ASSERT_NE(view->GetTexture(), nullptr);
    EXPECT_EQ(view->GetTexture()->Width(), 10);
}

TEST_F(RenderUiTest, AntiAliasingFollowsTheHighDefinitionPreference)
{
    // The absent case has to come first: the preferences live as long as the fixture, so once a
    // string is stored the key is no longer missing.
    const std::vector<std::pair<const char*, int>> cases{{nullptr, 1}, {"False", 1}, {"True", 4}};
    for (const auto& [stored, samples] : cases)
    {
        SCOPED_TRACE(stored == nullptr ? "absent" : stored);
        if (stored != nullptr) preferences.SetString(RenderUI::HighDefinitionPreference, stored);
        Show({64.0f, 64.0f});
        EXPECT_EQ(view->GetTexture()->AntiAliasing(), samples);
        // The size is the same in each case, so hiding the image is what makes the next Show build
        // a texture with the newly stored preference.
        image->SetActive(false);
    }
}

// The widget must clear the target of the camera it leaves, or two cameras would draw into one
// texture. A null camera is allowed and just releases the current one.
TEST_F(RenderUiTest, NewCameraTakesTheTextureFromThePreviousOne)
{
    Show({64.0f, 32.0f});
    Camera& other = GameObject::Create("Other")->AddComponent<Camera>();
    view->SetCamera(&other);
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    EXPECT_EQ(other.TargetTexture(), view->GetTexture());
    view->SetCamera(nullptr);
    EXPECT_EQ(other.TargetTexture(), nullptr);
}

TEST_F(RenderUiTest, DisablingDropsMaterialAndTextureAndTheSizeSetterRebuilds)
{
    Show({64.0f, 32.0f});
    std::shared_ptr<RenderTexture> built = view->GetTexture();
    // The rectangle is still 64 wide, so the 2048 can only come from the setter: 5000 goes in and
    // the size rule cuts it.
    view->SetX(5000);
    EXPECT_TRUE(view->Refresh());
    EXPECT_EQ(view->X(), 2048);
    EXPECT_NE(view->GetTexture(), built);
    EXPECT_EQ(view->GetTexture()->Width(), 2048);

    view->SetEnabled(false);
    EXPECT_EQ(view->RenderMaterial(), nullptr);
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    view->SetEnabled(true);
    EXPECT_NE(view->GetTexture(), nullptr);
    // SetCamera is not called again after enabling, so the widget remembers its camera while
    // disabled and hands it the new texture itself.
    EXPECT_EQ(camera->TargetTexture(), view->GetTexture());
}

// A masking camera and a few objects on their own layers, some listed.
class RenderMaskTest : public ::testing::Test
{
protected:
    // The camera object is inactive until the mask's list is filled, so the mask first goes active
    // with its objects known. Only the car is listed; the wheel and the hidden part belong to it
    // as children, and the other object is left out.
    RenderMaskTest()
    {
        GameObject* cameraObject = GameObject::Create("MaskCamera");
        cameraObject->SetActive(false);
        camera = &cameraObject->AddComponent<Camera>();
        mask = &cameraObject->AddComponent<RenderMask>();
        car = Drawn("Car", 5, nullptr);
        wheel = Drawn("Wheel", 3, car);
        hiddenPart = Drawn("HiddenPart", 4, car);
        hiddenPart->SetActive(false);
        other = Drawn("Other", 2, nullptr);
        mask->objects.emplace_back(car);
        cameraObject->SetActive(true);
    }
    static GameObject* Drawn(const char* name, int layer, GameObject* parent)
    {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLayer(layer);
        object->AddComponent<MeshRenderer>();
        return object;
    }
    // Handles that no longer point to a renderer are skipped, so the result can be shorter than
    // what the camera recorded.
    std::vector<std::string> DrawnNames() const
    {
        std::vector<std::string> names;
        for (const Handle<Renderer>& renderer : camera->LastDrawn())
            if (renderer) names.push_back(renderer->GetGameObject().Name());
        return names;
    }

    Engine engine;
    Camera* camera = nullptr;
    RenderMask* mask = nullptr;
    GameObject* car = nullptr;
    GameObject* wheel = nullptr;
    GameObject* hiddenPart = nullptr;
    GameObject* other = nullptr;
};

// 128 has only bit 7 set, while the objects sit on layers 2 to 5. The car and its wheel must still
// be drawn, and the layers must read 5, 3, 4 and 2 again after the render and after two more
// frames. The inactive part is not drawn although its parent is listed.
TEST_F(RenderMaskTest, CameraDrawsOnlyTheListedObjectsWhichKeepTheirOwnLayers)
{
    EXPECT_TRUE(mask->active);
    EXPECT_EQ(camera->CullingMask(), 128);
    camera->Render();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Car", "Wheel"}));
    EXPECT_EQ(car->Layer(), 5);
    EXPECT_EQ(wheel->Layer(), 3);
    EXPECT_EQ(hiddenPart->Layer(), 4);
    EXPECT_EQ(other->Layer(), 2);
    engine.StepFrames(2);
    EXPECT_EQ(car->Layer(), 5);
    EXPECT_EQ(wheel->Layer(), 3);
}

TEST(MaskUi, TintsGoToItsOwnCopyOfTheMaskMaterial)
{
    Engine engine;
    auto shared = std::make_shared<Material>(Shader::Register("VEXA/UI/Mask"));
    shared->SetName("Swatch");
    auto& first = GameObject::Create("First")->AddComponent<MaskUI>();
    auto& second = GameObject::Create("Second")->AddComponent<MaskUI>();
    first.DefaultMaterial = shared;
    second.DefaultMaterial = shared;
    EXPECT_EQ(first.GetColor(), Color::White());
    first.SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    first.SetColor2(Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(first.GetMaterial()->GetColor(MaskUI::ColorProperty), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(first.GetMaterial()->GetColor(MaskUI::Color2Property), Color(0.0f, 0.0f, 1.0f, 1.0f));
    // Asking twice gives the same copy. A new copy on each call would lose tints set through an
    // earlier one.
    EXPECT_EQ(first.GetMaterial(), first.GetMaterial());
    EXPECT_NE(first.GetMaterial(), second.GetMaterial());
    // Had a tint been written to the shared material, the second widget would have taken it over
    // as well.
    EXPECT_FALSE(shared->HasProperty(MaskUI::ColorProperty));
    EXPECT_FALSE(second.GetMaterial()->HasProperty(MaskUI::ColorProperty));

    // Without a default material there is nothing to copy, so the material stays null, yet the
    // widget still remembers the colour it was given.
    auto& bare = GameObject::Create("Bare")->AddComponent<MaskUI>();
    bare.SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(bare.GetMaterial(), nullptr);
    EXPECT_EQ(bare.GetColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace vexa::game
