/*
 * Spawns racing cars from an asset, steps the engine, and compares the resulting objects,
 * materials and textures with the chassis and trail that were put in. Spawn and the asset's
 * setters only mark a car as dirty, and the next engine frame does the build, so checks on the
 * built look come after StepFrames. Paint colours and patterns go straight to the materials
 * without a rebuild. Most expectations compare shared pointers, which means they ask for the very
 * same object and not for an equal one. Lifetime checks use weak pointers or handles, so that the
 * test itself keeps nothing alive.
 */
#include "framework/assets/CarVisualAssets.h"
#include "framework/assets/RacerPrefab.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

// All pictures have the same size, yet each call returns a new object, so comparing pointers is
// enough to tell which chassis field a material took its texture from.
std::shared_ptr<Texture2D> Picture(const char* name) { return std::make_shared<Texture2D>(64, 64, name); }

// One chassis and one trail from the garage bundles, and seven distinct paint colours.
class CarVisualAssetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before the Shader::Find call below, which looks the trail shader up by name.
        RacerAsset::RegisterShaders();
        chassis->LowPoly = std::make_shared<Mesh>("viper_low");
        chassis->HighPoly = std::make_shared<Mesh>("viper_high");
        // The two scales differ from each other and from 1, so a test can see which one was
        // applied: a low quality car takes Scale_Race, 0.5, and a high quality car takes Scale, 2.
        chassis->Scale = {2.0f, 2.0f, 2.0f};
        chassis->Scale_Race = {0.5f, 0.5f, 0.5f};
        chassis->AO = Picture("ao");
        chassis->Bump = Picture("bump");
        chassis->Ramp = Picture("ramp");
        chassis->Ramp_Race = Picture("ramp_race");
        chassis->Gloss = Picture("gloss");
        chassis->Gloss_Race = Picture("gloss_race");
        chassis->Shadow = Picture("shadow");

        // The ribbon is created as a child through the raw pointer while this local still owns the
        // template. The move into the asset has to be the last step, because the local is empty
        // after it.
        auto trailTemplate = GameObject::CreateTemplate("trail_basic");
        GameObject::Create("Ribbon", trailTemplate.get())
            ->AddComponent<TrailRenderer>()
            .SetSharedMaterial(std::make_shared<Material>(Shader::Find(RacerAsset::TrailShaderName)));
        trailAsset->trailTemplate = std::move(trailTemplate);
        // Only red varies: index 0 gives 0.0, index 3 gives 0.3 and index 6 gives 0.6. A colour
        // that lands in the wrong shader property therefore compares unequal.
        for (std::size_t i = 0; i < colors.size(); ++i)
            colors[i] = Color(static_cast<float>(i) / 10.0f, 0.5f, 0.5f, 1.0f);
    }

    // A car set up as the race does, spawned; its look is built at the next frame.
    std::shared_ptr<RacerAsset> Car(RacerAsset::Quality quality)
    {
        // Returns the asset and no game object; a test that wants the car calls Spawn on the
        // result. Assets made in one test share the same chassis and the same source trail.
        auto asset = std::make_shared<RacerAsset>();
        asset->SetChassis(chassis);
        asset->SetQuality(quality);
        asset->SetTrail(trailAsset);
        return asset;
    }
    // Dereferences without a check, so the object must carry a RacerPrefab, as a spawned car does.
    static RacerPrefab& PrefabOf(GameObject* car) { return *car->GetComponent<RacerPrefab>(); }
    // Gives null for a car that has no trail. A trail that does exist must hold at least one
    // TrailRenderer, since front() is taken from the list directly.
    static TrailRenderer* TrailOf(GameObject* car)
    {
        GameObject* trail = PrefabOf(car).trail.Get();
        return trail == nullptr ? nullptr : trail->GetComponentsInChildren<TrailRenderer>(true).front();
    }

    // Declared first so that it is constructed before the assets and destroyed after them; the
    // trail template is then released while the engine still exists.
    Engine engine;
    std::shared_ptr<ChassisAsset> chassis = std::make_shared<ChassisAsset>();
    std::shared_ptr<TrailAsset> trailAsset = std::make_shared<TrailAsset>();
    std::array<Color, 7> colors;
};

