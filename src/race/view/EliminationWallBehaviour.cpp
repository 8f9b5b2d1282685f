/*
 * Switches the elimination wall between two looks by playing one particle system, stopping the
 * other and giving the trail the matching width and gradient. Awake finds the parts that are still
 * unset, Start plays the default particles, and Activate and Deactivate then flip the look. A part
 * that was not found is skipped.
 */
#include "race/view/EliminationWallBehaviour.h"

#include "platform/core/GameObject.h"

namespace vexa::game::race::view
{

// Leaves the three part handles empty on purpose: Awake fills just the empty ones, so copied
// handles would keep pointing at the source wall's parts.
EliminationWallBehaviour::EliminationWallBehaviour(const EliminationWallBehaviour& other)
    : Component(other)
    , DefaultGradient(other.DefaultGradient)
    , ActiveGradient(other.ActiveGradient)
    , _activeWidth(other._activeWidth)
    , _defaultWidth(other._defaultWidth)
{
}

void EliminationWallBehaviour::Awake()
{
    auto& wall = GetGameObject();
    if (!DefaultParticles) DefaultParticles = wall.GetComponent<vexa::platform::ParticleSystem>();
    if (!Trail)
        if (auto* trail = wall.FindChild(TrailName))
            Trail = trail->GetComponent<vexa::platform::TrailRenderer>();
    if (!ActiveParticles)
        if (auto* active = wall.FindChild(ActiveName))
            ActiveParticles = active->GetComponent<vexa::platform::ParticleSystem>();
}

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

// Switches on the objects that carry the trail and the active particles; width and gradient stay
// as they were last set.
void EliminationWallBehaviour::StartTrail()
{
    if (auto* trail = Trail.Get()) trail->GetGameObject().SetActive(true);
    if (auto* particles = ActiveParticles.Get()) particles->GetGameObject().SetActive(true);
}

}  // namespace vexa::game::race::view
