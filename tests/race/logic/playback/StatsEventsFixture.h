/*
 * Sets up a race in which a test can feed encoded stats frames to the stats controller and read
 * back what it raised as plain strings. SetUp stores the configuration, initialises the track,
 * starts the race, puts the recording doubles in place and then resolves the controller. Send
 * encodes values into a frame, has the shared reader decode it and hands the event over; At moves
 * the race clock and runs one update. The listeners hung up by Watch append to one list, which
 * TakeFired empties, so a test normally sends, advances the clock and then takes the list.
 */
#pragma once

// The Race context's stats controller on a small track, with every signal it raises written down: the
// stats events' tests, and the section effects' tests of the presentation, which bind their section
// effect controller through `extendRace` before SetUp.

#include "race/logic/RaceFrames.h"
#include "race/logic/RaceTestContext.h"

#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "data/services/ILatencyTrackingService.h"
#include "framework/pools/GamePool.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/IPool.h"
#include "platform/render/ParticleSystem.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/messages/RaceMessageReader.h"
#include "race/logic/playback/IStatsAnimationController.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/RaceTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexa::game::race::testing
{

// The Race context's stats controller with the player in car 0 of two, a square race lane and a square pit
// lane of four segments of 50 sections each, the section-effect pools filled from recording providers, and
// every signal it raises written to `fired` as "<signal> <car>" (and what else tells the cases apart).
class StatsEventsFixture : public RaceFixture
{
protected:
    static constexpr std::int32_t Player = 0;
    static constexpr std::int32_t Opponent = 1;
    // Goes into the configuration row, so the race lane of four segments has 4 × 50 = 200
    // sections, indices 0 to 199.
    static constexpr std::int32_t SectionsPerSegment = 50;

    // Makes section effects as the race templates do: a particle system on the root.
    class EffectProvider final : public vexa::platform::IInstanceProvider
    {
    public:
        using IInstanceProvider::GetInstance;
        // The requested type is ignored, because the pools given this provider hold game objects.
        // Names count up from Effect0 in the order of making, which is also the order in Made.
        vexa::platform::Object* GetInstance(std::type_index) override
        {
            vexa::platform::GameObject* made =
                vexa::platform::GameObject::Create("Effect" + std::to_string(Made.size()));
            made->AddComponent<vexa::platform::ParticleSystem>();
            Made.emplace_back(made);
            return made;
        }

        // Kept as handles, not raw pointers, so that Burning can test each one for null before
        // touching its particle system.
        std::vector<vexa::platform::Handle<vexa::platform::GameObject>> Made;
    };

    // Keeps the server callbacks and drops every other report.
    struct RecordingLatencies final : ILatencyTrackingService
    {
        void Reset() override {}
        void PowerUpClicked(std::uint32_t, float) override {}
        void PowerUpServerCallback(std::uint32_t powerUpId, float tick) override
        {
            // to_string writes a float with six decimals, so power-up 5 at tick 1.5 is recorded as
            // "5 at 1.500000".
            Callbacks.push_back(std::to_string(powerUpId) + " at " + std::to_string(tick));
        }
        void PowerUpActivated(std::uint32_t, float) override {}
        void LatencyIndicatorShown(bool) override {}
        void LogLatencies() override {}

        std::vector<std::string> Callbacks;
    };

    // The number serves as row id and as position on the track. Coordinates are cut to whole
    // 16-bit values, so a fraction passed in would be lost.
    static std::shared_ptr<RacetrackSegmentEntity> Segment(std::int16_t number, std::string lane, float x,
                                                           float y)
    {
        auto segment = std::make_shared<RacetrackSegmentEntity>();
        segment->id = static_cast<std::uint32_t>(number);
        segment->segment_number = number;
        segment->lane = std::move(lane);
        segment->handler_x = static_cast<std::int16_t>(x);
        segment->handler_y = static_cast<std::int16_t>(y);
        return segment;
    }

    static std::shared_ptr<PowerUpEntity> PowerUp(std::uint32_t powerUpId)
    {
        auto row = std::make_shared<PowerUpEntity>();
        row->id = powerUpId;
        row->power_up_id = powerUpId;
        return row;
    }

    void SetUp() override
    {
        // The row has to be in the store before the setup is injected below, since that is when
        // the configuration is read.
        auto config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        config->sections_per_segment = SectionsPerSegment;
        gameData->AddOrUpdate(config);
        StartMain();
        Root().InjectInto(*setup);  // takes the race configuration
        // The pit square has the race square's shape but lies 200 further along x, so the two
        // lanes cover x ranges far apart and a position tells which lane it belongs to.
        setup->Init({Segment(1, "race", 0, 0), Segment(2, "race", 60, 0), Segment(3, "race", 60, 60),
                     Segment(4, "race", 0, 60), Segment(5, "pit", 200, 0), Segment(6, "pit", 260, 0),
                     Segment(7, "pit", 260, 60), Segment(8, "pit", 200, 60)},
                    {PowerUp(1), PowerUp(2), PowerUp(5), PowerUp(15), PowerUp(20), PowerUp(23), PowerUp(25),
                     PowerUp(32), PowerUp(36), PowerUp(1001), PowerUp(1005), PowerUp(1025)});
        setup->SetPlayerCarId(Player);
        StartRace();
        // Bound before the controller is resolved below, so that injection finds the recorder. The
        // cast gives ToValue a pointer of the bound interface type.
        Race().Bind<ILatencyTrackingService>().ToValue(
            std::static_pointer_cast<ILatencyTrackingService>(latencies));
        // Each element names a pool of its own. The providers go in before the controller is
        // initialised, so effects the pools make for it are listed in Made.
        for (logic::RaceElement element :
             {logic::RaceElement::Fire, logic::RaceElement::Ice, logic::RaceElement::ShockWave})
            Race().Get<vexa::platform::IPool<vexa::platform::GameObject>>(element)->SetInstanceProvider(
                providers[element]);
        stats = Race().Get<logic::IStatsAnimationController>();
        // A fatal failure leaves SetUp here, and googletest then skips the test body, so no test
        // runs on a null controller.
        ASSERT_NE(stats, nullptr);
        stats->Init();
        // Two cars, matching Player and Opponent; the reader needs the count before the first
        // Send.
        reader.SetCarCount(2);
        // Comes after Init, so signals raised while the controller initialises do not appear in
        // the list a test reads.
        Watch();
    }

    // Hands on the event as the race loop reads it from its frame.
    template <typename... TValues>
    void Send(std::int32_t code, const TValues&... values)
    {
        // Going through the real frame encoding and the reader means a test also covers the
        // parsing. If the reader refuses the values, the assertion returns before the controller
        // sees anything.
        logic::StatsEvent event;
        ASSERT_TRUE(reader.ReadStatsEvent(DecodedFrame(Frame(code, values...)).Get(), event))
            << reader.Error();
        stats->HandleCarStatsAnimationData(std::move(event));
    }
    // One frame of the race loop at race time `time`.
    void At(float time)
    {
        // The clock is static and keeps this value until it is set again. It is set before the
        // update so that the controller compares stamps with the new time.
        logic::RaceTime::RunningTime = time;
        stats->Update();
    }
    // Leaves the list empty, so each call returns just the lines added since the call before.
    std::vector<std::string> TakeFired() { return std::exchange(fired, {}); }

    // The values are positional: their order and types have to match what the reader expects for
    // this code. The same holds for the two helpers below.
    void Activation(std::int32_t car, double stamp, std::uint32_t powerUpId)
    {
        Send(32, car, stamp, 7, powerUpId, 0.0, false, false, 1);
    }
    void Effect(std::int32_t car, double stamp, std::uint32_t powerUpId, bool active)
    {
        Send(33, car, stamp, 7, powerUpId, active, 0, 3.0, 0, 0, Opponent, false, 1);
    }
    // The message carries the lane before the active flag, while the parameters have them the
    // other way round so that lane can default to 0.
    void Section(std::int32_t car, double stamp, std::uint32_t powerUpId, std::int32_t idx, bool active,
                 std::int32_t lane = 0)
    {
        Send(36, car, stamp, powerUpId, idx, lane, active);
    }
    // Replaces the car's whole animation record with one that has nothing but a section index, so
    // anything set on the old record is gone.
    void SetCarSection(std::int32_t car, double idx)
    {
        auto& cars = Race().Get<logic::IRaceModel>()->CarAnimationVos();
        // Growing the list leaves null entries below: for car 1 in an empty list there are two
        // slots, and slot 0 stays null until it is set.
        if (cars.size() <= static_cast<std::size_t>(car)) cars.resize(static_cast<std::size_t>(car) + 1);
        cars[static_cast<std::size_t>(car)] = std::make_shared<logic::RaceAnimationVo>();
        cars[static_cast<std::size_t>(car)]->CurrentTimeVo = std::make_shared<logic::AnimationTimeCarVo>();
        cars[static_cast<std::size_t>(car)]->CurrentTimeVo->idx = idx;
    }
    // The effects of a pool that are lent out and playing.
    std::vector<vexa::platform::GameObject*> Burning(logic::RaceElement element)
    {
        // Results come in the order of making. An effect that is lent but has stopped is left out
        // here, though Lent still counts it.
        std::vector<vexa::platform::GameObject*> burning;
        for (const auto& made : providers[element]->Made)
            if (made.Get() != nullptr && made->GetComponent<vexa::platform::ParticleSystem>()->IsPlaying())
                burning.push_back(made.Get());
        return burning;
    }
    int Lent(logic::RaceElement element)
    {
        // Whatever the pool has made and does not hold at the moment is out: 3 made with 1
        // available gives 2.
        auto pool = Race().Get<vexa::platform::IPool<vexa::platform::GameObject>>(element);
        return pool->InstanceCount() - pool->Available();
    }

    std::shared_ptr<logic::IStatsAnimationController> stats;
    logic::RaceMessageReader reader;
    std::shared_ptr<RecordingLatencies> latencies = std::make_shared<RecordingLatencies>();
    // Just these three elements have a provider. Indexing the map with another one would insert a
    // null pointer, so Burning must not be asked about it.
    std::map<logic::RaceElement, std::shared_ptr<EffectProvider>> providers{
        {logic::RaceElement::Fire, std::make_shared<EffectProvider>()},
        {logic::RaceElement::Ice, std::make_shared<EffectProvider>()},
        {logic::RaceElement::ShockWave, std::make_shared<EffectProvider>()}};
    std::vector<std::string> fired;

private:
    // The generic listener fits whatever parameters the signal has, provided `describe` accepts
    // them and returns a string. It writes through `this`, so it must not be called once the
    // fixture is gone.
    template <typename TSignal, typename TDescribe>
    void Record(TDescribe describe)
    {
        connections.push_back(Race().Get<TSignal>()->AddListener(
            [this, describe](const auto&... values) { fired.push_back(describe(values...)); }));
    }
    // For signals with a single value object that has a car_id. The name is captured as a pointer,
    // so it has to be a string literal.
    template <typename TSignal>
    void RecordCar(const char* name)
    {
        Record<TSignal>(
            [name](const auto& vo) { return std::string(name) + " " + std::to_string(vo.car_id); });
    }
    template <typename TSignal>
    void RecordSideAndCar(const char* name)
    {
        Record<TSignal>([name](bool isPlayer, const auto& vo) {
            return std::string(name) + " " + std::to_string(vo.car_id) + (isPlayer ? " player" : " opponent");
        });
    }
    // Signals raised at one moment land in `fired` in the order they were raised, so tests can
    // check sequence as well as content.
    void Watch()
    {
        Record<logic::HpChangedSignal>([](const logic::HpStatsVo& vo) {
            return "Hp " + std::to_string(vo.car_id) + " " + std::to_string(vo.hp);
        });
        RecordCar<logic::LapTimeChangedSignal>("LapTime");
        RecordCar<logic::DrivingLaneChangedSignal>("DrivingLane");
        RecordCar<logic::PitLaneRepairChangedSignal>("PitLaneRepair");
        RecordCar<logic::PositionChangedSignal>("Position");
        RecordCar<logic::PowerUpEnergyChangedSignal>("PowerUpEnergy");
        RecordCar<logic::EnergyPerSecondChangedSignal>("EnergyPerSecond");
        RecordCar<logic::EnergyRechargeRateChangedSignal>("EnergyRechargeRate");
        RecordCar<logic::EnergyChangedSignal>("EnergyChanged");
        RecordCar<logic::LapTokenChangedSignal>("LapToken");
        RecordCar<logic::CarDestroyedSignal>("CarDestroyed");
        RecordSideAndCar<logic::LiftedChangedSignal>("Lifted");
        RecordSideAndCar<logic::BurrowedChangedSignal>("Burrowed");
        RecordSideAndCar<logic::PowerUpEffectDurationUpdateSignal>("DurationUpdate");
        Record<logic::PowerUpSegmentInfoChangedSignal>([](const std::shared_ptr<PowerUpEntity>& powerUp,
                                                          const logic::PowerUpSegmentInfoStatsVo& vo) {
            return "SegmentInfo " + std::to_string(vo.car_id) + " " + std::to_string(powerUp->power_up_id);
        });
        // The power-up row is read without a null check here and in the effect lines. With
        // power-up 5 and a delay of half a second the line reads "Activation 0 player 5 delay
        // 0.500000".
        Record<logic::PowerUpActivationSignal>([](bool isPlayer,
                                                  const std::shared_ptr<PowerUpEntity>& powerUp,
                                                  const logic::PowerUpActivationStatsVo& vo, float delay) {
            return "Activation " + std::to_string(vo.car_id) + (isPlayer ? " player " : " opponent ") +
                   std::to_string(powerUp->power_up_id) + " delay " + std::to_string(delay);
        });
        Record<logic::PowerUpEffectSignal>([](bool isPlayer, const std::shared_ptr<PowerUpEntity>& powerUp,
                                              const logic::PowerUpEffectStatsVo& vo) {
            return "Effect " + std::to_string(vo.car_id) + (isPlayer ? " player " : " opponent ") +
                   std::to_string(powerUp->power_up_id) + (vo.active ? " on" : " off");
        });
        // This signal carries a side and no car, so the line has no car number.
        Record<logic::BlockPowerUpUsageSignal>([](bool isPlayer, bool block) {
            return std::string("Block ") + (isPlayer ? "player " : "opponent ") + (block ? "on" : "off");
        });
    }
};

}  // namespace vexa::game::race::testing
