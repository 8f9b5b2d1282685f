/*
 * Covers shader lookup, material copies and the way a renderer hands out its material. The tests
 * share a fixture that collects log warnings and empties the shader registry afterwards, because
 * both the log sink and the registered shaders outlive a single test.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{

class MaterialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed. Lines below Warning are dropped.
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level >= LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override
    {
        Log::SetSink(_previousSink);
        Shader::UnregisterAll();
    }

    std::vector<std::string> warnings;

private:
    Log::Sink _previousSink;
};

TEST_F(MaterialTest, FindGivesTheRegisteredShaderAndNullptrWithAWarningOtherwise)
{
    auto paint = Shader::Register("VEXA/Test/Paint", 2450);

    EXPECT_EQ(Shader::Find("VEXA/Test/Paint"), paint);
    // Registering a known name again returns the existing shader and logs no warning, even with
    // another queue number.
    EXPECT_EQ(Shader::Register("VEXA/Test/Paint", 1000), paint);
    EXPECT_TRUE(warnings.empty());

    EXPECT_EQ(Shader::Find("VEXA/Test/Missing"), nullptr);
    // An ASSERT, because the next line indexes the first warning and must not run on an empty
    // list.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("VEXA/Test/Missing"), std::string::npos);
}

TEST_F(MaterialTest, ACopyChangesIndependentlyOfItsOriginal)
{
    auto shader = Shader::Register("VEXA/Test/Trail", 3000);
    auto pattern = std::make_shared<Texture2D>(4, 4, "pattern");
    Material original(shader);
    original.SetColor("_Color_1", Color::Red());
    original.SetTexture("_Pattern", pattern);
    original.SetMainTextureOffset({0.25f, 0.0f});

    Material copy(original);
    copy.SetColor("_Color_1", Color::Blue());
    copy.SetMainTextureOffset({-0.5f, 0.0f});
    copy.SetTexture("_Pattern", nullptr);
    copy.SetRenderQueue(2999);

    EXPECT_EQ(original.GetColor("_Color_1"), Color::Red());
    EXPECT_EQ(original.MainTextureOffset(), Vector2(0.25f, 0.0f));
    EXPECT_EQ(original.GetTexture("_Pattern"), pattern);
    // The original takes its queue from the shader, 3000; the 2999 set on the copy does not reach
    // it.
    EXPECT_EQ(original.RenderQueue(), 3000);
    EXPECT_EQ(copy.RenderQueue(), 2999);
    EXPECT_EQ(copy.GetShader(), shader);
    EXPECT_NE(copy.InstanceId(), original.InstanceId());
    // A texture set to null still counts as a property of the material, unlike a name that was not
    // set.
    EXPECT_TRUE(copy.HasProperty("_Pattern"));
    EXPECT_FALSE(copy.HasProperty("_Color_2"));
    EXPECT_EQ(copy.GetTextureScale("_MainTex"), Vector2(1.0f, 1.0f));
}

TEST_F(MaterialTest, ReadingARenderersMaterialCopiesTheSharedOneButNotAnOwnOne)
{
    Engine engine;
    auto shared = std::make_shared<Material>(Shader::Register("VEXA/Test/Paint"));
    shared->SetMainColor(Color::White());
    MeshRenderer& first = GameObject::Create("first")->AddComponent<MeshRenderer>();
    MeshRenderer& second = GameObject::Create("second")->AddComponent<MeshRenderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    // The first read through GetMaterial gives this renderer its own copy, and later reads return
    // that same copy. GetSharedMaterial on the other renderer makes none.
    auto own = first.GetMaterial();
    own->SetMainColor(Color::Red());
    EXPECT_NE(own, shared);
    EXPECT_EQ(first.GetMaterial(), own);
    EXPECT_EQ(shared->MainColor(), Color::White());
    EXPECT_EQ(second.GetSharedMaterial(), shared);

    // A material passed to SetMaterial counts as the renderer's own, so reading it back returns
    // the same object.
    second.SetMaterial(shared);
    EXPECT_EQ(second.GetMaterial(), shared);
}

}  // namespace
}  // namespace vexa::platform
