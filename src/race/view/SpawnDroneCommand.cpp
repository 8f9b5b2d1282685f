/*
 * Runs once for each power-up effect message and keeps a drone on screen from the effect's start
 * to its end. The catalogue maps the power-up to the pool its drone comes from, and a power-up
 * without one is ignored. Show takes an instance from that pool, hangs it on the car's body and
 * records it under the effect id in a static map. A later command finds it there and hands it to
 * Dismiss, so start and end must carry the same id.
 */
#include "race/view/SpawnDroneCommand.h"

#include "platform/core/Transform.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/ioc/IPool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "race/logic/PowerUpCatalogue.h"
#include "race/logic/RaceSignals.h"
#include "race/view/ExplosionView.h"
#include "race/view/GenericDroneBehaviour.h"

#include <optional>

namespace vexa::game::race::view
{
namespace
{
using logic::RaceElement;
using vexa::platform::GameObject;
using GameObjectPool = vexa::platform::IPool<GameObject>;

// Empty both for an id the catalogue does not know and for a power-up that has no drone.
std::optional<RaceElement> DronePool(std::uint32_t powerUpId)
{
    const logic::PowerUpCatalogueEntry* entry = logic::PowerUpCatalogue::Find(powerUpId);
    return entry != nullptr ? entry->Drone : std::nullopt;
}
}  // namespace

bool SpawnDroneCommand::IsDronePowerUp(std::uint32_t id) { return DronePool(id).has_value(); }

std::map<std::int32_t, SpawnDroneCommand::ActiveDrone>& SpawnDroneCommand::ActiveDrones()
{
    static std::map<std::int32_t, ActiveDrone> drones;
    return drones;
}

void SpawnDroneCommand::Execute()
{
    const logic::PowerUpEffectStatsVo& effect = Effect.Get();
    const auto element = DronePool(effect.power_up_id);
    if (!element) return;
    auto& drones = ActiveDrones();
    const auto shown = drones.find(effect.id);
    if (effect.active)
    {
        // A repeated start for the same effect id keeps the drone already shown. If Show gave up
        // early nothing was recorded, so a later start tries again and an end does nothing.
        if (shown == drones.end()) Show(*element);
        return;
    }
    if (shown == drones.end()) return;
    // Copied before the erase, which destroys the map's entry and would leave a reference to it
    // dangling.
    const ActiveDrone drone = shown->second;
    drones.erase(shown);
    Dismiss(drone);
}

void SpawnDroneCommand::Show(RaceElement element)
{
    auto* injector = Injector.Get();
    auto* model = RaceModel.Get();
    if (injector == nullptr || model == nullptr) return;
    auto& cars = model->CarAnimationVos();
    const auto carId = Effect->car_id;
    // The car id is used as an index, so a negative one is refused before the cast to size_t could
    // turn it into a huge number.
    if (carId < 0 || static_cast<std::size_t>(carId) >= cars.size() || !cars[carId]) return;
    GameObject* car = cars[carId]->View.Get();
    // The car's body is the first child of its root; a car without one shows no drone.
    GameObject* body = car != nullptr ? car->GetChild(0) : nullptr;
    auto pool = injector->TryGet<GameObjectPool>(element);
    if (body == nullptr || pool == nullptr) return;
    GameObject* drone = pool->GetInstance();
    if (drone == nullptr) return;
    if (auto* behaviour = drone->GetComponent<GenericDroneBehaviour>())
    {
        // The drone is a pooled instance that this command does not outlive, so the behaviour is
        // given the sound manager and its pool before it is switched on.
        behaviour->SetSoundManager(injector->TryGet<vexa::platform::ISoundManager>());
        behaviour->Pool = pool;
    }
    drone->GetTransform().SetParent(&body->GetTransform(), false);
    drone->SetActive(true);
    ActiveDrones()[Effect->id] = ActiveDrone{vexa::platform::Handle<GameObject>(drone), element};
}

void SpawnDroneCommand::Dismiss(const ActiveDrone& shown)
{
    GameObject* drone = shown.Drone.Get();
    if (drone == nullptr) return;
    auto* injector = Injector.Get();
    // Stays null when the effect ended without the drone being destroyed, or when no explosion
    // could be had; Disable is called either way.
    vexa::platform::Transform* blast = nullptr;
    if (injector != nullptr && Effect->Destroyed())
    {
        auto explosions = injector->TryGet<GameObjectPool>(RaceElement::ExplosionAir);
        if (GameObject* explosion = explosions != nullptr ? explosions->GetInstance() : nullptr)
        {
            // The explosion gets its own pool here, as this command keeps no record of it after
            // Dismiss returns.
            if (auto* view = explosion->GetComponent<ExplosionView>()) view->Pool = explosions;
            explosion->GetTransform().SetPosition(drone->GetTransform().Position());
            explosion->SetActive(true);
            if (auto* particles = explosion->GetComponent<vexa::platform::ParticleSystem>())
                particles->Play();
            blast = &explosion->GetTransform();
        }
    }
    // The drone goes back to its pool once it has flown out or blown up.
    if (auto* behaviour = drone->GetComponent<GenericDroneBehaviour>())
    {
        behaviour->Disable(blast);
        return;
    }
    // A drone without the behaviour has nothing to play out, so it is switched off and returned at
    // once to the pool recorded when it was shown.
    drone->SetActive(false);
    if (injector != nullptr)
        if (auto pool = injector->TryGet<GameObjectPool>(shown.Pool)) pool->ReturnInstance(drone);
}

void SpawnDroneCommand::ReleaseAll()
{
    // Entries whose object is already gone are skipped here and dropped by the clear below. Tweens
    // are cancelled first so that none goes on moving a hidden drone.
    for (const auto& [id, shown] : ActiveDrones())
        if (GameObject* drone = shown.Drone.Get())
        {
            vexa::platform::Tweens::Cancel(*drone);
            drone->SetActive(false);
        }
    ActiveDrones().clear();
    GenericDroneBehaviour::FreeAllSlots();
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    declare.Fires<logic::PowerUpEffectSignal, view::SpawnDroneCommand>();
}
