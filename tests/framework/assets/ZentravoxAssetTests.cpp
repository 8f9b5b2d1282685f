/*
 * Creates one asset of each listed type through CreateAsset and checks the name and the starting
 * values that other code builds on. It then takes a racer made that way straight to Spawn, with
 * neither chassis nor trail set.
 */
#include "framework/assets/ZentravoxAsset.h"

#include "framework/assets/CarVisualAssets.h"
#include "framework/localisation/LanguageAsset.h"
#include "framework/assets/RacerPrefab.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

TEST(ZentravoxAssetTest, CreateAssetMakesAnEmptyAssetNamedAfterItsType)
{
    struct Case
    {
        std::string_view typeName;
        std::function<std::shared_ptr<ZentravoxAsset>()> create;
    };
    // The lambdas return pointers to the concrete types, which convert to the shared base type, so
    // a single loop can check them all by Name.
    const std::vector<Case> cases = {
        {"ChassisAsset", [] { return ZentravoxAsset::CreateAsset<ChassisAsset>(); }},
        {"TextureAsset", [] { return ZentravoxAsset::CreateAsset<TextureAsset>(); }},
        {"TrailAsset", [] { return ZentravoxAsset::CreateAsset<TrailAsset>(); }},
        {"RacerAsset", [] { return ZentravoxAsset::CreateAsset<RacerAsset>(); }},
        {"AbilityAsset", [] { return ZentravoxAsset::CreateAsset<AbilityAsset>(); }},
        {"Bunnyhop", [] { return ZentravoxAsset::CreateAsset<Bunnyhop>(); }},
        {"FXEffect", [] { return ZentravoxAsset::CreateAsset<FXEffect>(); }},
        {"StorageAsset", [] { return ZentravoxAsset::CreateAsset<StorageAsset>(); }},
        {"LanguageAsset", [] { return ZentravoxAsset::CreateAsset<LanguageAsset>(); }},
        {"LanguageAssetBundle", [] { return ZentravoxAsset::CreateAsset<LanguageAssetBundle>(); }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.typeName);
        const std::shared_ptr<ZentravoxAsset> asset = test.create();
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->Name, test.typeName);
        // The first asset is still held while the second is made, so the two cannot share an
        // address by chance.
        EXPECT_NE(test.create(), asset) << "a new asset every time";
    }

    const auto chassis = ZentravoxAsset::CreateAsset<ChassisAsset>();
    EXPECT_EQ(chassis->LowPoly, nullptr);
    // A starting scale of one leaves a car's size unchanged when a chassis sets no scale of its
    // own.
    EXPECT_EQ(chassis->Scale, Vector3::One());
    EXPECT_EQ(chassis->Scale_Race, Vector3::One());
    EXPECT_EQ(chassis->Trail_Position, Vector3(0.0f, 0.1f, -3.0f));
    EXPECT_FLOAT_EQ(chassis->Trail_Thickness, 2.0f);
    EXPECT_TRUE(chassis->anchor.empty());
    EXPECT_EQ(ZentravoxAsset::CreateAsset<TrailAsset>()->material(), nullptr) << "no template, no material";

    // The race's cars are made this way and spawned at once.
    Engine engine;
    // Declared after the engine, so the racer's pointer is released first when the test ends.
    const auto racer = ZentravoxAsset::CreateAsset<RacerAsset>();
    EXPECT_EQ(racer->quality(), RacerAsset::Quality::Low);
    EXPECT_EQ(racer->chassis(), nullptr);
    EXPECT_EQ(racer->trail(), nullptr);
    EXPECT_EQ(racer->mesh(), nullptr);
    EXPECT_TRUE(racer->abilities.empty());
    // Low is already the starting quality; it is set again so that the racer goes through the
    // setter before it is spawned.
    racer->SetQuality(RacerAsset::Quality::Low);
    GameObject* car = racer->Spawn();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Name(), "RacerAsset");
    // The car refers back to this very asset, not to a copy.
    EXPECT_EQ(car->GetComponent<RacerPrefab>()->GetTemplate(), racer);
}

}  // namespace
}  // namespace vexa::game
