/*
 * Runs the asset manager and the instance providers against small manifests, and then opens the
 * shipped bundles themselves. The fixture writes one manifest per bundle path into a temporary
 * folder, wires the manager through the injector and steps the engine so that loading advances
 * frame by frame. A test that needs particular contents must overwrite its manifests before
 * loading starts. Progress arrives on two routes, the promise and a sink, which are merged into
 * one series. Templates are made by builders in a shared registry, so a test that registers a
 * builder removes it again at its end.
 */
#include "framework/assets/AssetBundle.h"
#include "framework/assets/AssetBundleInstanceProvider.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/assets/ResourceInstanceProvider.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Injector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;
using ::testing::HasSubstr;

// The order counts, because tests derive progress steps from it. Shop is fifth, so breaking it
// leaves four steps; teamlogos is seventh, so its step is the seventh value; race comes last.
// There are 22 paths.
const std::vector<std::string> BundlePaths = {
    "AssetBundles/sprites/caricons",  "AssetBundles/sprites/componenticons",
    "AssetBundles/sprites/perks",     "AssetBundles/sprites/powerups",
    "AssetBundles/sprites/shop",      "AssetBundles/ui/leagueicons",
    "AssetBundles/sprites/teamlogos", "AssetBundles/sprites/toolboxes",
    "AssetBundles/sprites/tracks",    "AssetBundles/ui/teamchat",
    "AssetBundles/ui/notifications",  "AssetBundles/sprites/questrewardicons",
    "AssetBundles/ui/challenges",     "AssetBundles/ui/carditems",
    "AssetBundles/garage/cars",       "AssetBundles/garage/patterns",
    "AssetBundles/garage/trails",     "AssetBundles/garage/horns",
    "AssetBundles/sprites/booster",   "AssetBundles/fonts",
    "AssetBundles/ui/toolboxes",      "AssetBundles/race",
};

// Builds a manifest that lists the names as 64 by 64 sprites. The comma goes in front of every
// entry but the first, so an empty list still gives valid JSON. Names are inserted unescaped and
// must not contain quotes or backslashes.
std::string Sprites(std::initializer_list<std::string_view> names)
{
    std::string list;
    for (std::string_view name : names)
        list += std::string(list.empty() ? "" : ",") + R"({"name":")" + std::string(name) +
                R"(","width":64,"height":64})";
    return R"({"sprites":[)" + list + "]}";
}

// Records the error lines written while it lives.
class ErrorLines
{
public:
    // Other levels are dropped, so tests can demand an exact number of errors. The lambda holds
    // `this`, so an instance must not be copied or moved while its sink is installed.
    ErrorLines()
        : _previous(Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) Lines.emplace_back(line);
        }))
    {
    }
    // Puts the earlier sink back while `Lines` still exists.
    ~ErrorLines() { Log::SetSink(_previous); }
    std::vector<std::string> Lines;

private:
    Log::Sink _previous;
};

// A read-only data folder of its own with every bundle the client opens, and the Main context's part of
// the wiring: the root object that hosts routines, the routine runner and the folders.
class AssetManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Parameterised tests have names such as FailsTheLoadingWithItsReason/0. The slash would
        // create a nested directory, so it becomes an underscore. The process id keeps apart test
        // processes that run side by side.
        std::string testName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(testName.begin(), testName.end(), '/', '_');
        folder = std::filesystem::temp_directory_path() /
                 ("vexa-assets-" + std::to_string(::getpid()) + "-" + testName);
        // An empty object is a valid manifest, so all bundles open even when a test fills only a
        // few.
        for (const std::string& path : BundlePaths) WriteBundle(path, "{}");
        engine.Scenes().RegisterScene(0, "Main",
                                      [](Scene& scene) { GameObject::CreateInScene("Main", scene); });
        // The scene has to be loaded before the bindings below: its callback creates the Main
        // object, and the result of Find is dereferenced at once.
        engine.Scenes().LoadScene(0);
        auto paths = std::make_shared<ApplicationPaths>();
        paths->StreamingAssetsPath = folder;
        injector.Bind<GameObject>().ToValue(*GameObject::Find("Main")).ToName(ContextKeys::ContextView);
        injector.Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton();
        injector.Bind<ApplicationPaths>().ToValue(paths);
        injector.Bind<IAssetManager>().To<AssetManager>().ToSingleton();
    }
    void TearDown() override
    {
        // The error_code overload reports a failed removal without throwing, so leftovers on disk
        // do not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Creates missing parent folders and truncates, so a second call for the same path replaces
    // the `{}` written by SetUp.
    void WriteBundle(const std::string& path, const std::string& manifest)
    {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::trunc) << manifest;
    }

    // Loads the way the Main context does: promise progress and the sink feed one loading bar.
    std::shared_ptr<IAssetManager> StartLoading()
    {
        // The listeners are attached after LoadAssetBundles has returned. That loses nothing,
        // because the first bundle opens in a later frame. The sink's values go into both lists,
        // so `bar` shows the combined order and `sinkValues` what came by that route.
        auto manager = injector.Get<IAssetManager>();
        promise = manager->LoadAssetBundles();
        manager->SetLoadingProgressSink([this](float value) {
            sinkValues.push_back(value);
            bar.push_back(value);
        });
        promise->Progress([this](float value) { bar.push_back(value); });
        return manager;
    }
    std::shared_ptr<IAssetManager> Loaded()
    {
        auto manager = StartLoading();
        // One frame more than the 21 that loading takes.
        engine.StepFrames(22);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and do
        // not compile in a function that returns one.
        EXPECT_EQ(promise->GetState(), Promise<void>::State::Resolved) << promise->Error();
        return manager;
    }

    // Declared ahead of the injector, so the injector is destroyed while the engine still exists.
    Engine engine;
    Injector injector;
    std::filesystem::path folder;
    std::shared_ptr<Promise<void>> promise;
    std::vector<float> bar;
    std::vector<float> sinkValues;
};

