/*
 * Finds or adds the particle system on waking and turns its emission off at each enabling, even if
 * it was turned on in between.
 */
#include "framework/behaviours/ParticleViewer.h"

#include "platform/core/GameObject.h"

namespace vexa::game
{
using namespace vexa::platform;

void ParticleViewer::Awake()
{
    ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr) system = &GetGameObject().AddComponent<ParticleSystem>();
    _system = system;
}

void ParticleViewer::OnEnable()
{
    if (ParticleSystem* system = _system.Get()) system->SetEmissionEnabled(false);
}

}  // namespace vexa::game
