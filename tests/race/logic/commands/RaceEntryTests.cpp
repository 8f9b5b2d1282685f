#include "race/logic/RaceTestContext.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/assets/AssetBundle.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/pools/GamePool.h"
#include "framework/assets/IAssetManager.h"
#include "framework/assets/NoAssets.h"
#include "framework/Scenes.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "race/logic/commands/EnterRaceContextCommand.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceSignals.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::game::race::testing
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Sprite;

// The race bundle alone, with one plain template per race pool whose building is noted in the journal;
// every other asset is missing.
class RaceBundleAssets final : public vexa::game::testing::NoAssets
{
public:
    // Joins the registered template to the manifest entries below, which must name the same
    // builder.
    static constexpr const char* Builder = "RaceEntryTestObject";

    RaceBundleAssets()
    {
        // The template goes into a registry outside this object, so the destructor has to take it
        // out again.
        AssetTemplates::Register(Builder, [](GameObject& root) { Journal::Add("built " + root.Name()); });
        std::string manifest = R"({"templates":[)";
        for (const auto& pool : logic::RaceElementNames::Pools)
        {
            // An entry ends in a closing brace, while the opening text ends in a bracket. The
            // first pool therefore gets no comma before it and later ones do, giving
            // [{...},{...}].
            if (manifest.back() == '}') manifest += ",";
            manifest += R"({"name":")" + std::string(pool.AssetName) + R"(","builder":")" + Builder + R"("})";
        }
        manifest += "]}";
        std::string error;
        _race = AssetBundle::LoadFromManifest(manifest, "race", error);
        // A manifest that does not load is reported here with its error text, rather than showing
        // up later as empty pools.
        EXPECT_NE(_race, nullptr) << error;
    }
    ~RaceBundleAssets() override { AssetTemplates::Unregister(Builder); }

    std::shared_ptr<AssetBundle> GetAssetBundle(std::uint32_t id) const override
    {
        // Other bundle ids get null, so entering a race has to manage with this bundle alone.
        return id == AssetManager::BUNDLE_RACE ? _race : nullptr;
    }

private:
    std::shared_ptr<AssetBundle> _race;
};

class RaceEntryTest : public RaceFixture
{
protected:
    using GameObjectPool = vexa::platform::IPool<GameObject>;

    void SetUp() override
    {
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IAssetManager>()
                .ToValue(std::static_pointer_cast<IAssetManager>(assets))
                .CrossContext();
        };
        StartMain();
        // The fixture keeps the connections; the listeners write to its members, which the tests
        // clear between cases.
        connections.push_back(Root().Get<SwitchContextSignal>()->AddListener(
            [this](std::int32_t scene) { switches.push_back(scene); }));
        connections.push_back(Root().Get<ShowFloatingInfoSignal>()->AddListener(
            [this](const std::string& text) { infos.push_back(text); }));
        // Registered after StartMain and before a race is entered, so a load of one of these
        // indices finds a scene that notes when it is built.
        for (std::int32_t scene : {12, 13, 14, 15, 16, 17, 18, 19, Scenes::RaceView})
            engine.Scenes().RegisterScene(
                scene, std::string(Scenes::NameOf(scene)),
                [scene](vexa::platform::Scene&) { Journal::Add("scene built " + std::to_string(scene)); });
    }
    void SetTrack(std::uint32_t id)
    {
        // Clears the whole setup, not just the old track, so the new track is the only row.
        setup->Entities().clear();
        auto track = std::make_shared<RacetrackEntity>();
        track->id = id;
        setup->AddOrUpdate(track);
    }
    void Enter()
    {
        Root().Get<EnterContextSignal>()->Dispatch();
        // The loads run over several frames, so the effects of entering can be checked only after
        // stepping.
        engine.StepFrames(5);
    }

    std::vector<std::int32_t> switches;
    std::vector<std::string> infos;
    std::shared_ptr<RaceBundleAssets> assets = std::make_shared<RaceBundleAssets>();
};

// The pools are filled in the frame the loads start, the race loop starts once the track has loaded, and
// only then is the socket connected.
TEST_F(RaceEntryTest, ATrackWithASceneStartsTheLoopThenConnectsAndFillsThePools)
{
    SetTrack(1);
    StartRace();
    // Drops what starting the contexts wrote, so the positions and counts below concern the entry
    // alone.
    Journal::Lines.clear();
    Enter();
    EXPECT_EQ(Journal::Count("socket Connect"), 1);
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(device->ScreenSleepTimeout, vexa::platform::DeviceInfo::NeverSleep);
    auto* track = engine.Scenes().GetActiveScene();
    ASSERT_NE(track, nullptr);
    // Track 1 has the scene with build index 16.
    EXPECT_EQ(track->BuildIndex(), 16);

    const auto built = Journal::IndexOf("built Damage");
    const auto loopStarted = Journal::IndexOf("camera Init");
    const auto connected = Journal::IndexOf("socket Connect");
    // A negative index would pass the less-than checks below without proving anything, so it is
    // ruled out first.
    ASSERT_GE(built, 0);
    EXPECT_LT(built, Journal::IndexOf("scene built 16")) << "before the track has loaded";
    EXPECT_LT(built, loopStarted);
    EXPECT_LT(loopStarted, connected);

    // Instances that must exist before the first use. A pool that is not in this map is expected
    // to start with none.
    const std::map<logic::RaceElement, int> preFilled{{logic::RaceElement::DamageValueText, 30},
                                                      {logic::RaceElement::ExplosionAir, 2},
                                                      {logic::RaceElement::ExplosionGround, 2}};
    GameObject* raceRoot = race->ContextViewObject();
    for (const auto& asset : logic::RaceElementNames::Pools)
    {
        SCOPED_TRACE(asset.AssetName);
        // The race injector names its pools by element; the cast reaches InstanceCount on the
        // concrete pool.
        auto pool = std::dynamic_pointer_cast<GamePool>(Race().Get<GameObjectPool>(asset.Element));
        ASSERT_NE(pool, nullptr);
        const auto filled = preFilled.find(asset.Element);
        EXPECT_EQ(pool->InstanceCount(), filled == preFilled.end() ? 0 : filled->second);
        std::vector<GameObject*> lent;
        // The whole stock is borrowed before anything goes back; returning at once could yield the
        // same object again and leave the others unchecked.
        for (int index = 0; index < pool->InstanceCount(); ++index) lent.push_back(pool->GetInstance());
        for (GameObject* made : lent)
        {
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->Parent(), raceRoot) << "under the race's root object";
            pool->ReturnInstance(made);
        }
    }
}

