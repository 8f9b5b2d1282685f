/*
 * Runs the race HUD inside real Main and Race contexts, so a test can drive it with messages and
 * gestures and read back what was sent and played. SetUp fills the stores and starts Main; the
 * test may then edit the rows, and LoadHud starts the race and brings up the track and HUD scenes.
 * After that, FillSlot, Energy and Countdown feed the HUD, while RaceSeconds and Play move time.
 * Race time and engine frames are separate: stepping the engine alone leaves the race clock where
 * it is.
 */
#pragma once

// The real Race context with its HUD scene and a track loaded, the rows the HUD reads (a ranked race of three
// laps on a track of four segments, the player's car 0 with a catalogue of power-ups, ten cells of energy),
// the player's messages recorded as the socket would send them, and the race clock stepped by hand. A test
// changes the rows before LoadHud.

#include "race/logic/RaceTestContext.h"
#include "race/view/RaceAssetsStandIn.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/services/ILatencyTrackingService.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiDriver.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceTime.h"
#include "race/view/RaceSounds.h"
#include "race/view/RaceViewScenes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{

// Satisfies the injection of the latency service with empty methods, so power-up clicks in a test
// record and log nothing.
class NoLatencies final : public ILatencyTrackingService
{
public:
    void Reset() override {}
    void PowerUpClicked(std::uint32_t, float) override {}
    void PowerUpServerCallback(std::uint32_t, float) override {}
    void PowerUpActivated(std::uint32_t, float) override {}
    void LatencyIndicatorShown(bool) override {}
    void LogLatencies() override {}
};

class RaceHudFixture : public RaceFixture
{
protected:
    static constexpr std::int32_t TrackScene = 16;
    // RaceSeconds uses this both to turn seconds into a number of frames and as the race time
    // added per frame.
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    // Power-ups of the catalogue: the missile (cost 3), the shield (cost 2), a mirror (cost 1), the nitro
    // (cost 4, touched by area, a least cost).
    static constexpr std::uint32_t Missile = 4;
    static constexpr std::uint32_t Shield = 1;
    static constexpr std::uint32_t Mirror = 27;
    static constexpr std::uint32_t Nitro = 39;

