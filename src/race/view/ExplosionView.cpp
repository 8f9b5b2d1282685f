/*
 * On waking, hooks the stop callback of the particle system so that a finished explosion hands its
 * object back to its pool, if that pool still exists.
 */
#include "race/view/ExplosionView.h"

#include "framework/views/OwnerLife.h"
#include "platform/render/ParticleSystem.h"

namespace vexa::game::race::view
{

void ExplosionView::Awake()
{
    auto* particles = GetGameObject().GetComponent<vexa::platform::ParticleSystem>();
    if (particles == nullptr) return;
    particles->OnStopped = WhileAlive(this, [this](vexa::platform::ParticleSystem&) {
        if (auto pool = Pool.lock()) pool->ReturnInstance(&GetGameObject());
    });
}

}  // namespace vexa::game::race::view
