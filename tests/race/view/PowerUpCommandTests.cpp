/*
 * Tests the commands that answer power-up signals: two play sounds, for activations and for
 * effects, and one shows drones on the affected car. The fixture binds a sound manager, a race
 * model with two cars and the object pools into an injector, then ties the commands to their
 * signals. A test dispatches through Activate or Effect, moves the engine on and reads the sound
 * events, the car's body or the pools. Held sounds and drones are tied to the effect's id, so a
 * start and its end must share one.
 */
#include "framework/pools/GamePool.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/ioc/Injector.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "race/logic/RaceModel.h"
#include "race/logic/RaceSignals.h"
#include "race/view/ExplosionView.h"
#include "race/view/PlayPowerUpActivationSoundCommand.h"
#include "race/view/PlayPowerUpEffectSoundCommand.h"
#include "race/view/SpawnDroneCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::view
{
namespace
{
using logic::RaceElement;
using ::testing::ElementsAreArray;
using vexa::platform::GameObject;
using vexa::platform::SoundEventKind;
using GameObjectPool = vexa::platform::IPool<GameObject>;

// Makes named objects, with the particle system and explosion view the race templates give them.
class TemplateProvider : public vexa::platform::IInstanceProvider
{
public:
    TemplateProvider(std::string name, RaceElement element)
        : _name(std::move(name))
        , _element(element)
    {
    }
    using IInstanceProvider::GetInstance;
    // Ignores the requested type and makes a game object every time. The using line above keeps
    // the base class's other overloads visible, which this override would hide.
    vexa::platform::Object* GetInstance(std::type_index) override
    {
        GameObject* made = GameObject::Create(_name);
        auto& particles = made->AddComponent<vexa::platform::ParticleSystem>();
        // Without looping the particles end by themselves, about 0.5 + 0.5 = 1 s after they start.
        // An explosion goes back to its pool when its particles stop, so a looping one would stay
        // out.
        particles.SetLoop(false);
        particles.SetDuration(0.5f);
        particles.SetStartLifetime(0.5f);
        if (_element == RaceElement::ExplosionAir) made->AddComponent<ExplosionView>().PoolName = _element;
        made->SetActive(false);
        return made;
    }

private:
    std::string _name;
    RaceElement _element;
};

// A race context's share of what the power-up commands use: the sound manager with every clip known, the
// race model with two placed cars (root and body), the drone and air-explosion pools.
class PowerUpCommandTest : public ::testing::Test
{
protected:
    PowerUpCommandTest()
    {
        engine.Scenes().LoadScene(0);
        root = GameObject::CreateInScene("Race", *engine.Scenes().GetActiveScene());
        for (int car = 0; car < 2; ++car)
        {
            // The car's index is also its id, and car 0 is the player's own, as Effect assumes.
            // The body must stay child 0, because the drone test looks for it there.
            GameObject* carRoot = GameObject::Create("Car" + std::to_string(car), root);
            GameObject::Create("Body", carRoot);
            auto vo = std::make_shared<logic::RaceAnimationVo>();
            vo->View = carRoot;
            vo->CarId = car;
            cars.push_back(carRoot);
            model->CarAnimationVos().push_back(vo);
        }
        injector->Bind<vexa::platform::ISoundManager>().ToValue(sound);
        injector->Bind<logic::IRaceModel>().ToValue(model);
        // The injector is bound to itself through a weak pointer; a shared one would make it own
        // itself and stay alive for good.
        injector->Bind<vexa::platform::Injector>().ToValue(std::weak_ptr<vexa::platform::Injector>(injector));
        injector->Bind<GameObject>().ToValue(*root).ToName(vexa::platform::ContextKeys::ContextView);
        for (RaceElement element :
             {RaceElement::RepairDrone, RaceElement::AttackDrone, RaceElement::LeechDrone,
              RaceElement::EnergyDrone, RaceElement::ExplosionAir})
        {
            // All pools are bound under the same type and told apart by the element used as the
            // name, so each needs its own provider.
            auto pool = std::make_shared<GamePool>();
            pool->SetInstanceProvider(std::make_shared<TemplateProvider>(
                "pooled " + std::to_string(static_cast<int>(element)), element));
            injector->Bind<GameObjectPool>().ToValue(std::shared_ptr<GameObjectPool>(pool)).ToName(element);
        }
        commands.Bind<logic::PowerUpActivationSignal, PlayPowerUpActivationSoundCommand>();
        // Two commands listen to the effect signal and both run on every Effect call, so sound
        // tests with drone power-ups also show drones, and the drone test also asks for sounds.
        commands.Bind<logic::PowerUpEffectSignal, PlayPowerUpEffectSoundCommand>();
        commands.Bind<logic::PowerUpEffectSignal, SpawnDroneCommand>();
    }
    ~PowerUpCommandTest() override
    {
        // Tweens are reached through a static call and are not owned by the fixture, so any still
        // running are cancelled before the scene objects they may work on are unloaded.
        vexa::platform::Tweens::CancelAll();
        engine.Scenes().UnloadAllNow();
    }

    // A fresh effect instance id per test: the commands keep their sounds and drones for the whole run.
    static std::int32_t NextId()
    {
        // The counter lives on across the tests of one process. An effect id used again while the
        // commands still hold it would count as a repeated start, which plays and shows nothing
        // more.
        static std::int32_t next = 1;
        return next++;
    }
    void Activate(bool own, std::uint32_t powerUpId, bool cascade = false, double delay = 0)
    {
        logic::PowerUpActivationStatsVo vo;
        vo.id = NextId();
        vo.power_up_id = powerUpId;
        vo.cascade = cascade;
        vo.delay = delay;
        injector->Get<logic::PowerUpActivationSignal>()->Dispatch(own, nullptr, vo, 0.0f);
    }
    // The own flag is derived from the car id, so the flag and the message cannot disagree: car 0
    // gives true, car 1 false.
    void Effect(std::int32_t id, std::uint32_t powerUpId, bool active, std::int32_t endState = 0,
                std::int32_t carId = 0)
    {
        logic::PowerUpEffectStatsVo vo;
        vo.id = id;
        vo.power_up_id = powerUpId;
        vo.active = active;
        vo.end_state = endState;
        vo.car_id = carId;
        injector->Get<logic::PowerUpEffectSignal>()->Dispatch(carId == 0, nullptr, vo);
    }
    std::vector<std::string> Heard(SoundEventKind kind = SoundEventKind::EffectStarted) const
    {
        std::vector<std::string> names;
        for (const auto& event : sound->Events())
            if (event.Kind == kind) names.push_back(event.Name);
        return names;
    }
    // Includes sounds the manager refused, so a test sees what a command asked for whether or not
    // it was played. Blocked names come after all started ones, so the order across the two kinds
    // is lost.
    std::vector<std::string> Requested() const
    {
        std::vector<std::string> names = Heard(SoundEventKind::EffectStarted);
        for (const auto& name : Heard(SoundEventKind::EffectBlocked)) names.push_back(name);
        return names;
    }
    void Step(double seconds) { engine.AdvanceSeconds(seconds); }

    // Members are built in the order written here. The sound manager is made from the engine and
    // the command binder from the injector, so both must stay below what they use; the engine is
    // destroyed last.
    vexa::platform::Engine engine;
    std::shared_ptr<vexa::platform::SoundManager> sound = MakeSound(engine);
    std::shared_ptr<logic::RaceModel> model = std::make_shared<logic::RaceModel>();
    std::shared_ptr<vexa::platform::Injector> injector = std::make_shared<vexa::platform::Injector>();
    vexa::platform::CommandBinder commands{injector};
    GameObject* root = nullptr;
    std::vector<GameObject*> cars;

private:
    static std::shared_ptr<vexa::platform::SoundManager> MakeSound(vexa::platform::Engine& engine)
    {
        auto made = std::make_shared<vexa::platform::SoundManager>(engine);
        // Every clip lasts 2 s, longer than the sound tests let pass, so a sound that falls silent
        // earlier was stopped and did not simply run out.
        for (const char* name : {"sfx_powerups_orbital_drop_incoming_player",
                                 "sfx_powerups_orbital_drop_incoming_opponent",
                                 "sfx_powerups_drone_launched",
                                 "sfx_powerups_drone_incoming",
                                 "sfx_powerups_deploy_warning",
                                 "sfx_powerups_missile_incoming",
                                 "sfx_powerups_missile_warning",
                                 "sfx_powerups_missile_destroyed",
                                 "sfx_powerups_ram_triggered",
                                 "sfx_powerups_mine_deployed",
                                 "sfx_powerups_mine_explosion",
                                 "sfx_powerups_attack_drone_active_loop",
                                 "sfx_powerups_leech_drone_active_loop",
                                 "sfx_powerups_flamethrower_start",
                                 "sfx_powerups_flamethrower_loop",
                                 "sfx_powerups_flamethrower_end",
                                 "sfx_powerups_electric_field_deployed",
                                 "sfx_powerups_electric_field_hit",
                                 "sfx_powerups_electric_field_end",
                                 "sfx_powerups_freeze_missile_hit",
                                 "sfx_powerups_freeze_effect_shatter",
                                 "sfx_powerups_freeze_effect_melt",
                                 "sfx_powerups_grappling_hook_hit"})
            made->RegisterClip(name, 2.0f);
        return made;
    }
};

TEST_F(PowerUpCommandTest, AnActivationPlaysTheSoundsOfItsPowerUp)
{
    struct Case
    {
        std::uint32_t PowerUpId;
        bool Own;
        bool Cascade;
        std::vector<std::string> Sounds;
    };
    const std::vector<Case> cases{
        {2, true, false, {"sfx_powerups_orbital_drop_incoming_player"}},
        {32, false, false, {"sfx_powerups_orbital_drop_incoming_opponent"}},
        {29, false, false, {"sfx_powerups_drone_launched"}},
        {18, true, false, {"sfx_powerups_drone_launched"}},
        {19, false, false, {"sfx_powerups_drone_incoming"}},
        {33, true, false, {"sfx_powerups_deploy_warning"}},
        {4, true, false, {"sfx_powerups_missile_warning"}},
        {38, false, false, {"sfx_powerups_missile_incoming", "sfx_powerups_missile_warning"}},
        {37, false, true, {}},
        {8, true, false, {}},
        {1004, false, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << c.PowerUpId << (c.Own ? " own" : " other") << (c.Cascade ? " cascade" : ""));
        sound->ClearEvents();
        Activate(c.Own, c.PowerUpId, c.Cascade);
        EXPECT_THAT(Requested(), ElementsAreArray(c.Sounds));
    }
}

TEST_F(PowerUpCommandTest, TheMissileWarningFadesOutAfterTheActivationsDelay)
{
    // With a delay of 1 s the warning still plays at 0.9 s. By 1.3 s it has stopped, which leaves
    // time for the fade; the 2 s clip alone would still be running.
    Activate(true, 16, false, 1.0);
    ASSERT_EQ(sound->PlayingEffectCount(), 1u);
    Step(0.9f);
    EXPECT_EQ(sound->PlayingEffectCount(), 1u);
    EXPECT_TRUE(Heard(SoundEventKind::EffectStopped).empty());
    Step(0.4f);
    EXPECT_THAT(Heard(SoundEventKind::EffectStopped), ElementsAreArray({"sfx_powerups_missile_warning"}));
}

TEST_F(PowerUpCommandTest, AnEffectPlaysItsStartAndEndSounds)
{
    struct Case
    {
        std::uint32_t PowerUpId;
        // The end state helps choose the ending sound: power-up 21 gives the hit sound in state 1
        // and the end sound in state 0.
        std::int32_t EndState;
        std::vector<std::string> Started;
        std::vector<std::string> Ended;
    };
    const std::vector<Case> cases{
        {4, 1, {}, {"sfx_powerups_missile_destroyed"}},
        {8, 0, {"sfx_powerups_ram_triggered"}, {}},
        {33, 1, {"sfx_powerups_mine_deployed"}, {"sfx_powerups_mine_explosion"}},
        {21, 1, {"sfx_powerups_electric_field_deployed"}, {"sfx_powerups_electric_field_hit"}},
        {21, 0, {"sfx_powerups_electric_field_deployed"}, {"sfx_powerups_electric_field_end"}},
        {1016, 2, {"sfx_powerups_freeze_missile_hit"}, {"sfx_powerups_freeze_effect_shatter"}},
        {1033, 0, {"sfx_powerups_freeze_missile_hit"}, {"sfx_powerups_freeze_effect_melt"}},
        {1004, 0, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.PowerUpId << " ending in state " << c.EndState);
        const std::int32_t id = NextId();
        sound->ClearEvents();
        Effect(id, c.PowerUpId, true);
        EXPECT_THAT(Requested(), ElementsAreArray(c.Started));
        // Cleared between the two halves, so a sound from the start cannot be counted as an ending
        // sound.
        sound->ClearEvents();
        Effect(id, c.PowerUpId, false, c.EndState);
        EXPECT_THAT(Requested(), ElementsAreArray(c.Ended));
    }
}

TEST_F(PowerUpCommandTest, AHeldEffectSoundLastsUntilItsOwnEffectEnds)
{
    // Two effects of the same power-up run at once, told apart only by their ids. Each holds its
    // own loop, so ending the first must leave the second one's playing.
    const std::int32_t first = NextId();
    const std::int32_t second = NextId();
    Effect(first, 18, true);
    Effect(first, 18, true);  // a repeated start plays nothing more
    Effect(second, 18, true);
    ASSERT_THAT(Heard(), ElementsAreArray({"sfx_powerups_attack_drone_active_loop",
                                           "sfx_powerups_attack_drone_active_loop"}));
    Effect(first, 18, false);
    Step(0.5f);
    EXPECT_EQ(Heard(SoundEventKind::EffectStopped).size(), 1u);
    EXPECT_EQ(sound->PlayingEffectCount(), 1u);
    Effect(first, 18, false);  // an end already handled
    Effect(second, 18, false);
    Step(0.5f);
    EXPECT_EQ(sound->PlayingEffectCount(), 0u);
}

TEST_F(PowerUpCommandTest, AFlamethrowersSoundsFollowTheCarAndItsLoopStopsAtTheEnd)
{
    const std::int32_t id = NextId();
    Effect(id, 20, true, 0, 1);
    Step(0.2f);
    EXPECT_THAT(Heard(),
                ElementsAreArray({"sfx_powerups_flamethrower_start", "sfx_powerups_flamethrower_loop"}));
    EXPECT_EQ(sound->PlayingEffectCount(), 2u);
    Effect(id, 20, false, 0, 1);
    // No time passes between the end message and this check, so the loop has to stop within the
    // dispatch itself.
    EXPECT_THAT(Heard(SoundEventKind::EffectStopped), ElementsAreArray({"sfx_powerups_flamethrower_loop"}));
    EXPECT_EQ(Heard().back(), "sfx_powerups_flamethrower_end");
    // Attached sounds end with their car.
    cars[1]->SetActive(false);
    // The start clip is about 0.3 s into its 2 s and the end clip only 0.1 s, so they fall silent
    // because the car was switched off.
    Step(0.1f);
    EXPECT_EQ(sound->PlayingEffectCount(), 0u);
}

TEST_F(PowerUpCommandTest, WithEffectsSwitchedOffNeitherSoundCommandPlaysOrHoldsAnything)
{
    sound->SetEffectsEnabled(false);
    const std::int32_t id = NextId();
    Activate(false, 4);
    Effect(id, 19, true);
    // Requested also lists blocked sounds, so an empty result means the commands asked for
    // nothing, not that the manager refused them.
    EXPECT_TRUE(Requested().empty());
    // The table of held sounds is reached statically and outlasts a single command. An entry left
    // here would make the later start with this id look like a repeat.
    EXPECT_FALSE(PlayPowerUpEffectSoundCommand::AudioLoops().contains(id));
    sound->SetEffectsEnabled(true);
    Effect(id, 1009, true);  // the id was not taken while switched off
    EXPECT_THAT(Heard(), ElementsAreArray({"sfx_powerups_grappling_hook_hit"}));
}

TEST_F(PowerUpCommandTest, ADroneShowsOnItsCarsBodyUntilItsEffectEnds)
{
    struct Case
    {
        std::uint32_t PowerUpId;
        std::int32_t CarId;
        // State 0 dismisses the drone quietly, while states 1 and 2 also take an explosion from
        // the pool, as the Explodes column expects.
        std::int32_t EndState;
        bool Drone;
        bool Explodes;
    };
    const std::vector<Case> cases{
        {12, 0, 0, true, false}, {18, 1, 1, true, true},   {19, 0, 2, true, true},
        {29, 1, 0, true, false}, {20, 0, 1, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.PowerUpId << " on car " << c.CarId);
        const std::int32_t id = NextId();
        GameObject* body = cars[c.CarId]->GetChild(0);
        Effect(id, c.PowerUpId, true, 0, c.CarId);
        Effect(id, c.PowerUpId, true, 0, c.CarId);  // a repeated start shows no second drone
        // Dismissed drones go back to their pools where they were, hidden.
        std::vector<GameObject*> shown;
        for (GameObject* child : body->Children())
            if (child->ActiveSelf()) shown.push_back(child);
        // A mismatch leaves the test here, so front() below is not reached with an empty list.
        ASSERT_EQ(shown.size(), c.Drone ? 1u : 0u);
        if (!c.Drone) continue;
        GameObject* drone = shown.front();
        EXPECT_TRUE(drone->ActiveInHierarchy());

        auto explosions = injector->Get<GameObjectPool>(RaceElement::ExplosionAir);
        Effect(id, c.PowerUpId, false, c.EndState, c.CarId);
        EXPECT_FALSE(drone->ActiveSelf());
        // Instances made minus instances waiting gives the number in use: one after an explosion,
        // otherwise none.
        EXPECT_EQ(explosions->InstanceCount() - explosions->Available(), c.Explodes ? 1 : 0);
        Step(2.0);  // the explosion's particles stop and it goes back to its pool
        EXPECT_EQ(explosions->Available(), explosions->InstanceCount());
        // The next effect takes the dismissed drone again.
        const std::int32_t next = NextId();
        Effect(next, c.PowerUpId, true, 0, c.CarId);
        // The check is on the same object as before, so it shows that the ended effect really
        // returned its drone to the pool and did not just hide it.
        EXPECT_TRUE(drone->ActiveSelf());
        Effect(next, c.PowerUpId, false, 0, c.CarId);
    }
}

}  // namespace
}  // namespace vexa::game::race::view
