/*
 * Drives one entry of the strip as a small state machine. The entry is idle until SetDelay or
 * SetDuration gives it a time span; from then on Update adds race-clock time and turns the passed
 * share into the fill of the ring that belongs to the current state. Both states use the same two
 * time fields, so an entry shows one countdown at a time. Nothing here ends the entry: a finished
 * countdown stays as an empty ring until the widget destroys it.
 */
#include "race/view/PowerUpActivityItem.h"

#include "framework/localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"
#include "race/logic/RaceTime.h"

#include <algorithm>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::Tweens;

void SetAlpha(vexa::platform::Image& image, float alpha)
{
    vexa::platform::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}
}  // namespace

void PowerUpActivityItem::SetIcon(std::optional<vexa::platform::Sprite> powerUpIcon,
                                  const vexa::platform::Color& iconColor)
{
    const PowerUpActivityItemParts& parts = Parts();
    parts.ImgPowerUp->SetSprite(std::move(powerUpIcon));
    parts.ImgPowerUp->SetColor(iconColor);
    vexa::platform::Color glow = iconColor;
    glow.a = 0.0f;
    parts.ImgActivationGlow->SetColor(glow);
    // The fades reach the image through a handle, so a step that runs after the image has gone
    // does nothing.
    const vexa::platform::Handle<vexa::platform::Image> handle(parts.ImgActivationGlow.Get());
    const auto set = [handle](float alpha) {
        if (auto* image = handle.Get()) SetAlpha(*image, alpha);
    };
    vexa::platform::GameObject& self = GetGameObject();
    // Both fades are tied to the entry's own object, which lets the cancel in OnDestroy stop them.
    Tweens::Value(&self, 0.0f, 1.0f, GlowSeconds, set)
        .SetEase(vexa::platform::Ease::InCirc)
        .SetOnComplete([owner = &self, set] { Tweens::Value(owner, 1.0f, 0.0f, GlowSeconds, set); });
}

void PowerUpActivityItem::SetDelay(float delay)
{
    _activityState = ActivityStates::Delayed;
    _targetTime = delay;
    _passedTime = 0.0f;
    Parts().ImgDelayProgress->SetFillAmount(1.0f);
    Parts().ImgDelayProgress->SetEnabled(true);
}

void PowerUpActivityItem::SetDuration(float duration, float offset)
{
    // On a running entry the first span stays and only the passed time moves. With 8 s given first
    // and 3 s now left, 5 s count as passed and the ring falls to 0.375 at the next Update. A
    // value above the first span makes the passed time negative, which the clamp in Update shows
    // as a full ring.
    if (_activityState == ActivityStates::Active)
    {
        // The ring shows `duration` left of the span first given.
        _passedTime = _targetTime - duration;
        return;
    }
    _activityState = ActivityStates::Active;
    _targetTime = duration;
    _passedTime = offset;
    Parts().ImgDelayProgress->SetEnabled(false);
    // An effect heard late starts partly emptied. The duration has to be above zero here; the
    // mediator drops the others beforehand.
    Parts().ImgActivityProgress->SetFillAmount(std::clamp(1.0f - offset / duration, 0.0f, 1.0f));
    Tweens::PunchScale(GetGameObject(), vexa::platform::Vector3{PunchScale, PunchScale, PunchScale},
                       PunchSeconds);
}

void PowerUpActivityItem::SetMirrored(bool mirrored)
{
    Parts().PnlMirrored->SetAlpha(mirrored ? 1.0f : 0.0f);
}

void PowerUpActivityItem::SetLevel(std::int32_t level, const vexa::platform::Color& color)
{
    Parts().TxtLevel->SetText(Translator::Format(Translator::GetTranslation().label_level, level));
    Parts().TxtLevel->SetColor(color);
}

void PowerUpActivityItem::SetVisibility(float alpha, bool endFillAnimation)
{
    Parts().ActivityCanvas->SetAlpha(alpha);
    // With the passed time at the target, the next Update draws an empty ring.
    if (endFillAnimation) _passedTime = _targetTime;
}

void PowerUpActivityItem::Update()
{
    if (!HasParts() || _activityState == ActivityStates::Inactive) return;
    _passedTime += logic::RaceTime::DeltaTime;
    // A span of zero counts as finished, which also avoids dividing by it.
    const float share = _targetTime > 0.0f ? std::min(_passedTime / _targetTime, 1.0f) : 1.0f;
    const float fill = std::clamp(1.0f - share, 0.0f, 1.0f);
    if (_activityState == ActivityStates::Active)
        Parts().ImgActivityProgress->SetFillAmount(fill);
    else
        Parts().ImgDelayProgress->SetFillAmount(fill);
}

void PowerUpActivityItem::OnDestroy()
{
    Tweens::Cancel(GetGameObject());
    if (HasParts())
        if (auto* icon = Parts().ImgPowerUp.Get()) icon->SetSprite(std::nullopt);
    ViewWithParts::OnDestroy();
}

}  // namespace vexa::game::race::view
