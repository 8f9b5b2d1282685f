#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"
#include "race/view/car/PowerUpBehaviour.h"

namespace vexa::game::race::view
{

// What the freeze behaviour's template hands over.
struct FreezeBehaviourParts
{
    ViewPart<vexa::platform::MeshRenderer> IceBlock;
    ViewPart<vexa::platform::ParticleSystem> Shatter;
};

// The ice block of a frozen car: it grows around the car when the freeze starts, and at the end either
// melts away (shrinks) or shatters (vanishes at once with a burst of ice).
class FreezeBehaviour : public ViewWithParts<PowerUpBehaviour, FreezeBehaviourParts>
{
public:
    using ViewWithParts::ViewWithParts;

    float _scaleUpDuration = 0.1f;
    vexa::platform::AnimationCurve _scaleUpEaseCurve = vexa::platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _scaleDownDuration = 0.1f;
    vexa::platform::Ease _scaleDownEaseType = vexa::platform::Ease::InQuart;

protected:
    void Awake() override;
    void OnDestroy() override;
    void DoPlay() override;
    void DoStop() override;
    void DoExplode() override;
};

}  // namespace vexa::game::race::view
