#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenRecord.h"
#include "race/view/car/PowerUpBehaviour.h"

#include <string_view>

namespace vexa::game::race::view
{

// What the shield behaviour's template hands over.
struct ShieldBehaviourParts
{
    ViewPart<vexa::platform::MeshRenderer> ShieldMesh;
    ViewPart<vexa::platform::ParticleSystem> Explode;
};

// The shield bubble: it fades and grows in while spinning, flashes white and springs back when hit, and at
// the end shrinks away when it runs out or bursts when it is broken.
class ShieldBehaviour : public ViewWithParts<PowerUpBehaviour, ShieldBehaviourParts>
{
public:
    // The bubble material's colour property.
    static constexpr std::string_view TintColorKey = "_TintColor";
    static constexpr float HitFlashSeconds = 0.075f;
    // A full turn of the spin.
    static constexpr float SpinSeconds = 2.0f;

    using ViewWithParts::ViewWithParts;

    // The bubble's renderer is off and every tween on it ends, the spin included.
    void Hide();

    float _fadeInDuration = 0.2f;
    float _fadeOutDuration = 0.2f;
    float _hitDuration = 0.2f;
    float _hitScaleReductionFactor = 0.8f;
    float _hitEasingOvershoot = 3.0f;
    vexa::platform::Ease _hitEasing = vexa::platform::Ease::InBack;

protected:
    void Awake() override;
    void OnDestroy() override;
    void DoPlay() override;
    void DoStop() override;
    void DoExplode() override;
    void DoHit() override;

private:
    void SetTint(const vexa::platform::Color& color);
    float Alpha() const;
    void SetAlpha(float alpha);
    vexa::platform::GameObject& Bubble() const { return Parts().ShieldMesh->GetGameObject(); }

    vexa::platform::Color _defaultColor;
    vexa::platform::Vector3 _defaultScale = vexa::platform::Vector3::One();
    vexa::platform::TweenId _alphaTweenId = -1;
    vexa::platform::TweenId _scaleTweenId = -1;
    bool _isBeingHit = false;
};

}  // namespace vexa::game::race::view