TEST_F(RaceEntryTest, ATrackWithoutASceneIsNotEnteredAndNothingWaits)
{
    // The ids just below and above the range from 1 to 8 that the setup accepts.
    for (std::uint32_t id : {0u, 9u})
    {
        SCOPED_TRACE(id);
        switches.clear();
        infos.clear();
        Journal::Lines.clear();
        SetTrack(id);
        StartRace();
        // A weak pointer does not keep the context alive, so it can tell later whether something
        // else does.
        std::weak_ptr<vexa::platform::Context> context = race;
        Enter();
        EXPECT_EQ(Journal::Count("socket Connect"), 0);
        // The player is sent home exactly once, with one message, and the screen's sleep setting
        // is not taken over.
        EXPECT_EQ(switches, std::vector<std::int32_t>{Scenes::Home});
        EXPECT_EQ(infos.size(), 1u);
        EXPECT_NE(device->ScreenSleepTimeout, vexa::platform::DeviceInfo::NeverSleep);
        engine.Scenes().UnloadSceneAsync(Scenes::Race);
        engine.StepFrames(3);
        // The fixture's own reference has to go too, or the context could not expire even after
        // its scene is unloaded.
        race.reset();
        EXPECT_TRUE(context.expired()) << "no command keeps the race alive";
    }
}

TEST_F(RaceEntryTest, ExitKeepsTheSocketOnlyForTheNextRace)
{
    SetTrack(2);
    StartRace();
    Enter();
    // Moved away from 1.0, so that the check after the exit proves a reset.
    sound->SetMusicVolume(0.25f);
    Root().Get<ExitContextSignal>()->Dispatch(Scenes::Race);
    // The next scene is a race again, so the connection stays, while the sleep setting, music
    // volume and effects are reset all the same.
    EXPECT_EQ(Journal::Count("socket Disconnect"), 0);
    EXPECT_EQ(device->ScreenSleepTimeout, vexa::platform::DeviceInfo::SystemSetting);
    EXPECT_FLOAT_EQ(sound->MusicVolume(), 1.0f);
    EXPECT_EQ(sound->PlayingEffectCount(), 0u);
    // With Home as the target, the same signal does close the socket, and does so once.
    Root().Get<ExitContextSignal>()->Dispatch(Scenes::Home);
    EXPECT_EQ(Journal::Count("socket Disconnect"), 1);
}

TEST_F(RaceEntryTest, LeavingStartsTheNextTutorialRaceOnlyFromTheLastButOne)
{
    auto config = std::make_shared<GeneralConfigEntity>();
    config->tutorial_races = 3;
    gameData->AddOrUpdate(config);
    std::vector<std::int32_t> trainings;
    connections.push_back(Root().Get<StartTrainingRaceSignal>()->AddListener(
        [&](std::int32_t track) { trainings.push_back(track); }));
    StartRace();
    struct Case
    {
        int Races;  // -1: no tutorial row
        bool NextTutorialRace;
    };
    // With three tutorial races configured, only a count of 2 starts the next one. Counts of 1 and
    // 3, and an account without a tutorial row, go home.
    for (const Case& item : std::vector<Case>{{2, true}, {1, false}, {3, false}, {-1, false}})
    {
        SCOPED_TRACE(item.Races);
        switches.clear();
        trainings.clear();
        // Removes the previous case's row; without this the case of -1 would still find a
        // tutorial.
        account->Entities().clear();
        if (item.Races >= 0)
        {
            auto tutorial = std::make_shared<TutorialEntity>();
            tutorial->races = item.Races;
            account->AddOrUpdate(tutorial);
        }
        Race().Get<logic::LeaveRaceSignal>()->Dispatch();
        // The two outcomes exclude each other: either one training start with the value 0 and no
        // scene switch, or one switch to Home and no training.
        EXPECT_EQ(trainings,
                  item.NextTutorialRace ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{});
        EXPECT_EQ(switches, item.NextTutorialRace ? std::vector<std::int32_t>{}
                                                  : std::vector<std::int32_t>{Scenes::Home});
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
