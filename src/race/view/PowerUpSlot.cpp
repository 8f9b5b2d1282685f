/*
 * Runs one power-up slot of the HUD. SetData fills it, UpdateAvailableEnergy decides whether it
 * can be used, and Update moves the recharge overlay along between energy updates. The overlay is
 * drawn from two values that belong together, the time recharged so far and the full period, and
 * RescaleTo changes both when cost or rate changes. Touch works separately: pointer down starts
 * two timers, for choosing and for holding, pointer up cancels them, and a click fires the slot
 * with the half that was hit.
 */
#include "race/view/PowerUpSlot.h"

#include "framework/views/ColorConstants.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "race/logic/RaceTime.h"
#include "race/view/EnergyRecharge.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::Tweens;

// The overlay moves on below this rate (a finer one than the recharge's own).
constexpr float OverlayMinimumRate = 0.0001f;
}  // namespace

void PowerUpSlot::SetData(std::int32_t energyCost, float /*energyRefillRate*/, float energyPerSecond,
                          std::optional<vexa::platform::Sprite> icon,
                          std::optional<vexa::platform::Sprite> iconSecondary, bool showTouchArea,
                          bool minCosts)
{
    const PowerUpSlotParts& parts = Parts();
    // The slots' first fill at the race start is silent.
    _playReadySound = parts.Icon->GetSprite().has_value();
    _energyCost = energyCost;
    _showTouchArea = showTouchArea;
    // The old sprite has to be looked at before this replaces it; in the other order even the
    // first fill would count as a refill and play the ready sound.
    parts.Icon->SetSprite(std::move(icon));
    parts.Icon->SetNativeSize();
    parts.IconSecondary->SetEnabled(iconSecondary.has_value());
    if (iconSecondary) parts.IconSecondary->SetSprite(std::move(iconSecondary));
    if (auto* battery = parts.ImgBattery.Get()) battery->SetColor(ColorConstants::PowerUpIcons);
    parts.ImgBackground->SetSprite(showTouchArea ? _directedPowerUp : _normalPowerUp);
    // A cost of zero or less marks an empty slot. It is locked and shows a question mark, and the
    // recharge time and period stay as they were.
    if (energyCost <= 0)
    {
        SetInteractable(false);
        parts.TxtEnergyCost->SetText("?");
        return;
    }
    // The period follows the cost at the slot's own rate, keeping the share already recharged.
    if (std::abs(_energyRechargeRate) >= EnergyRecharge::MinimumRate)
        if (const auto seconds =
                EnergyRecharge::Seconds(static_cast<float>(energyCost), _energyRechargeRate, energyPerSecond))
            RescaleTo(*seconds);
    // With minCosts the number is shown as a lower bound: a cost of 3 reads "3+".
    parts.TxtEnergyCost->SetText(std::to_string(energyCost) + (minCosts ? "+" : ""));
}

void PowerUpSlot::SetEnergyRechargeRate(float rate, float energyPerSecond)
{
    // The rate is kept even when no period can be worked out from it; the previous period then
    // stays in force.
    _energyRechargeRate = rate;
    if (const auto seconds = EnergyRecharge::Seconds(static_cast<float>(_energyCost), rate, energyPerSecond))
        RescaleTo(*seconds);
}

void PowerUpSlot::RescaleTo(float timeTillReady)
{
    // The time is converted first because that needs the old period, which the next line
    // overwrites.
    _currentLerpTime = EnergyRecharge::Rescaled(_currentLerpTime, _timeTillReadyInSeconds, timeTillReady);
    _timeTillReadyInSeconds = timeTillReady;
}

void PowerUpSlot::UpdateAvailableEnergy(float currentEnergy)
{
    // Only whole units of energy count: at a cost of 3, an energy of 2.9 keeps the slot locked and
    // 3.0 opens it.
    const bool affordable = _energyCost > 0 && std::floor(currentEnergy) >= static_cast<float>(_energyCost);
    // Acting only on a change keeps the punch and the sound to once per unlocking, however often
    // the energy is reported.
    if (affordable && !Interactable())
    {
        SetInteractable(true);
        vexa::platform::GameObject& icon = Parts().Icon->GetGameObject();
        // Back to normal size first, so that the new punch does not build on a scale left by an
        // earlier one.
        icon.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Tweens::PunchScale(icon, {1.2f, 1.2f, 1.2f}, 0.5f);
        if (_playReadySound && _sound) _sound->PlayEffect(PowerUpReadySound);
    }
    else if (!affordable && Interactable())
        SetInteractable(false);
    // An empty slot has no cost to miss; its first power-up then starts from the energy there.
    const float missing = _energyCost > 0 ? 1.0f - currentEnergy / static_cast<float>(_energyCost) : 0.0f;
    // At a cost of 4, an energy of 1 leaves 0.75 missing; energy beyond the cost would go negative
    // and is clamped to 0. The interactable flag has to be settled before this call, which reads
    // it to show or hide the overlay.
    UpdateFill(std::clamp(missing, 0.0f, 1.0f));
}

// Compares the missing share with that of the last call. A smaller or equal share leaves the
// recharge time to Update, so the overlay runs on without jumping at each report. A larger one
// resets it: with 0.75 missing and a period of 8 s, it goes on from 2 s.
void PowerUpSlot::UpdateFill(float fill)
{
    vexa::platform::Image& overlay = *Parts().Overlay;
    overlay.SetEnabled(!Interactable());
    // More is missing than before (energy was spent): the recharge starts again from what is left.
    if (fill > _currentFill) _currentLerpTime = (1.0f - fill) * _timeTillReadyInSeconds;
    overlay.SetFillAmount(
        std::clamp(EnergyRecharge::Share(_currentLerpTime, _timeTillReadyInSeconds), 0.0f, 1.0f));
    // This is the missing share, kept for the next comparison, and not the amount the overlay
    // shows.
    _currentFill = fill;
}

