/*
 * Draws the energy bar and passes energy and recharge values on to the slots. Awake measures the
 * bar and collects the slots, SetData then works out the shares of a cell and a gap, and
 * UpdateEnergy sets the whole cells from each reported value. Between reports Update moves only
 * the recharging part, by adding race time to _currentLerpTime; it never adds a whole cell itself.
 * A full bar runs a blink cycle that keeps restarting itself until the energy drops below the
 * maximum.
 */
#include "race/view/PowerUpsView.h"

#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"
#include "race/logic/RaceTime.h"
#include "race/view/EnergyRecharge.h"

#include <cmath>
#include <string>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Tweens;

// The group fade shows or hides the glow as a whole; the next three shape the pulse of the glow
// image itself: its peak alpha, its tween time and the pause before the next pulse.
constexpr float BlinkGroupSeconds = 0.2f;
constexpr float BlinkGlowAlpha = 0.55f;
constexpr float BlinkGlowSeconds = 0.5f;
constexpr float BlinkPauseSeconds = 0.5f;

float GraphicAlpha(const vexa::platform::Handle<vexa::platform::Image>& image)
{
    // An image destroyed while a tween still runs reads as transparent.
    return image ? image->GetColor().a : 0.0f;
}
void SetGraphicAlpha(const vexa::platform::Handle<vexa::platform::Image>& image, float alpha)
{
    if (auto* live = image.Get())
    {
        // The colour is read and written back whole, so a fade leaves its red, green and blue as
        // they were.
        vexa::platform::Color color = live->GetColor();
        color.a = alpha;
        live->SetColor(color);
    }
}
}  // namespace

void PowerUpsView::Awake()
{
    if (HasParts())
    {
        const PowerUpsViewParts& parts = Parts();
        // The full width has to be read now, because UpdateEnergy later resizes this same image to
        // the whole cells. Measured after that, the bar would come out too short.
        if (auto* rect = parts.ImgEnergyBarFill->GetRectTransform()) _overallWidthEnergyBar = rect->Width();
        for (PowerUpSlot* slot : GetGameObject().GetComponentsInChildren<PowerUpSlot>(true))
        {
            // The position in this list is the slot index used in events and in UpdateSlot, so the
            // order must match the slot numbers of the race logic.
            _powerUpSlots.emplace_back(slot);
            Wire(slot->OnClick, [this](PowerUpSlot* clicked, logic::Area area) {
                const std::int32_t index = IndexOf(clicked);
                if (index < 0) return;
                // Clicked once, it waits for the next energy value before it can fire again.
                clicked->SetInteractable(false);
                OnPowerUpSlotTriggered.Invoke(index, area);
            });
            // Unlike a click, a hold or a choice without a slot is passed on, as index -1, which
            // tells the mediator that it has ended.
            Wire(slot->OnHold, [this](PowerUpSlot* held) { OnPowerUpHeld.Invoke(IndexOf(held)); });
            Wire(slot->OnChoose, [this](PowerUpSlot* chosen) { OnPowerUpSelected.Invoke(IndexOf(chosen)); });
        }
        parts.ContUpcoming->SetActive(false);
        const LanguageAsset& texts = Translator::GetTranslation();
        parts.TxtWaitForInstructions->SetText(texts.label_wait_for_instructions);
        parts.TxtQuitTraining->SetText(texts.label_quit_training);
        parts.ImgNextPowerUp->SetPreserveAspect(true);
        GameObject& glow = parts.ImgFullBarGlow->GetGameObject();
        vexa::platform::CanvasGroup* group = glow.GetComponent<vexa::platform::CanvasGroup>();
        // The group gives the glow a second alpha besides its image colour: the group fades the
        // glow in and out, while the colour pulses.
        _glowGroup = group != nullptr ? group : &glow.AddComponent<vexa::platform::CanvasGroup>();
    }
    GameView::Awake();
}

void PowerUpsView::OnDestroy()
{
    if (HasParts())
    {
        const PowerUpsViewParts& parts = Parts();
        // Parts may be destroyed before the view, so each one is fetched through its handle and
        // skipped if gone.
        if (auto* next = parts.ImgNextPowerUp.Get())
        {
            Tweens::Cancel(next->GetGameObject());
            next->SetSprite(std::nullopt);
        }
        if (auto* battery = parts.ImgEnergyBarBattery.Get()) Tweens::Cancel(battery->GetGameObject());
        if (auto* fill = parts.ImgEnergyBarFill.Get()) Tweens::Cancel(fill->GetGameObject());
    }
    // The waiting blink belongs to no part, so it is cancelled by its id.
    Tweens::Cancel(_delayedBlinkId);
    _powerUpSlots.clear();
    ViewWithParts::OnDestroy();
}

