/*
 * Grows, melts or shatters the ice block from the hooks of PowerUpBehaviour. The base calls them
 * just when its active flag changes, so DoStop and DoExplode follow a DoPlay that has shown the
 * ice. Each of the three cancels the block's running tween, so that growing and melting do not
 * compete for its scale.
 */
#include "race/view/car/FreezeBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{
using vexa::platform::Tweens;
using vexa::platform::Vector3;

void FreezeBehaviour::Awake()
{
    PowerUpBehaviour::Awake();
    if (!HasParts()) return;
    Parts().IceBlock->SetEnabled(false);
}

void FreezeBehaviour::DoPlay()
{
    vexa::platform::MeshRenderer& ice = *Parts().IceBlock;
    ice.SetEnabled(true);
    // A melt still running has to end here, as its completion would switch the renderer off under
    // the new ice.
    Tweens::Cancel(ice.GetGameObject());
    Tweens::Scale(ice.GetGameObject(), Vector3::Zero(), Vector3::One(), _scaleUpDuration)
        .SetEase(_scaleUpEaseCurve);
}

void FreezeBehaviour::DoStop()
{
    vexa::platform::MeshRenderer& ice = *Parts().IceBlock;
    Tweens::Cancel(ice.GetGameObject());
    vexa::platform::Handle<vexa::platform::MeshRenderer> melting(ice);
    // The renderer stays on while the block shrinks and is switched off on completion.
    Tweens::Scale(ice.GetGameObject(), Vector3::Zero(), _scaleDownDuration)
        .SetEase(_scaleDownEaseType)
        .SetOnComplete([melting] {
            if (auto* renderer = melting.Get()) renderer->SetEnabled(false);
        });
}

void FreezeBehaviour::DoExplode()
{
    vexa::platform::MeshRenderer& ice = *Parts().IceBlock;
    Tweens::Cancel(ice.GetGameObject());
    ice.SetEnabled(false);
    Parts().Shatter->Play();
}

void FreezeBehaviour::OnDestroy()
{
    if (HasParts())
    {
        if (auto* shatter = Parts().Shatter.Get())
            shatter->Stop(true, vexa::platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        if (auto* ice = Parts().IceBlock.Get()) Tweens::Cancel(ice->GetGameObject());
    }
    PowerUpBehaviour::OnDestroy();
}

}  // namespace vexa::game::race::view