TEST_F(AssetManagerTest, BundlesOpenOverTwentyOneFramesWithOneRisingProgressSeries)
{
    std::vector<float> expected;
    float progress = AssetManager::InitialProgress;
    // Added up step by step, since a product could round differently and the series is compared
    // for exact equality. The bounds checked below fit a start of 0.3 and steps of 0.015: the
    // first value is 0.315 and the last 0.3 + 21 * 0.015 = 0.615.
    for (int i = 0; i < 21; ++i) expected.push_back(progress += AssetManager::PROGRESS_VALUE);

    auto manager = StartLoading();
    EXPECT_TRUE(bar.empty()) << "nothing opens inside the call, before the caller listens";
    // Values seen by the end of each frame: two bundles in frame 7, nothing for the race bundle in 21.
    std::vector<std::size_t> seen;
    for (int frame = 1; frame <= 21; ++frame)
    {
        // Checked before the frame runs, so the promise must settle in frame 21 and not earlier.
        EXPECT_TRUE(promise->IsPending()) << "frame " << frame;
        engine.StepFrames(1);
        seen.push_back(bar.size());
    }
    // 22 bundles open in 21 frames: frame 7 takes the count from 6 to 8, and frame 21 adds none,
    // leaving 21 values.
    EXPECT_EQ(seen, (std::vector<std::size_t>{1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12,
                                              13, 14, 15, 16, 17, 18, 19, 20, 21, 21}));
    EXPECT_EQ(promise->GetState(), Promise<void>::State::Resolved);
    EXPECT_EQ(bar, expected);
    EXPECT_NEAR(bar.front(), 0.315f, 1e-6f);
    EXPECT_NEAR(bar.back(), 0.615f, 1e-6f);
    // Index 6 is the seventh step, 0.3 + 7 * 0.015 = 0.405, and the one value that arrives through
    // the sink.
    EXPECT_EQ(sinkValues, std::vector<float>{expected[6]}) << "the team-logo step goes to the signal";

    EXPECT_NE(manager->GetAssetBundle(AssetManager::BUNDLE_CARD_ICONS), nullptr);
    EXPECT_NE(manager->GetAssetBundle(AssetManager::BUNDLE_RACE), nullptr);
    EXPECT_EQ(manager->GetAssetBundle(2), nullptr);
    EXPECT_EQ(manager->LoadAssetBundles(), promise) << "a second call does not load again";
}

// One way to damage a bundle and what the failure must say. `reason` is matched as a part of the
// promise's error, so it need not be the whole message.
struct BrokenBundle
{
    std::string what;
    std::optional<std::string> manifest;  // none: no file
    std::string reason;
};

// Adds the parameter to the wired fixture. SetUp runs anew for each damaged manifest, so no case
// sees another's files.
class BrokenBundleTest : public AssetManagerTest, public ::testing::WithParamInterface<BrokenBundle>
{
};