// Covers the race look from spawn to first build. The chassis carries every texture, so the
// missing ones below are left out because of the quality, not for lack of a source.
TEST_F(CarVisualAssetsTest, LowQualityCarIsBuiltAtTheNextFrameWithRaceTexturesAndNoShadow)
{
    auto asset = Car(RacerAsset::Quality::Low);
    GameObject* car = asset->Spawn();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Name(), "RacerAsset");
    EXPECT_TRUE(PrefabOf(car).isDirty);
    EXPECT_EQ(car->FindChild("Mesh_Chassis"), nullptr) << "built at the next frame";

    engine.StepFrames(1);
    RacerPrefab& prefab = PrefabOf(car);
    EXPECT_FALSE(prefab.isDirty);
    EXPECT_EQ(prefab.meshFilter().SharedMesh(), chassis->LowPoly);
    // The renderer holds the asset's own material object, so a property written to that material
    // later shows on the car without another build.
    EXPECT_EQ(prefab.meshRenderer().GetSharedMaterial(), asset->material());
    EXPECT_EQ(car->GetTransform().LocalScale(), chassis->Scale_Race);
    const Material& paint = *asset->material();
    EXPECT_EQ(paint.GetShader(), Shader::Find(RacerAsset::RacerShaderName));
    EXPECT_EQ(paint.GetTexture("_AmbientOcclusion"), nullptr);
    EXPECT_EQ(paint.GetTexture("_Bump"), nullptr);
    EXPECT_EQ(paint.GetTexture("_ToonRamp"), chassis->Ramp_Race);
    EXPECT_EQ(paint.GetTexture("_Glossiness"), chassis->Gloss_Race);

    GameObject* fx = prefab.fx.Get();
    ASSERT_NE(fx, nullptr);
    // The chassis does have a Shadow texture; low quality still gets no shadow object.
    EXPECT_EQ(fx->FindChild("FX_Shadow"), nullptr);
    GameObject* trail = fx->FindChild("FX_Trail");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(prefab.trail.Get(), trail);
    EXPECT_EQ(trail->GetTransform().LocalPosition(), chassis->Trail_Position);
    TrailRenderer* ribbon = TrailOf(car);
    EXPECT_FLOAT_EQ(ribbon->WidthMultiplier(), chassis->Trail_Thickness);
    // The expected material comes from asset->trail(), the car's own copy of the trail, and not
    // from the fixture's trailAsset.
    EXPECT_EQ(ribbon->GetSharedMaterial(), asset->trail()->material());
    EXPECT_EQ(asset->trail()->material()->RenderQueue(), 2999);
}