void PowerUpsView::SetSoundManager(const std::shared_ptr<vexa::platform::ISoundManager>& sound)
{
    for (const auto& slot : _powerUpSlots)
        if (auto* live = slot.Get()) live->SetSoundManager(sound);
}

std::int32_t PowerUpsView::IndexOf(const PowerUpSlot* slot) const
{
    // Without this check a null argument would match the first destroyed slot, whose handle also
    // gives null.
    if (slot == nullptr) return -1;
    for (std::size_t index = 0; index < _powerUpSlots.size(); ++index)
        if (_powerUpSlots[index].Get() == slot) return static_cast<std::int32_t>(index);
    return -1;
}

void PowerUpsView::SetWidth(vexa::platform::Image& image, float width)
{
    if (auto* rect = image.GetRectTransform())
        rect->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Horizontal, width);
}

void PowerUpsView::SetData(std::int32_t startEnergy, std::int32_t maxEnergy, float energyRechargeRate,
                           float energyPerSecond)
{
    _energyRechargeRate = energyRechargeRate;
    _energyPerSecond = energyPerSecond;
    // A period of 0 stands for an unknown recharge; Update then adds no time.
    _timeForOneEnergyInSeconds =
        EnergyRecharge::Seconds(1.0f, energyRechargeRate, energyPerSecond).value_or(0.0f);
    for (const auto& slot : _powerUpSlots)
        if (auto* live = slot.Get()) live->SetEnergyRechargeRate(energyRechargeRate, energyPerSecond);
    _maxEnergy = maxEnergy;
    const float width = _overallWidthEnergyBar;
    // Without a cell or a width there is nothing to share out; one cell has no gap.
    _oneEnergyProgress = 0.0f;
    _oneEnergySpaceProgress = 0.0f;
    if (maxEnergy >= 1 && width > 0.0f)
    {
        const auto cells = static_cast<float>(maxEnergy);
        // For a bar of 400 pixels and 10 cells, the nine gaps take 36 pixels, which leaves 36.4
        // per cell, a share of 0.091. The gap share is then (1 - 0.91) / 9 = 0.01, the 4 pixels
        // again.
        _oneEnergyProgress = ((width - PixelSpaceEnergyBar * (cells - 1.0f)) / cells) / width;
        if (maxEnergy > 1) _oneEnergySpaceProgress = (1.0f - _oneEnergyProgress * cells) / (cells - 1.0f);
    }
    const PowerUpsViewParts& parts = Parts();
    SetWidth(*parts.ImgEnergyBarFillProgress, width * static_cast<float>(startEnergy));
    SetWidth(*parts.ImgEnergyBarFillCost, 0.0f);
    // Comes last, since it draws with the period, the maximum and the shares set above.
    UpdateEnergy(static_cast<float>(startEnergy));
}

// Takes a reported energy value, which replaces whatever Update has counted since the last one.
// The whole part sets the filled cells and the fraction sets the recharge clock: 3.25 with a
// period of 2 seconds gives 3 cells and 0.5 seconds already recharged.
void PowerUpsView::UpdateEnergy(float energy)
{
    const PowerUpsViewParts& parts = Parts();
    const auto cells = static_cast<std::int32_t>(std::floor(energy));
    _currentLerpTime = std::fmod(energy, 1.0f) * _timeForOneEnergyInSeconds;
    // Exactly one more whole cell: the battery pulses and the bar flashes.
    if (cells == static_cast<std::int32_t>(std::floor(_currentEnergy)) + 1)
    {
        GameObject& battery = parts.ImgEnergyBarBattery->GetGameObject();
        Tweens::Cancel(battery);
        // A cancelled punch can leave the battery at an in-between scale, and the next punch would
        // build on that.
        battery.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Tweens::PunchScale(battery, {1.5f, 1.5f, 1.5f}, 0.5f);
        vexa::platform::CanvasGroup& blink = *parts.ImgEnergyBlink;
        // The tween outlives this call, so it holds a handle and checks it rather than keeping the
        // reference.
        const vexa::platform::Handle<vexa::platform::CanvasGroup> handle(blink);
        Tweens::Cancel(blink.GetGameObject());
        Tweens::Value(&blink.GetGameObject(), 1.0f, 0.0f, 0.75f, [handle](float alpha) {
            if (auto* live = handle.Get()) live->SetAlpha(alpha);
        });
    }
    // Replaced only after the comparison above, which needs the previous value. Going from 2.9 to
    // 3.1 pulses; going from 2 to 4, or down, does not.
    _currentEnergy = energy;
    parts.TxtCurrentEnergy->SetText(std::to_string(cells));
    parts.TxtCurrentEnergy->SetFontSize(cells == _maxEnergy ? FullEnergyFontSize : EnergyFontSize);
    // In the 400-pixel bar of 10 cells, 3 whole cells and the 2 gaps between them give 400 * (0.02
    // + 0.273) = 117.2 pixels.
    SetWidth(*parts.ImgEnergyBarFill,
             _overallWidthEnergyBar * (_oneEnergySpaceProgress * static_cast<float>(cells - 1) +
                                       _oneEnergyProgress * static_cast<float>(cells)));
    if (cells < _maxEnergy)
    {
        // Drawn at once, so the recharging part does not wait for the next Update, which also
        // stays idle while the rate is near 0.
        UpdateEnergyBarFillProgress(cells);
        StopBlinking();
    }
    else
        Blink();
    // Slots get the value with its fraction, not the whole cells.
    for (const auto& slot : _powerUpSlots)
        if (auto* live = slot.Get()) live->UpdateAvailableEnergy(energy);
    // The horn needs one whole cell: at 0.9 it stays disabled.
    parts.BtnSignalHorn->SetInteractable(cells > 0);
}

