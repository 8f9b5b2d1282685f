#include "framework/assets/AssetTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Text.h"
#include "race/logic/RaceEnums.h"
#include "race/view/EliminationWallBehaviour.h"
#include "race/view/ExplosionView.h"
#include "race/view/ProjectileView.h"
#include "race/view/RaceCarView.h"

#include <string>

namespace vexa::game::race::view
{
namespace
{

using vexa::platform::GameObject;

// The race bundle's templates name these builders. Each gives the object what the race logic and its
// views look for on it; the looks themselves come from the bundle's assets.

void BuildCar(GameObject& root)
{
    GameObject* racer = GameObject::Create(std::string(RaceCarView::RacerName), &root);
    root.AddComponent<RaceCarView>()._racer = racer;
}

void BuildProjectile(GameObject& root)
{
    root.AddComponent<vexa::platform::ParticleSystem>();
    root.AddComponent<ProjectileView>();
}

void BuildEliminationWall(GameObject& root)
{
    root.AddComponent<vexa::platform::ParticleSystem>();
    // The trail and the active look are switched on when the wall is first placed.
    GameObject* trail = GameObject::Create(std::string(EliminationWallBehaviour::TrailName), &root);
    trail->AddComponent<vexa::platform::TrailRenderer>();
    trail->SetActive(false);
    GameObject* active = GameObject::Create(std::string(EliminationWallBehaviour::ActiveName), &root);
    active->AddComponent<vexa::platform::ParticleSystem>();
    active->SetActive(false);
    root.AddComponent<EliminationWallBehaviour>();
}

void BuildEffect(GameObject& root) { root.AddComponent<vexa::platform::ParticleSystem>(); }

void BuildExplosion(GameObject& root, logic::RaceElement pool)
{
    root.AddComponent<vexa::platform::ParticleSystem>();
    root.AddComponent<ExplosionView>().PoolName = pool;
}

void BuildDamageText(GameObject& root) { root.AddComponent<vexa::platform::Text>(); }

bool IsProjectile(logic::RaceElement element)
{
    using logic::RaceElement;
    switch (element)
    {
        case RaceElement::ShockWave:
        case RaceElement::Fire:
        case RaceElement::Ice:
        case RaceElement::AttackDrone:
        case RaceElement::EnergyDrone:
        case RaceElement::LeechDrone:
        case RaceElement::RepairDrone:
        case RaceElement::ExplosionAir:
        case RaceElement::ExplosionGround:
        case RaceElement::DamageValueText: return false;
        default: return true;
    }
}

void RegisterRaceTemplates()
{
    using logic::RaceElement;
    AssetTemplates::Register(std::string(logic::RaceElementNames::RaceCarPlayer), BuildCar);
    AssetTemplates::Register(std::string(logic::RaceElementNames::RaceCarOpponent), BuildCar);
    AssetTemplates::Register(std::string(logic::RaceElementNames::ExplosionCar), BuildEffect);
    AssetTemplates::Register(std::string(logic::RaceElementNames::EliminationWall), BuildEliminationWall);
    for (const auto& pool : logic::RaceElementNames::Pools)
    {
        std::string name(pool.AssetName);
        if (pool.Element == RaceElement::ExplosionAir || pool.Element == RaceElement::ExplosionGround)
        {
            const RaceElement element = pool.Element;
            AssetTemplates::Register(name, [element](GameObject& root) { BuildExplosion(root, element); });
        }
        else if (pool.Element == RaceElement::DamageValueText)
            AssetTemplates::Register(name, BuildDamageText);
        else if (IsProjectile(pool.Element))
            AssetTemplates::Register(name, BuildProjectile);
        else
            AssetTemplates::Register(name, BuildEffect);
    }
}

const bool RaceTemplatesRegistered = (RegisterRaceTemplates(), true);

}  // namespace
}  // namespace vexa::game::race::view
