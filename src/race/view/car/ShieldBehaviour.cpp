/*
 * Animates the shield bubble with tweens on the mesh's object, while the hit flash runs on delayed
 * calls owned by the behaviour's own object. Awake records the resting colour and scale that the
 * later steps return to. Play grows and fades the bubble in, Stop shrinks it, Explode fades it
 * out, and both endings finish in Hide. The stored tween ids let a later step cancel or check an
 * earlier one.
 */
#include "race/view/car/ShieldBehaviour.h"

#include "framework/views/ColorConstants.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{
using vexa::platform::Tweens;
using vexa::platform::Vector3;

void ShieldBehaviour::Awake()
{
    PowerUpBehaviour::Awake();
    if (!HasParts()) return;
    vexa::platform::MeshRenderer& bubble = *Parts().ShieldMesh;
    // Colour and scale are read before any animation alters them: DoHit restores this colour, and
    // DoPlay and DoHit both end at this scale.
    if (auto material = bubble.GetMaterial()) _defaultColor = material->GetColor(TintColorKey);
    _defaultScale = bubble.GetTransform().LocalScale();
    bubble.SetEnabled(false);
}

void ShieldBehaviour::SetTint(const vexa::platform::Color& color)
{
    if (auto material = Parts().ShieldMesh->GetMaterial()) material->SetColor(TintColorKey, color);
}

float ShieldBehaviour::Alpha() const
{
    auto material = Parts().ShieldMesh->GetSharedMaterial();
    return material ? material->GetColor(TintColorKey).a : 0.0f;
}

void ShieldBehaviour::SetAlpha(float alpha)
{
    if (auto material = Parts().ShieldMesh->GetMaterial())
    {
        // Reads the current tint and changes only its alpha, so a fade running during a hit flash
        // keeps the flash's colour.
        vexa::platform::Color tint = material->GetColor(TintColorKey);
        tint.a = alpha;
        material->SetColor(TintColorKey, tint);
    }
}

// The bubble's tweens reach into this behaviour; they end with it (OnDestroy cancels them).

void ShieldBehaviour::DoPlay()
{
    vexa::platform::GameObject& bubble = Bubble();
    // Clears what an earlier run left on the bubble. A shrink or fade-out still under way would
    // otherwise call Hide at its end and switch the new bubble off.
    Tweens::Cancel(bubble);
    Parts().ShieldMesh->SetEnabled(true);
    bubble.GetTransform().SetLocalScale(Vector3::Zero());
    _alphaTweenId =
        Tweens::Value(&bubble, 0.0f, 1.0f, _fadeInDuration, [this](float alpha) { SetAlpha(alpha); }).Id();
    _scaleTweenId = Tweens::Scale(bubble, _defaultScale, _fadeInDuration).Id();
    // Each play spins about a new random axis. The turn repeats without end, so it stops only when
    // the bubble's tweens are cancelled.
    Tweens::RotateAroundLocal(bubble, vexa::platform::Random::OnUnitSphere(), 360.0f, SpinSeconds)
        .SetLoopRestart(vexa::platform::Tween::Endless);
}

void ShieldBehaviour::DoHit()
{
    if (!_isBeingHit)
    {
        // Hits during a flash do not restart it. With 0.075 seconds per step, the tint returns to
        // the default at 0.075 and a new flash is possible from 0.15.
        _isBeingHit = true;
        SetTint(ColorConstants::White);
        vexa::platform::GameObject* self = &GetGameObject();
        Tweens::DelayedCall(self, HitFlashSeconds, [this] { SetTint(_defaultColor); });
        Tweens::DelayedCall(self, 2 * HitFlashSeconds, [this] { _isBeingHit = false; });
    }
    // A hit while the bubble is still growing or springing back flashes only.
    if (_scaleTweenId != -1 && Tweens::IsTweening(_scaleTweenId)) return;
    // The bubble jumps to the reduced size and eases back: from a resting scale of 1 it starts at
    // 0.8 and is back at 1 after 0.2 seconds.
    _scaleTweenId =
        Tweens::Scale(Bubble(), _defaultScale * _hitScaleReductionFactor, _defaultScale, _hitDuration)
            .SetEase(_hitEasing)
            .SetOvershoot(_hitEasingOvershoot)
            .SetOnComplete([this] { _scaleTweenId = -1; })
            .Id();
}

void ShieldBehaviour::DoStop()
{
    // A grow or spring-back still running would write the same scale as the shrink below.
    if (_scaleTweenId != -1) Tweens::Cancel(_scaleTweenId);
    _scaleTweenId = -1;
    Tweens::Scale(Bubble(), Vector3::Zero(), _fadeOutDuration).SetOnComplete([this] { Hide(); });
}

void ShieldBehaviour::DoExplode()
{
    Parts().Explode->Play();
    // Ends a fade-in still running, so that two tweens do not both write the alpha.
    if (_alphaTweenId != -1) Tweens::Cancel(_alphaTweenId);
    _alphaTweenId = -1;
    // The fade starts from the alpha the bubble has, not from 1, so a shield broken halfway
    // through its fade-in does not flare up first.
    Tweens::Value(
        &Bubble(), [this] { return Alpha(); }, [this](float alpha) { SetAlpha(alpha); }, 0.0f,
        _fadeOutDuration)
        .SetOnComplete([this] { Hide(); });
}

void ShieldBehaviour::Hide()
{
    Tweens::Cancel(Bubble());
    Parts().ShieldMesh->SetEnabled(false);
}

void ShieldBehaviour::OnDestroy()
{
    if (HasParts())
    {
        // Each part is fetched and tested for null, because it may be gone before this behaviour
        // during teardown.
        if (auto* bubble = Parts().ShieldMesh.Get()) Tweens::Cancel(bubble->GetGameObject());
        if (auto* explode = Parts().Explode.Get())
            explode->Stop(true, vexa::platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    PowerUpBehaviour::OnDestroy();
}

}  // namespace vexa::game::race::view