void PowerUpsView::Update()
{
    // A rate near 0 freezes the bar: the time already counted is kept and continues once a rate
    // returns.
    if (!HasParts() || std::abs(_energyRechargeRate) < EnergyRecharge::MinimumRate) return;
    const auto cells = static_cast<std::int32_t>(std::floor(_currentEnergy));
    // A full bar has no next cell to recharge.
    if (cells >= _maxEnergy) return;
    UpdateEnergyBarFillProgress(cells);
    // Without a known period nothing recharges, so nothing is carried into one that comes later.
    if (_timeForOneEnergyInSeconds > 0.0f) _currentLerpTime += logic::RaceTime::DeltaTime;
}

void PowerUpsView::UpdateEnergyBarFillProgress(std::int32_t energyAsInt)
{
    // The recharging part is drawn from the bar's left edge, so its width includes the whole
    // cells. With 3 cells of the 400-pixel bar and a share of 0.25, it is 117.2 + 9.1 = 126.3
    // pixels.
    const float share = EnergyRecharge::Share(_currentLerpTime, _timeForOneEnergyInSeconds);
    SetWidth(*Parts().ImgEnergyBarFillProgress,
             _overallWidthEnergyBar *
                 (_oneEnergyProgress * share + _oneEnergyProgress * static_cast<float>(energyAsInt) +
                  _oneEnergySpaceProgress * static_cast<float>(energyAsInt - 1)));
}

// A cost of 0 collapses the preview, which is how the mediator clears it.
void PowerUpsView::SetSelectedCost(std::int32_t energyCost)
{
    // A tenth of the bar per point, whatever the cells.
    SetWidth(*Parts().ImgEnergyBarFillCost, _overallWidthEnergyBar * static_cast<float>(energyCost) * 0.1f);
}

void PowerUpsView::UpdateSlot(std::int32_t slotIndex, std::int32_t energyCost, float energyRechargeRate,
                              float energyPerSecond, std::optional<vexa::platform::Sprite> icon,
                              std::optional<vexa::platform::Sprite> iconSecondary, bool showTouchArea,
                              bool minCosts)
{
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= _powerUpSlots.size()) return;
    if (auto* slot = _powerUpSlots[static_cast<std::size_t>(slotIndex)].Get())
        slot->SetData(energyCost, energyRechargeRate, energyPerSecond, std::move(icon),
                      std::move(iconSecondary), showTouchArea, minCosts);
}

void PowerUpsView::UpdateUpcoming(std::optional<vexa::platform::Sprite> icon)
{
    const PowerUpsViewParts& parts = Parts();
    // Awake hides this container, so the preview first appears with the first upcoming power-up.
    parts.ContUpcoming->SetActive(true);
    ClickableImage& next = *parts.ImgNextPowerUp;
    next.SetSprite(std::move(icon));
    const vexa::platform::Handle<vexa::platform::Image> handle(static_cast<vexa::platform::Image*>(&next));
    Tweens::Alpha(
        &next.GetGameObject(), [handle] { return GraphicAlpha(handle); },
        [handle](float alpha) { SetGraphicAlpha(handle, alpha); }, 1.0f, 0.25f);
}

void PowerUpsView::BlockPowerUpUsage(bool isActive)
{
    for (const auto& slot : _powerUpSlots)
        if (auto* live = slot.Get()) live->Block(isActive);
}

void PowerUpsView::SetEnergyPerSecond(float energyPerSecond)
{
    _energyPerSecond = energyPerSecond;
    RescaleRecharge();
}

void PowerUpsView::SetEnergyRechargeRate(float energyRechargeRate)
{
    _energyRechargeRate = energyRechargeRate;
    RescaleRecharge();
}