// Follows the signal from the setters to the car: which setters raise it, what the rebuild
// replaces, and when a car stops listening.
TEST_F(CarVisualAssetsTest, ChangesThatRaiseOnUpdateRebuildTheCar)
{
    auto asset = Car(RacerAsset::Quality::Low);
    int raised = 0;
    const vexa::platform::SignalConnection onUpdate = asset->OnUpdate.AddListener([&] { ++raised; });
    // The values are the ones Car has already set, so a count of 1 also shows that setting an
    // unchanged value still raises the signal.
    const std::vector<std::pair<std::string, std::function<void()>>> setters = {
        {"chassis", [&] { asset->SetChassis(chassis); }},
        {"quality", [&] { asset->SetQuality(RacerAsset::Quality::Low); }},
        {"trail", [&] { asset->SetTrail(trailAsset); }},
    };
    for (const auto& [what, set] : setters)
    {
        SCOPED_TRACE(what);
        // Starts the count again for each setter; without it the second one would read 2.
        raised = 0;
        set();
        EXPECT_EQ(raised, 1) << "also on an asset that was never spawned";
    }
    // Colour and pattern are written into the existing material, so neither needs a rebuild and
    // neither may raise the signal.
    raised = 0;
    asset->SetColor(colors);
    asset->SetPattern(nullptr);
    EXPECT_EQ(raised, 0);

    GameObject* car = asset->Spawn();
    engine.StepFrames(1);
    RacerPrefab& prefab = PrefabOf(car);
    // The dirty mark is set inside the call, while the mesh changes a frame later. The prefab
    // reference stays usable because a rebuild keeps the component and replaces what hangs below
    // it.
    asset->SetQuality(RacerAsset::Quality::High);
    EXPECT_TRUE(prefab.isDirty);
    engine.StepFrames(1);
    EXPECT_EQ(prefab.meshFilter().SharedMesh(), chassis->HighPoly);
    EXPECT_EQ(car->GetTransform().LocalScale(), chassis->Scale);
    EXPECT_EQ(asset->material()->GetTexture("_AmbientOcclusion"), chassis->AO);
    EXPECT_EQ(car->ChildCount(), 2u) << "FX and the one mesh child, reused";
    ASSERT_EQ(prefab.fx->ChildCount(), 2u) << "the old trail is gone, a new trail and a shadow are there";
    GameObject* shadow = prefab.fx->FindChild("FX_Shadow");
    ASSERT_NE(shadow, nullptr);
    // Position and scale are local values, so the scale of 2 that the chassis gives the car is not
    // part of the 18.
    EXPECT_EQ(shadow->GetTransform().LocalPosition(), Vector3(0.0f, 0.01f, 0.0f));
    EXPECT_EQ(shadow->GetTransform().LocalScale(), Vector3(18.0f, 18.0f, 18.0f));
    const Material& shadowMaterial = *shadow->GetComponent<MeshRenderer>()->GetSharedMaterial();
    EXPECT_EQ(shadowMaterial.GetShader(), Shader::Find(RacerAsset::ShadowShaderName));
    EXPECT_EQ(shadowMaterial.MainTexture(), chassis->Shadow);
    EXPECT_EQ(shadowMaterial.RenderQueue(), 2998);

    // A change made while the component is disabled leaves no mark.
    prefab.SetEnabled(false);
    asset->SetQuality(RacerAsset::Quality::Low);
    EXPECT_FALSE(prefab.isDirty) << "a disabled car does not follow its asset";
    prefab.SetEnabled(true);
    auto other = Car(RacerAsset::Quality::Low);
    prefab.SetTemplate(other);
    // Runs a frame before the old asset changes, so a dirty mark left by enabling or by the new
    // template cannot be mistaken for a reaction to the old one.
    engine.StepFrames(1);
    asset->SetQuality(RacerAsset::Quality::High);
    EXPECT_FALSE(prefab.isDirty) << "the old template is no longer followed";
    other->SetQuality(RacerAsset::Quality::High);
    EXPECT_TRUE(prefab.isDirty);
}

// Checks where each colour ends up and that one car's colours reach neither another car nor the
// shared trail asset.
TEST_F(CarVisualAssetsTest, ColoursGoToThePaintAndToTheCarsOwnTrailCopy)
{
    // The garage may have used the shared trail's material before the race copies the trail.
    for (const bool sharedMaterialMadeFirst : {false, true})
    {
        SCOPED_TRACE(sharedMaterialMadeFirst ? "shared trail material made first" : "not made yet");
        if (sharedMaterialMadeFirst)
        {
            ASSERT_NE(trailAsset->material(), nullptr);
        }
        auto first = Car(RacerAsset::Quality::Low);
        auto second = Car(RacerAsset::Quality::Low);
        first->SetColor(colors);

        // The reference is good as long as the car keeps this trail copy. Calling SetTrail here
        // would release the copy and its material.
        const Material& trail = *first->trail()->material();
        EXPECT_EQ(trail.GetColor("_Color_1"), colors[0]);
        EXPECT_EQ(trail.GetColor("_Color_4"), colors[3]);
        // The fifth trail slot takes index 6, whose red is 0.6. Simply counting on would take
        // index 4, red 0.4, and fail here.
        EXPECT_EQ(trail.GetColor("_Color_5"), colors[6]) << "tyres and cockpit are skipped";
        EXPECT_NE(first->trail(), trailAsset);
        EXPECT_NE(first->trail()->material(), second->trail()->material());
        // Asks whether the property exists at all, which is stricter than comparing colours: the
        // uncoloured car's trail must not have been written to.
        EXPECT_FALSE(second->trail()->material()->HasProperty("_Color_1"));
        EXPECT_FALSE(trailAsset->material()->HasProperty("_Color_1"));
        EXPECT_EQ(trail.GetShader(), Shader::Find(RacerAsset::TrailShaderName));
        EXPECT_EQ(trail.RenderQueue(), 2999);
    }

    auto first = Car(RacerAsset::Quality::Low);
    first->SetColor(colors);

    const Material& paint = *first->material();
    // The order matters, since the name at position i is checked against colors[i]. Indices 4 and
    // 5, the ones the trail leaves out, are _Tires and _Cockpit here.
    const std::array<const char*, 7> paintProperties = {
        "_Primary_1", "_Primary_2", "_Secondary_1", "_Secondary_2", "_Tires", "_Cockpit", "_PatternColor",
    };
    for (std::size_t i = 0; i < paintProperties.size(); ++i)
        EXPECT_EQ(paint.GetColor(paintProperties[i]), colors[i]) << paintProperties[i];

    auto pattern = std::make_shared<TextureAsset>();
    pattern->Low = Picture("stripes_low");
    pattern->High = Picture("stripes_high");
    for (const RacerAsset::Quality quality : {RacerAsset::Quality::Low, RacerAsset::Quality::High})
    {
        const bool high = quality == RacerAsset::Quality::High;
        SCOPED_TRACE(high ? "high" : "low");
        auto car = Car(quality);
        // Done before a real pattern is set, so the missing property shows that null writes
        // nothing into a fresh material.
        car->SetPattern(nullptr);
        EXPECT_FALSE(car->material()->HasProperty("_Pattern")) << "no pattern, nothing";
        car->SetPattern(pattern);
        // Car has set the quality by now, and that decides which of the two pictures is taken.
        EXPECT_EQ(car->material()->GetTexture("_Pattern"), high ? pattern->High : pattern->Low);
    }
}

