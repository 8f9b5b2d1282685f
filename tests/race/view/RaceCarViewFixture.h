#pragma once

// Both race cars built by the car playback from their templates, in a small context that mediates the
// cars' views as the Race context does, with the race signals the views hear and every race clip
// registered. Tests dispatch the race's signals and step the engine's manual clock.

#include "race/view/RacePlaybackFixture.h"

#include "data/rows/CardRows.h"
#include "framework/assets/SignalHornClips.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/ioc/Injector.h"
#include "race/logic/RaceSignals.h"
#include "race/view/RaceAnimationController.h"
#include "race/view/RaceCarView.h"
#include "race/view/RaceSounds.h"

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{

// Mediates the car-bound views with the playback fixture's stores, assets and sound.
class CarViewsContext final : public vexa::platform::Context
{
public:
    CarViewsContext(vexa::platform::ContextView& view, vexa::platform::Injector& playback)
        : Context(view)
        , _playback(playback)
    {
    }

protected:
    void MapBindings() override
    {
        Scan("VEXA.Game.Race.View.Car");
        auto& injector = GetInjector();
        injector.Bind<logic::IRaceSetupModel>().ToValue(_playback.Get<logic::IRaceSetupModel>());
        injector.Bind<IAssetManager>().ToValue(_playback.Get<IAssetManager>());
        injector.Bind<vexa::platform::ISoundManager>().ToValue(
            _playback.Get<vexa::platform::ISoundManager>());
        injector.Bind<IEntityModel>()
            .ToValue(_playback.Get<IEntityModel>(ModelTypes::Account))
            .ToName(ModelTypes::Account);
        injector.Bind<IEntityModel>()
            .ToValue(_playback.Get<IEntityModel>(ModelTypes::GameData))
            .ToName(ModelTypes::GameData);
        BindSignals<logic::HpChangedSignal, logic::LiftedChangedSignal, logic::BurrowedChangedSignal,
                    logic::PowerUpActivationSignal, logic::PowerUpEffectSignal,
                    logic::PowerUpEffectDurationUpdateSignal, logic::PitLaneRepairChangedSignal,
                    logic::DrivingLaneChangedSignal, logic::StartPositionSignal, logic::HonkSignal,
                    logic::RaceStartSignal, logic::UserInfoSignal, logic::RaceCountdownSignal,
                    logic::EndRaceSignal, logic::PerkSetupSignal>();
    }

private:
    template <typename... TSignals>
    void BindSignals()
    {
        (GetInjector().Bind<TSignals>().ToSingleton(), ...);
    }

    vexa::platform::Injector& _playback;
};

class RaceCarViewFixture : public RacePlaybackFixture
{
protected:
    RaceCarViewFixture()
    {
        for (const auto& clip : view::RaceSoundClips)
            sound->RegisterClip(std::string(clip.Name), clip.Seconds);
        for (const auto& clip : SignalHornClips) sound->RegisterClip(std::string(clip.Name), clip.Seconds);
        context = &root->AddComponent<vexa::platform::ContextView>().StartContext<CarViewsContext>(*injector);
    }

    // Builds both cars as the race start does; call it once the set-up is as the test wants it.
    void BuildCars()
    {
        cars = Make<view::RaceAnimationController>();
        ASSERT_TRUE(cars->Init());
        // The car models are built in the frame after.
        engine.StepFrames(1);
    }

    view::RaceCarView& CarView(std::size_t carId) const
    {
        return *model->CarAnimationVos().at(carId)->View->GetComponent<view::RaceCarView>();
    }
    // The views of the player's car and of the other one.
    view::RaceCarView& PlayerView() const { return CarView(static_cast<std::size_t>(setup->PlayerCarId())); }
    view::RaceCarView& OpponentView() const
    {
        return CarView(static_cast<std::size_t>(1 - setup->PlayerCarId()));
    }
    // Warning lines logged from now on, into `warnings`.
    void CaptureWarnings()
    {
        _previousWarningSink =
            vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                if (level == vexa::platform::LogLevel::Warning) warnings.emplace_back(line);
            });
    }
    ~RaceCarViewFixture() override
    {
        if (_previousWarningSink) vexa::platform::Log::SetSink(std::move(_previousWarningSink));
    }

    template <typename TSignal>
    TSignal& Signal()
    {
        return *context->GetInjector().Get<TSignal>();
    }

    static std::shared_ptr<PowerUpEntity> PowerUp(std::uint32_t id, std::string name = "")
    {
        auto row = std::make_shared<PowerUpEntity>();
        row->id = id;
        row->power_up_id = id;
        row->name = std::move(name);
        return row;
    }
    static logic::PowerUpEffectStatsVo Effect(std::int32_t car, std::int32_t id, std::uint32_t powerUpId,
                                              bool active, std::int32_t endState = 0, std::int32_t area = 0)
    {
        logic::PowerUpEffectStatsVo effect;
        effect.car_id = car;
        effect.id = id;
        effect.power_up_id = powerUpId;
        effect.active = active;
        effect.end_state = endState;
        effect.area = area;
        return effect;
    }
    static logic::HpStatsVo Hp(std::int32_t car, std::int32_t hp, std::int32_t maxHp,
                               logic::PerformanceSteps performance = logic::PerformanceSteps::Green)
    {
        logic::HpStatsVo vo;
        vo.car_id = car;
        vo.hp = hp;
        vo.max_hp = maxHp;
        vo.performance = static_cast<std::int32_t>(performance);
        return vo;
    }
    // Effect clips started since the last call.
    std::vector<std::string> Started()
    {
        std::vector<std::string> names = Heard(vexa::platform::SoundEventKind::EffectStarted);
        sound->ClearEvents();
        return names;
    }

    CarViewsContext* context = nullptr;
    std::shared_ptr<view::RaceAnimationController> cars;
    std::vector<std::string> warnings;

private:
    vexa::platform::Log::Sink _previousWarningSink;
};

}  // namespace vexa::game::race::testing
