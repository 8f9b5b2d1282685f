#include "race/view/EliminationWallBehaviour.h"

#include "platform/core/GameObject.h"

namespace vexa::game::race::view
{

void EliminationWallBehaviour::Start()
{
    if (auto* particles = DefaultParticles.Get()) particles->Play();
}

void EliminationWallBehaviour::Activate()
{
    if (auto* particles = DefaultParticles.Get()) particles->Stop();
    if (auto* particles = ActiveParticles.Get()) particles->Play();
    if (auto* trail = Trail.Get())
    {
        trail->SetWidthMultiplier(_activeWidth);
        trail->SetColorGradient(ActiveGradient);
    }
}

void EliminationWallBehaviour::Deactivate()
{
    if (auto* particles = DefaultParticles.Get()) particles->Play();
    if (auto* particles = ActiveParticles.Get()) particles->Stop();
    if (auto* trail = Trail.Get())
    {
        trail->SetWidthMultiplier(_defaultWidth);
        trail->SetColorGradient(DefaultGradient);
    }
}

void EliminationWallBehaviour::StartTrail()
{
    if (auto* trail = Trail.Get()) trail->GetGameObject().SetActive(true);
    if (auto* particles = ActiveParticles.Get()) particles->GetGameObject().SetActive(true);
}

}  // namespace vexa::game::race::view