TEST_F(CarVisualAssetsTest, TrailSwitchedOffBeforeTheFirstBuildIsMadeInactive)
{
    // The asset pointer is a temporary that ends with this statement, so the spawned car must keep
    // its asset alive until the build.
    GameObject* car = Car(RacerAsset::Quality::High)->Spawn();
    // There is no trail object yet, so the choice has to be remembered and applied when the build
    // creates one.
    PrefabOf(car).SetShowTrail(false);
    engine.StepFrames(1);
    GameObject* trail = PrefabOf(car).trail.Get();
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->ActiveSelf());
    // Acts on the existing trail at once; no frame runs between this call and the check.
    PrefabOf(car).SetShowTrail(true);
    EXPECT_TRUE(trail->ActiveSelf());
}

// Sets a trail and high quality on purpose: without a chassis the FX object still gets neither a
// trail nor a shadow.
TEST_F(CarVisualAssetsTest, WithoutAChassisTheCarHasNoMeshNoTrailAndKeepsItsScale)
{
    auto asset = std::make_shared<RacerAsset>();
    asset->SetQuality(RacerAsset::Quality::High);
    asset->SetTrail(trailAsset);
    GameObject* car = asset->Spawn();
    // Set between spawn and build, to a value that no chassis in this fixture uses, so a build
    // that wrote a scale would be noticed.
    car->GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    engine.StepFrames(1);
    RacerPrefab& prefab = PrefabOf(car);
    // The build still counts as done, so a car without a chassis is not left dirty.
    EXPECT_FALSE(prefab.isDirty);
    EXPECT_EQ(prefab.meshFilter().SharedMesh(), nullptr);
    EXPECT_EQ(car->GetTransform().LocalScale(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(prefab.fx->ChildCount(), 0u);
    EXPECT_EQ(prefab.trail.Get(), nullptr);
    EXPECT_FALSE(asset->material()->HasProperty("_ToonRamp")) << "no chassis textures to refresh";
}

// A registered shader is preferred over the bundle's object of the same name, and the bundle's own
// is kept when the name is not registered.
TEST_F(CarVisualAssetsTest, TheTrailCopyKeepsItsShaderWhenTheClientDoesNotKnowTheShadersName)
{
    struct Case
    {
        const char* what;
        std::string shaderName;
        bool registered;
    };
    const std::vector<Case> cases = {
        {"registered name: the client's shader", std::string(RacerAsset::TrailShaderName), true},
        {"unknown name: the bundle's own shader", "Bundle/Unlisted", false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        // The bundle's material carries a shader object of its own under that name.
        auto bundleShader = std::make_shared<Shader>(test.shaderName);
        auto ribbonTemplate = GameObject::CreateTemplate("trail_bundle");
        GameObject::Create("Ribbon", ribbonTemplate.get())
            ->AddComponent<TrailRenderer>()
            .SetSharedMaterial(std::make_shared<Material>(bundleShader));
        TrailAsset bundled;
        bundled.trailTemplate = std::move(ribbonTemplate);
        const std::shared_ptr<Material> copy = bundled.material();
        ASSERT_NE(copy, nullptr);
        // In the registered case both shader objects have the same name, so only the pointer shows
        // that the copy was switched to the registered one.
        EXPECT_EQ(copy->GetShader(), test.registered ? Shader::Find(test.shaderName) : bundleShader);
        EXPECT_EQ(copy->RenderQueue(), 2999);
    }
}

// Checks ownership over a rebuild and over the destruction of the car.
TEST_F(CarVisualAssetsTest, RebuildsAndADestroyedCarLeaveNothingBehind)
{
    auto asset = Car(RacerAsset::Quality::High);
    GameObject* car = asset->Spawn();
    engine.StepFrames(1);
    GameObject* shadow = PrefabOf(car).fx->FindChild("FX_Shadow");
    ASSERT_NE(shadow, nullptr);
    const std::weak_ptr<Material> firstShadowMaterial =
        shadow->GetComponent<MeshRenderer>()->GetSharedMaterial();
    // A copy of the handle, because the prefab's own trail field points to the new trail after the
    // rebuild.
    const Handle<GameObject> firstTrail = PrefabOf(car).trail;

    asset->SetQuality(RacerAsset::Quality::High);
    engine.StepFrames(1);
    EXPECT_TRUE(firstShadowMaterial.expired()) << "each rebuild's shadow material goes with its shadow";
    EXPECT_TRUE(firstTrail.IsMissing());
    EXPECT_EQ(PrefabOf(car).fx->ChildCount(), 2u);

    const std::weak_ptr<RacerAsset> watched = asset;
    // The car pointer must not be used from here on. The setters below still raise the asset's
    // signal, which must not reach the destroyed car.
    GameObject::DestroyImmediate(car);
    asset->SetQuality(RacerAsset::Quality::Low);
    asset->SetChassis(chassis);
    engine.StepFrames(1);
    // The local pointer is the last owner: neither the car nor a listener may still hold the
    // asset, or the reset below would not free it.
    EXPECT_EQ(asset.use_count(), 1) << "the destroyed car let go of its asset";
    asset.reset();
    EXPECT_TRUE(watched.expired());
}

// Even when given the same source asset, SetTrail makes a new copy and releases the old one
// together with its material.
TEST_F(CarVisualAssetsTest, SettingTheTrailAgainReplacesTheCarsCopy)
{
    auto asset = Car(RacerAsset::Quality::Low);
    std::weak_ptr<TrailAsset> firstCopy = asset->trail();
    std::weak_ptr<Material> firstMaterial = asset->trail()->material();
    asset->SetTrail(trailAsset);
    EXPECT_TRUE(firstCopy.expired());
    EXPECT_TRUE(firstMaterial.expired());
    // Null is a valid argument and takes the trail away.
    asset->SetTrail(nullptr);
    EXPECT_EQ(asset->trail(), nullptr);
}

TEST_F(CarVisualAssetsTest, TrailTemplateWithoutAMaterialGivesNoTrail)
{
    auto bare = GameObject::CreateTemplate("trail_bare");
    GameObject::Create("Ribbon", bare.get())->AddComponent<TrailRenderer>();
    // Replaces the fixture's template before Car hands the trail asset to the new car, so the car
    // sees the template without a material.
    trailAsset->trailTemplate = std::move(bare);
    GameObject* car = Car(RacerAsset::Quality::High)->Spawn();
    engine.StepFrames(1);
    EXPECT_FALSE(PrefabOf(car).isDirty);
    EXPECT_EQ(PrefabOf(car).trail.Get(), nullptr);
    // Looks the child up by name as well, because an empty handle alone would not rule out a
    // leftover trail object.
    EXPECT_EQ(PrefabOf(car).fx->FindChild(std::string(RacerPrefab::TrailName)), nullptr);
}

}  // namespace
}  // namespace vexa::game