TEST_P(BrokenBundleTest, FailsTheLoadingWithItsReason)
{
    const std::string broken = "AssetBundles/sprites/shop";
    // SetUp left all files intact, so shop becomes the one broken bundle. The damage has to be
    // done before loading reads the file.
    if (GetParam().manifest)
        WriteBundle(broken, *GetParam().manifest);
    else
        std::filesystem::remove(folder / broken);
    ErrorLines errors;
    auto manager = StartLoading();
    // More than the 21 frames a full load needs, so the count of 4 below means that loading
    // stopped and was not merely unfinished.
    engine.StepFrames(30);
    ASSERT_EQ(promise->GetState(), Promise<void>::State::Rejected);
    EXPECT_THAT(promise->Error(), HasSubstr(broken));
    EXPECT_THAT(promise->Error(), HasSubstr(GetParam().reason));
    EXPECT_EQ(bar.size(), 4u) << "loading stops at the broken bundle";
    EXPECT_EQ(errors.Lines.size(), 1u);
    // Getters can still be called after a rejected load and find nothing.
    EXPECT_EQ(manager->GetShopSprite("coins"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Manifests, BrokenBundleTest,
    ::testing::Values(BrokenBundle{"missing file", std::nullopt, "cannot read"},
                      BrokenBundle{"not JSON", "{\"sprites\": [", "not valid JSON"},
                      BrokenBundle{"sprite without a size", R"({"sprites":[{"name":"ic_coins"}]})",
                                   "needs a width and a height"},
                      BrokenBundle{"unknown section", R"({"sounds":[{"name":"horn"}]})", "unknown section"},
                      BrokenBundle{"name listed twice", Sprites({"ic_coins", "ic_coins"}), "listed twice"}));

TEST_F(AssetManagerTest, GettersTurnServerNamesIntoAssetNames)
{
    // The builder does nothing, as only the names of the resulting templates matter here.
    AssetTemplates::Register("TestRow", [](GameObject&) {});
    // All manifests are written before Loaded(), since the manager takes its contents from the
    // files while loading.
    WriteBundle("AssetBundles/sprites/caricons",
                Sprites({"car_viper_w_s", "car_viper_w_l", "car_viper_c_l"}));
    WriteBundle("AssetBundles/sprites/perks", Sprites({"perk_ghost_w_s", "perk_ghost_c_l"}));
    WriteBundle("AssetBundles/sprites/powerups", Sprites({"powerup_missile_w_s", "powerup_missile_c_l"}));
    WriteBundle("AssetBundles/sprites/shop", Sprites({"ic_coins"}));
    WriteBundle("AssetBundles/sprites/tracks", Sprites({"ic_track_3_small", "ic_track_3_large"}));
    WriteBundle("AssetBundles/garage/horns", Sprites({"ic_horn_honk_s", "ic_horn_honk_l"}));
    WriteBundle("AssetBundles/sprites/teamlogos",
                Sprites({"teamlogol1_bg", "teamlogol1_4", "teamlogol2_4", "teamlogoOverride_4"}));
    WriteBundle("AssetBundles/sprites/toolboxes", Sprites({"img_toolbox_gold", "img_toolbox_gold_hd"}));
    WriteBundle("AssetBundles/ui/carditems",
                R"({"templates":[{"name":"CarCollectionCardItem","builder":"TestRow"},
                                 {"name":"PowerupCollectionCardItem","builder":"TestRow"},
                                 {"name":"CollectionCardItem","builder":"TestRow"}]})");
    WriteBundle("AssetBundles/ui/toolboxes",
                R"({"templates":[{"name":"toolbox_gold","builder":"NotRegistered"}]})");
    // Lists no power-up, so the race power-up case below has to find its sprite in
    // sprites/powerups.
    WriteBundle("AssetBundles/race", Sprites({"perk_ghost_w_s"}));
    auto manager = Loaded();

    // The four flags are, in order, power-up, perk, component and car. As plain booleans they can
    // be swapped without a compile error, so mind the order when adding a key.
    const CardAssetKey perk{"perk", "perk_ghost", false, true, false, false};
    const CardAssetKey car{"car", "car_viper", false, false, false, true};
    using Name = std::optional<std::string>;
    // Reduces a found sprite or object to an optional name, so one table can hold both kinds and
    // "not found" is compared as nullopt.
    auto sprite = [](const std::optional<Sprite>& found) { return found ? Name(found->Name) : std::nullopt; };
    auto made = [](const GameObject* found) { return found ? Name(found->Name()) : std::nullopt; };
    // `get` is a deferred call, so the lookup runs in the loop, inside the trace that names its
    // case.
    struct Case
    {
        std::string what;
        std::function<Name()> get;
        Name expected;
    };
    // Card sprite names end in w or c for white or coloured and s or l for size. Colour counts
    // only at L: a coloured perk at M gives perk_ghost_w_s, at L perk_ghost_c_l. Tracks differ, as
    // M already takes the large image. Team logo layer 1 falls back to teamlogol1_bg for an
    // unlisted number such as -7, while layer 2 gives nothing.
    const std::vector<Case> cases = {
        {"coloured only at size L", [&] { return sprite(manager->GetCardSprite(perk, AssetSize::M, true)); },
         "perk_ghost_w_s"},
        {"coloured L", [&] { return sprite(manager->GetCardSprite(perk, AssetSize::L, true)); },
         "perk_ghost_c_l"},
        {"white L", [&] { return sprite(manager->GetCardSprite(car, AssetSize::L, false)); },
         "car_viper_w_l"},
        {"no card", [&] { return sprite(manager->GetCardSprite(std::nullopt, AssetSize::S, false)); },
         std::nullopt},
        {"other card type",
         [&] {
             // The name and the car flag match a listed sprite, so the type "trophy" alone makes
             // this lookup come back empty.
             return sprite(manager->GetCardSprite(
                 CardAssetKey{"trophy", "car_viper", false, false, false, true}, AssetSize::S, false));
         },
         std::nullopt},
        {"race power-up",
         [&] { return sprite(manager->GetPowerUpSpriteRace("powerup_missile", AssetSize::L, true)); },
         "powerup_missile_c_l"},
        {"shop", [&] { return sprite(manager->GetShopSprite("coins")); }, "ic_coins"},
        {"track M is large", [&] { return sprite(manager->GetTrackIcon(3, AssetSize::M)); },
         "ic_track_3_large"},
        {"track S is small", [&] { return sprite(manager->GetTrackIcon(3, AssetSize::S)); },
         "ic_track_3_small"},
        {"horn L", [&] { return sprite(manager->GetHornIcon("honk", AssetSize::L)); }, "ic_horn_honk_l"},
        {"logo layer 1", [&] { return sprite(manager->GetTeamLogoL1(4)); }, "teamlogol1_4"},
        {"logo layer 1 falls back", [&] { return sprite(manager->GetTeamLogoL1(-7)); }, "teamlogol1_bg"},
        {"logo layer 2 has no fallback", [&] { return sprite(manager->GetTeamLogoL2(-7)); }, std::nullopt},
        {"logo override", [&] { return sprite(manager->GetTeamLogoOverride(4)); }, "teamlogoOverride_4"},
        {"toolbox hd", [&] { return sprite(manager->GetToolboxSpriteHd("gold")); }, "img_toolbox_gold_hd"},
        {"perk sprite of the race bundle", [&] { return sprite(manager->GetPerkSprite("ghost")); },
         "perk_ghost_w_s"},
        {"car item", [&] { return made(manager->GetCardItem(car)); }, "CarCollectionCardItem"},
        {"power-up before perk",
         [&] {
             // Both the power-up and the perk flag are set and the power-up row must win, so the
             // order of those two checks matters.
             return made(manager->GetCardItem(CardAssetKey{"power_up", "", true, true, false, false}));
         },
         "PowerupCollectionCardItem"},
        {"component item is a car item",
         [&] {
             // A component has no row template of its own and shares the car's.
             return made(manager->GetCardItem(CardAssetKey{"component", "", false, false, true, false}));
         },
         "CarCollectionCardItem"},
        {"no kind row", [&] { return made(manager->GetCardItem(CardAssetKey{})); }, "CollectionCardItem"},
        {"a path is only a key", [&] { return sprite(manager->GetShopSprite("../../shop")); }, std::nullopt},
        {"unknown chassis",
         [&]() -> Name { return manager->GetVehicleChassisAsset("viper") ? "found" : Name(); }, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.get(), c.expected);
    }
    // The getter hands out the shared template and not a fresh copy, so a change made to it would
    // show for later callers.
    EXPECT_EQ(manager->GetCardItem(car), manager->GetCardItem(car)) << "the same template every time";

    ErrorLines errors;
    // The toolbox bundle opened although its builder is unknown. The gap shows only when the
    // template is requested, which gives null and one error. `errors` is created this late so that
    // it counts just this request.
    EXPECT_EQ(manager->GetToolbox("gold"), nullptr) << "its builder is not registered";
    EXPECT_EQ(errors.Lines.size(), 1u);
    AssetTemplates::Unregister("TestRow");
}

