/*
 * Gives playback controllers the stores, signals, track and cars they need through a bare
 * injector, without starting a context. The constructor builds the scene root, fills the stores,
 * binds models and signals, and then initialises the race setup. A test obtains a controller from
 * Make, passes its update to Frame and reads the effects from the scene, the signals or Heard.
 * Race time and engine time are separate, so tweens and sound fades progress only when the engine
 * itself is stepped.
 */
#pragma once

// What the race's playback controllers use, without a context: the race-bundle templates built by the
// race presentation's own builders, the car parts, the stores with two complete vehicles, a square track
// of four segments with ten sections each, the race model and signals, the sound manager and the
// projectile pools. The race clock is set by hand.

#include "race/view/RaceAssetsStandIn.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/stores/IEntityModel.h"
#include "data/rows/RaceRows.h"
#include "framework/assets/AssetTemplates.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/pools/GamePool.h"
#include "framework/assets/IAssetManager.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/Injector.h"
#include "platform/tween/Tweens.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceModel.h"
#include "race/logic/track/RaceSetupModel.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/RaceTime.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{

class RacePlaybackFixture : public ::testing::Test
{
protected:
    using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

    RacePlaybackFixture()
    {
        RacerAsset::RegisterShaders();
        // The race clock is static, so it is zeroed to keep one test's time from leaking into the
        // next.
        logic::RaceTime::StartTime = logic::RaceTime::RunningTime = logic::RaceTime::DeltaTime = 0.0f;
        // Loaded first because the root object below is created in the active scene.
        engine.Scenes().LoadScene(0);
        root = vexa::platform::GameObject::CreateInScene("Race", *engine.Scenes().GetActiveScene());
        for (const char* clip : {"sfx_race_car_destruction", "sfx_race_elimination_wall_countdown"})
            sound->RegisterClip(clip, 5.0f);

        auto config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        config->sections_per_segment = 10;
        gameData->AddOrUpdate(config);

        // Takes the root by reference, so it has to exist by now.
        BindRaceStandIns(injector, *root, account, gameData, assets, sound);
        injector->Bind<logic::IRaceSetupModel>().To<logic::RaceSetupModel>().ToSingleton();
        injector->Bind<logic::IRaceModel>().To<logic::RaceModel>().ToSingleton();
        // The signals are singletons so that a listener added by a test hears what the controllers
        // dispatch.
        injector->Bind<logic::CarDestroyedSignal>().ToSingleton();
        injector->Bind<logic::FollowTargetSignal>().ToSingleton();
        injector->Bind<logic::EliminationDelaySignal>().ToSingleton();
        injector->Bind<logic::PowerUpEffectSignal>().ToSingleton();
        injector->Bind<logic::PitStopFlagChangedSignal>().ToSingleton();
        injector->Bind<logic::PowerUpEnergyChangedSignal>().ToSingleton();
        injector->Bind<logic::PowerUpSlotChangedSignal>().ToSingleton();
        injector->Bind<logic::UpcomingPowerUpChangedSignal>().ToSingleton();

        setup = injector->Get<logic::IRaceSetupModel>();
        // The setup gets its track and power-ups before it is passed to Fill, which adds the
        // vehicles to the stores.
        setup->Init(SquareTrack(), PowerUps({4, 9, 13, 14, 16, 21, 33, 37, 38, 1021, 7}));
        RaceCarRows::Fill(*account, *gameData, *setup);
        setup->SetPlayerCarId(0);
        setup->SetNumOfCars(2);
        model = injector->Get<logic::IRaceModel>();
    }
    ~RacePlaybackFixture() override
    {
        vexa::platform::Log::SetSink(std::move(_previousSink));
        // Tweens are held statically, so they are cancelled before the scenes unload, and none is
        // left to act on a destroyed object.
        vexa::platform::Tweens::CancelAll();
        engine.Scenes().UnloadAllNow();
    }

    // The square race lane (side 60).
    static logic::IRaceSetupModel::Segments SquareTrack()
    {
        return RaceTrackRows::RaceLane({{0, 0}, {60, 0}, {60, 60}, {0, 60}});
    }
    static logic::IRaceSetupModel::PowerUps PowerUps(const std::vector<std::uint32_t>& ids)
    {
        return RaceTrackRows::PowerUps(ids);
    }

    // Injects a controller of this set-up.
    template <typename T>
    std::shared_ptr<T> Make()
    {
        auto controller = std::make_shared<T>();
        // Injects and no more: a controller that has an Init must have it called by the test, as
        // the wall test does in SetUp.
        injector->InjectInto(*controller);
        return controller;
    }
    // Moves the race clock on by `seconds` and runs `update` as the race loop would.
    template <typename F>
    void Frame(float seconds, F&& update)
    {
        // Runs the update once with the whole step. Frame(0.1) and then Frame(0.5) leave
        // RunningTime at 0.6 and DeltaTime at 0.5.
        logic::RaceTime::DeltaTime = seconds;
        logic::RaceTime::RunningTime += seconds;
        update();
    }
    std::shared_ptr<GameObjectPool> Pool(logic::RaceElement element)
    {
        // Pools share one interface and are told apart by the race element they are bound under.
        return injector->Get<GameObjectPool>(element);
    }
    // Error lines logged from now on.
    void CaptureErrors()
    {
        // Saves the current sink for the destructor to restore. Call it at most once in a test,
        // because a second call would overwrite the saved sink.
        _previousSink =
            vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                if (level == vexa::platform::LogLevel::Error) errors.emplace_back(line);
            });
    }
    std::vector<std::string> Heard(vexa::platform::SoundEventKind kind) const
    {
        std::vector<std::string> names;
        // Reads the full event log, so names from earlier steps of the test are included, in the
        // order they happened.
        for (const auto& event : sound->Events())
            if (event.Kind == kind) names.push_back(event.Name);
        return names;
    }

    // Declared ahead of the sound manager, which is built from it and must be destroyed first.
    vexa::platform::Engine engine;
    std::shared_ptr<vexa::platform::SoundManager> sound =
        std::make_shared<vexa::platform::SoundManager>(engine);
    std::shared_ptr<RaceAssets> assets = std::make_shared<RaceAssets>();
    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    std::shared_ptr<vexa::platform::Injector> injector = std::make_shared<vexa::platform::Injector>();
    // Owned by the scene, not by the fixture, so it is valid until the scenes are unloaded.
    vexa::platform::GameObject* root = nullptr;
    std::shared_ptr<logic::IRaceSetupModel> setup;
    std::shared_ptr<logic::IRaceModel> model;
    // Stays empty unless the test has called CaptureErrors.
    std::vector<std::string> errors;

private:
    vexa::platform::Log::Sink _previousSink;
};

}  // namespace vexa::game::race::testing