void PowerUpsView::RescaleRecharge()
{
    // The slots are told before the early return below, so they also learn of a rate that stops
    // the recharge.
    for (const auto& slot : _powerUpSlots)
        if (auto* live = slot.Get()) live->SetEnergyRechargeRate(_energyRechargeRate, _energyPerSecond);
    if (std::abs(_energyRechargeRate) < EnergyRecharge::MinimumRate) return;
    // The share of the cell already recharged stays.
    if (const auto seconds = EnergyRecharge::Seconds(1.0f, _energyRechargeRate, _energyPerSecond))
    {
        // The old period is needed here, so it is overwritten only afterwards. One second into a
        // period of 2 becomes two seconds into a period of 4, and the bar does not jump.
        _currentLerpTime = EnergyRecharge::Rescaled(_currentLerpTime, _timeForOneEnergyInSeconds, *seconds);
        _timeForOneEnergyInSeconds = *seconds;
    }
}

void PowerUpsView::BlockInput() { Parts().PnlBlockInput->SetActive(true); }

void PowerUpsView::UnblockInput() { Parts().PnlBlockInput->SetActive(false); }

void PowerUpsView::ShowSignalHornButton(bool show) { Parts().BtnSignalHorn->GetGameObject().SetActive(show); }

void PowerUpsView::ShowHints()
{
    GameObject& hints = *Parts().ContHints;
    hints.SetActive(true);
    auto* rect = hints.GetComponent<vexa::platform::RectTransform>();
    // Without a RectTransform the hints still show, but they do not move.
    if (rect == nullptr) return;
    const vexa::platform::Handle<vexa::platform::RectTransform> handle(rect);
    // The loop has no end of its own; HideHints stops it by cancelling the tweens of this object.
    Tweens::Value(&hints, 0.0f, 24.0f, 1.0f,
                  [handle](float y) {
                      if (auto* live = handle.Get()) live->SetAnchoredPositionY(y);
                  })
        .SetEase(vexa::platform::Ease::Punch)
        .SetLoopRestart();
}

void PowerUpsView::HideHints()
{
    GameObject& hints = *Parts().ContHints;
    Tweens::Cancel(hints);
    hints.SetActive(false);
}

void PowerUpsView::Blink()
{
    // One blink cycle at a time: a new one starts over.
    GameObject& glow = Parts().ImgFullBarGlow->GetGameObject();
    Tweens::Cancel(glow);
    Tweens::Cancel(_delayedBlinkId);
    // The group's fade is registered on the view's object, so cancelling the glow's tweens does
    // not reach it and it needs its own id.
    Tweens::Cancel(_glowGroupTween);
    const vexa::platform::Handle<vexa::platform::CanvasGroup> group = _glowGroup;
    _glowGroupTween = Tweens::Alpha(
                          &GetGameObject(), [group] { return group ? group->Alpha() : 0.0f; },
                          [group](float alpha) {
                              if (auto* live = group.Get()) live->SetAlpha(alpha);
                          },
                          1.0f, BlinkGroupSeconds)
                          .Id();
    const vexa::platform::Handle<vexa::platform::Image> image(Parts().ImgFullBarGlow.Get());
    Tweens::Alpha(
        &glow, [image] { return GraphicAlpha(image); },
        [image](float alpha) { SetGraphicAlpha(image, alpha); }, BlinkGlowAlpha, BlinkGlowSeconds)
        .SetEase(vexa::platform::Ease::InOutCubic)
        .SetLoopPingPong(1)
        .SetOnComplete(WhileAlive(this, [this] {
            // The id is kept so that StopBlinking can also end a cycle during its pause; otherwise
            // the glow would return on a bar that is no longer full.
            _delayedBlinkId =
                Tweens::DelayedCall(&GetGameObject(), BlinkPauseSeconds, [this] { Blink(); }).Id();
        }));
}

// Fading the group to 0 hides the glow whatever alpha the pulse left on its image, so the image
// colour needs no reset.
void PowerUpsView::StopBlinking()
{
    Tweens::Cancel(_glowGroupTween);
    const vexa::platform::Handle<vexa::platform::CanvasGroup> group = _glowGroup;
    _glowGroupTween = Tweens::Alpha(
                          &GetGameObject(), [group] { return group ? group->Alpha() : 0.0f; },
                          [group](float alpha) {
                              if (auto* live = group.Get()) live->SetAlpha(alpha);
                          },
                          0.0f, BlinkGroupSeconds)
                          .Id();
    // Both stages have to be cancelled: the pulse would schedule another pause, and the pause
    // would call Blink again.
    Tweens::Cancel(Parts().ImgFullBarGlow->GetGameObject());
    Tweens::Cancel(_delayedBlinkId);
    _delayedBlinkId = 0;
}

}  // namespace vexa::game::race::view