TEST(AssetBundleInstanceProviderTest, CopiesAreNumberedLayeredAndParented)
{
    Engine engine;
    int builds = 0;
    AssetTemplates::Register("Missile", [&](GameObject& root) {
        // Counts template builds, as distinct from copies. The offset and the child on layer 3 are
        // there to be compared with the copies later.
        ++builds;
        root.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        GameObject::Create("Body", &root)->SetLayer(3);
    });
    std::string error;
    auto bundle = AssetBundle::LoadFromManifest(
        R"({"templates":[{"name":"Missile_Player","builder":"Missile"},{"name":"Missile_Ghost","builder":"Missile"}]})",
        "race", error);
    ASSERT_NE(bundle, nullptr) << error;

    // Three copies from one provider get the suffixes 0, 1 and 2. The null parent leaves them
    // without a parent, and layer 8 goes on the copy itself while Body keeps 3.
    AssetBundleInstanceProvider atRoot(bundle, "Missile_Player", 8, nullptr);
    std::vector<GameObject*> made;
    for (int i = 0; i < 3; ++i) made.push_back(atRoot.GetInstance<GameObject>());
    ASSERT_NE(made[2], nullptr);
    EXPECT_EQ(made[0]->Name(), "Missile_Player_0");
    EXPECT_EQ(made[2]->Name(), "Missile_Player_2");
    EXPECT_EQ(made[2]->Parent(), nullptr);
    EXPECT_EQ(made[2]->Layer(), 8);
    EXPECT_EQ(made[2]->FindChild("Body")->Layer(), 3) << "only the copy's own layer changes";
    EXPECT_EQ(builds, 1) << "the template is loaded once";

    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    // The holder stands at x = 10. A copy that kept its world position when parented would end
    // with a local x of 1 - 10 = -9, so the expected local x of 1 shows that the template's offset
    // is applied relative to the parent.
    AssetBundleInstanceProvider parented(bundle, "Missile_Ghost", 0, &holder->GetTransform());
    GameObject* child = parented.GetInstance<GameObject>();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Name(), "Missile_Ghost_0") << "each provider counts its own copies";
    EXPECT_EQ(child->Parent(), holder);
    EXPECT_EQ(child->GetTransform().LocalPosition(), Vector3(1.0f, 2.0f, 3.0f)) << "local values are kept";

    ErrorLines errors;
    // A provider can be made for an unlisted name; asking it for an instance gives null, and the
    // two steps together log one error.
    AssetBundleInstanceProvider missing(bundle, "Missile_Unknown", 0, nullptr);
    EXPECT_EQ(missing.GetInstance<GameObject>(), nullptr);
    EXPECT_EQ(errors.Lines.size(), 1u);

    // Takes the builder's registered name directly, with no bundle, and follows the same naming,
    // layer and parent rules.
    ResourceInstanceProvider resource("Missile", 2, &holder->GetTransform());
    GameObject* fromResources = resource.GetInstance<GameObject>();
    ASSERT_NE(fromResources, nullptr);
    EXPECT_EQ(fromResources->Name(), "Missile_0");
    EXPECT_EQ(fromResources->Parent(), holder);
    EXPECT_EQ(fromResources->Layer(), 2);
    // The builder captures the local `builds` by reference, so it must leave the registry before
    // this function returns.
    AssetTemplates::Unregister("Missile");
}