    void SetUp() override
    {
        // The translator's state is static and outlives a fixture, so whatever an earlier test
        // configured is dropped before the language bundle is set.
        Translator::ResetForTests();
        Translator::Sources texts;
        texts.languageBundle = vexa::game::testing::SourceFolder() / "assets/AssetBundles/language";
        Translator::Configure(texts);
        // Assigned before StartMain below, which starts the Main context. The bindings are
        // cross-context so that the Race context can resolve them too.
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<ILatencyTrackingService>()
                .ToValue(std::static_pointer_cast<ILatencyTrackingService>(std::make_shared<NoLatencies>()))
                .CrossContext();
            injector.Bind<IAssetManager>()
                .ToValue(std::static_pointer_cast<IAssetManager>(assets))
                .CrossContext();
        };
        // Registering the clips under the names the race view uses lets Played() report them by
        // name.
        for (const auto& clip : view::RaceSoundClips)
            sound->RegisterClip(std::string(clip.Name), clip.Seconds);
        general->id = 1;
        // Equal to tutorial->races below, so the player has done as many races as the tutorial
        // counts.
        general->tutorial_races = 3;
        gameData->AddOrUpdate(general);
        config->id = 1;
        config->sections_per_segment = 10;
        config->laps_per_race = 3;
        config->max_energy = 10;
        // At this rate ten units of energy take 20 seconds to build up from nothing.
        config->energy_per_second = 0.5f;
        gameData->AddOrUpdate(config);
        // The tutorial, progression and user rows share the id 42, so together they describe one
        // player.
        tutorial->id = 42;
        tutorial->races = 3;
        account->AddOrUpdate(tutorial);
        progression->id = 42;
        progression->reward_level = 2;
        account->AddOrUpdate(progression);
        user->id = 42;
        user->name = "Tester";
        account->AddOrUpdate(user);
        raceRow->id = 77;
        raceRow->type = "pvp";
        raceRow->mode = "race";
        ASSERT_NO_FATAL_FAILURE(StartMain());
    }

    // Takes the rows as they are now, enters the race and loads the track and the HUD.
    void LoadHud()
    {
        // The setup model gets its dependencies before Init and the setters are called on it, and
        // it is complete before StartRace.
        Root().InjectInto(*setup);
        setup->AddOrUpdate(raceRow);
        // Four corners of a square with side 60 give four segments; with ten sections each, a lap
        // has 40 sections.
        setup->Init(RaceTrackRows::RaceLane({{0, 0}, {60, 0}, {60, 60}, {0, 60}}), Catalogue());
        setup->SetPlayerCarId(playerCarId);
        setup->SetNumOfCars(2);
        // A fatal failure here returns from LoadHud alone, so a test should wrap its own call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NO_FATAL_FAILURE(StartRace());
        engine.Scenes().RegisterScene(TrackScene, "Track", &view::RaceViewScenes::BuildTrack);
        engine.Scenes().RegisterScene(Scenes::RaceView, "RaceView", &view::RaceViewScenes::BuildRaceView);
        engine.Scenes().LoadSceneAsync(TrackScene, vexa::platform::LoadSceneMode::Additive);
        engine.Scenes().LoadSceneAsync(Scenes::RaceView, vexa::platform::LoadSceneMode::Additive);
        // Both scenes load asynchronously, so frames are stepped until the second slot button
        // exists. The limit of 20 turns a HUD that does not appear into a failed assertion below
        // instead of an endless loop.
        for (int frame = 0; frame < 20 && vexa::platform::UiDriver::FindObject("BtnPowerUpSlot2") == nullptr;
             ++frame)
            engine.StepFrames(1);
        engine.StepFrames(2);
        ASSERT_NE(vexa::platform::UiDriver::FindObject("BtnPowerUpSlot2"), nullptr);
    }

    static logic::IRaceSetupModel::PowerUps Catalogue()
    {
        auto powerUps = RaceTrackRows::PowerUps({Shield, Missile, Mirror, Nitro});
        // Looks the row up by id and edits it through its pointer, so the order of the returned
        // rows does not matter; an id that is not in the list changes nothing.
        const auto set = [&](std::uint32_t id, const char* name, std::int16_t cost, bool minCost) {
            for (const auto& row : powerUps)
                if (row->power_up_id == id)
                {
                    row->name = name;
                    row->cost = cost;
                    row->min_cost = minCost;
                }
        };
        set(Shield, "shield", 2, false);
        set(Missile, "missile", 3, false);
        set(Mirror, "mirror", 1, false);
        set(Nitro, "nitro", 4, true);
        return powerUps;
    }

    // Resolves from the Race context, so it can be used only once LoadHud has started the race.
    template <typename TSignal>
    std::shared_ptr<TSignal> Signal()
    {
        return Race().Get<TSignal>();
    }
    // What the race model does with a slot message of the player's car.
    void FillSlot(std::int32_t slot, std::uint32_t powerUp, std::uint32_t mirrored = 0)
    {
        logic::PowerUpSlotStatsVo message;
        message.car_id = playerCarId;
        message.slot = slot;
        message.power_up_id = powerUp;
        message.mirrored_power_up_id = mirrored;
        Race().Get<logic::IRaceModel>()->UpdatePowerUpSlot(message);
    }
    // Dispatches the signal directly, unlike FillSlot, which goes through the race model.
    void Energy(double energy)
    {
        logic::PowerUpEnergyStatsVo message;
        message.car_id = playerCarId;
        message.energy = energy;
        Signal<logic::PowerUpEnergyChangedSignal>()->Dispatch(message);
    }
    void Countdown(std::int32_t seconds)
    {
        logic::RaceCountdownStateVo countdown;
        countdown.time = seconds;
        Signal<logic::RaceCountdownSignal>()->Dispatch(countdown);
    }
    // Frames of the race clock, as the race loop steps it.
    void RaceSeconds(double seconds)
    {
        // Rounding matters because the float 1/60 is slightly too large: 1.0 divided by it gives
        // just under 60, which truncation would turn into 59 frames. A time shorter than half a
        // frame steps nothing.
        const auto frames = static_cast<int>(std::lround(seconds / FrameSeconds));
        for (int frame = 0; frame < frames; ++frame)
        {
            // The clock is moved before the engine steps, so code that runs in that frame sees the
            // new time.
            logic::RaceTime::DeltaTime = FrameSeconds;
            logic::RaceTime::RunningTime += FrameSeconds;
            engine.StepFrames(1);
        }
        // Frames stepped afterwards, by Play for example, then see no race time passing.
        logic::RaceTime::DeltaTime = 0.0f;
    }
    // Runs a driver gesture to its end.
    void Play(const std::function<void()>& gesture)
    {
        gesture();
        // The limit of 600 frames keeps a gesture that stays busy from hanging the test.
        for (int frame = 0; frame < 600 && driver->IsBusy(); ++frame) engine.StepFrames(1);
    }
    std::vector<nlohmann::json> SentFrames() const
    {
        std::vector<nlohmann::json> frames;
        // The socket keeps raw MessagePack bytes; decoding throws on a malformed frame, which
        // fails the test that asked for it.
        for (const auto& bytes : socket->Sent) frames.push_back(nlohmann::json::from_msgpack(bytes));
        return frames;
    }
    std::vector<std::string> Played() const
    {
        std::vector<std::string> names;
        for (const auto& event : sound->Events())
            if (event.Kind == vexa::platform::SoundEventKind::EffectStarted) names.push_back(event.Name);
        return names;
    }
    template <typename T>
    T& Hud()
    {
        T* found = engine.FindObjectOfType<T>();
        // Throws because the method returns a reference, and a gtest ASSERT can be used only in a
        // function that returns void.
        if (found == nullptr) throw std::logic_error("the HUD has no such view");
        return *found;
    }

    // The rows are held as members so that a test can change their fields through these pointers
    // after SetUp has stored them.
    std::shared_ptr<RaceAssets> assets = std::make_shared<RaceAssets>();
    std::shared_ptr<GeneralConfigEntity> general = std::make_shared<GeneralConfigEntity>();
    std::shared_ptr<RaceConfigEntity> config = std::make_shared<RaceConfigEntity>();
    std::shared_ptr<TutorialEntity> tutorial = std::make_shared<TutorialEntity>();
    std::shared_ptr<ProgressionEntity> progression = std::make_shared<ProgressionEntity>();
    std::shared_ptr<UserEntity> user = std::make_shared<UserEntity>();
    std::shared_ptr<RaceEntity> raceRow = std::make_shared<RaceEntity>();
    std::int32_t playerCarId = 0;
    // Takes the base class's engine, which is constructed before this member and destroyed after
    // it.
    std::unique_ptr<vexa::platform::UiDriver> driver = std::make_unique<vexa::platform::UiDriver>(engine);
};

}  // namespace vexa::game::race::testing