void PowerUpSlot::Update()
{
    // Below this rate the overlay stands still at its last amount. The absolute value lets
    // negative rates through as well.
    if (std::abs(_energyRechargeRate) < OverlayMinimumRate) return;
    // Only the drawn amount is limited; the time itself may run on past the period.
    Parts().Overlay->SetFillAmount(
        std::clamp(EnergyRecharge::Share(_currentLerpTime, _timeTillReadyInSeconds), 0.0f, 1.0f));
    // Without a known period nothing recharges, so nothing is carried into one that comes later.
    if (_timeTillReadyInSeconds > 0.0f) _currentLerpTime += logic::RaceTime::DeltaTime;
}

void PowerUpSlot::Block(bool isActive)
{
    // Blocking is separate from the interactable flag: a blocked slot can still be chosen and
    // held, but OnPointerClick drops its taps.
    _blocked = isActive;
    Parts().ImgBlocked->SetEnabled(isActive);
}

void PowerUpSlot::SetSelectedState(bool isSelected) { Parts().ImgSelected->SetEnabled(isSelected); }

void PowerUpSlot::DoStateTransition(vexa::platform::SelectionState state, bool instant)
{
    Selectable::DoStateTransition(state, instant);
    // The state can change while the parts are not there, and then there is nothing to tint.
    if (!HasParts()) return;
    const PowerUpSlotParts& parts = Parts();
    // The tint follows the interactable flag and not the state passed in, so pressing or
    // highlighting the slot does not recolour its icons.
    const vexa::platform::Color tint = Interactable() ? Colors().NormalColor : Colors().DisabledColor;
    if (auto* icon = parts.Icon.Get()) icon->SetColor(tint);
    if (auto* icon = parts.IconSecondary.Get()) icon->SetColor(tint);
    if (auto* battery = parts.ImgBattery.Get())
        battery->SetColor(Interactable() ? ColorConstants::PowerUpEnergy : ColorConstants::PowerUpIcons);
}

void PowerUpSlot::OnPointerDown(vexa::platform::PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    // Timers left from an earlier press are dropped first, as the ids stored below would overwrite
    // theirs and leave them beyond cancelling.
    CancelPress();
    vexa::platform::GameObject& own = GetGameObject();
    _selectCall = Tweens::DelayedCall(&own, SelectDelayInSeconds, WhileAlive(this, [this] {
                      OnChoose.Invoke(this);
                      SetSelectedState(true);
                  })).Id();
    // Both timers start together, so a press held for 1 s has already chosen the slot at 0.2 s.
    _holdCall =
        Tweens::DelayedCall(&own, HoldDelayInSeconds, WhileAlive(this, [this] { OnHold.Invoke(this); })).Id();
}

void PowerUpSlot::OnPointerUp(vexa::platform::PointerEventData& eventData)
{
    Selectable::OnPointerUp(eventData);
    SetSelectedState(false);
    CancelPress();
    const vexa::platform::GameObject* under = eventData.CurrentRaycast.Get();
    // The raycast may hit one of the slot's child objects, which counts as the slot too.
    const bool over = under != nullptr && (under == &GetGameObject() || under->IsChildOf(GetGameObject()));
    if (over) return;
    // Released elsewhere, the press is taken back: listeners get null from both events, even if it
    // was too short to have raised either.
    OnChoose.Invoke(nullptr);
    OnHold.Invoke(nullptr);
}

void PowerUpSlot::OnPointerClick(vexa::platform::PointerEventData& eventData)
{
    // A tap on a locked or blocked slot gives neither a sound nor an event.
    if (!Interactable() || _blocked) return;
    if (_sound) _sound->PlayEffect(PowerUpActivateSound);
    OnClick.Invoke(this, AreaOf(eventData.Position));
}

logic::Area PowerUpSlot::AreaOf(vexa::platform::Vector2 screenPoint) const
{
    // The centre is mapped to the screen the way a tap on the slot's centre is, so that such a tap counts
    // as the upper half whatever the rounding.
    const auto* rect = GetGameObject().GetComponent<vexa::platform::RectTransform>();
    // Without a rectangle there is no centre to compare with, and the tap counts as the upper
    // half.
    if (rect == nullptr) return logic::Area::Top;
    const float centre = vexa::platform::Canvas::LocalPointToScreenPoint(*rect, rect->GetRect().Center()).y;
    // Screen y grows upwards. With the centre at 300, a tap at 299 is Bottom and one at 300 is
    // Top.
    return screenPoint.y < centre ? logic::Area::Bottom : logic::Area::Top;
}

void PowerUpSlot::CancelPress()
{
    Tweens::Cancel(_selectCall);
    Tweens::Cancel(_holdCall);
    // Zero means that no call is pending, the value both ids also start with.
    _selectCall = _holdCall = 0;
}

void PowerUpSlot::OnDestroy()
{
    // This covers the press timers, which run on the slot's object; the punch runs on the icon's
    // object and is cancelled separately below.
    Tweens::Cancel(GetGameObject());
    if (HasParts())
    {
        const PowerUpSlotParts& parts = Parts();
        if (auto* icon = parts.Icon.Get())
        {
            Tweens::Cancel(icon->GetGameObject());
            icon->SetSprite(std::nullopt);
        }
        if (auto* icon = parts.IconSecondary.Get()) icon->SetSprite(std::nullopt);
    }
    Selectable::OnDestroy();
}

}  // namespace vexa::game::race::view