// The bundles the client ships: every one opens, and the fixed names the getters fall back to are there.
TEST(ShippedAssetBundlesTest, EveryBundleOpens)
{
    const char* sourceFolder = std::getenv("VEXA_SOURCE_DIR");
    if (sourceFolder == nullptr) GTEST_SKIP() << "VEXA_SOURCE_DIR is set when the tests run through CTest";
    Engine engine;
    RacerAsset::RegisterShaders();
    const std::filesystem::path assets = std::filesystem::path(sourceFolder) / "assets";
    std::map<std::string, std::shared_ptr<AssetBundle>> opened;
    // Walks the same list the fixture writes, so a path added there needs a shipped bundle as
    // well.
    for (const std::string& path : BundlePaths)
    {
        SCOPED_TRACE(path);
        std::string error;
        opened[path] = AssetBundle::LoadFromFile(assets / path, error);
        // ASSERT ends the test here, because the next line uses the pointer.
        ASSERT_NE(opened[path], nullptr) << error;
        EXPECT_FALSE(opened[path]->GetAllAssetNames().empty());
    }
    // These literal paths must be in BundlePaths: operator[] on a missing key would insert a null
    // pointer, which is then dereferenced. teamlogol1_bg is the sprite that GetTeamLogoL1 falls
    // back to.
    EXPECT_TRUE(opened["AssetBundles/sprites/teamlogos"]->LoadSprite("teamlogol1_bg"));
    EXPECT_NE(opened["AssetBundles/garage/cars"]->LoadChassisAsset("viper"), nullptr);
    auto trail = opened["AssetBundles/garage/trails"]->LoadTrailAsset("basic");
    ASSERT_NE(trail, nullptr);
    EXPECT_NE(trail->material(), nullptr);
}

}  // namespace
}  // namespace vexa::game
