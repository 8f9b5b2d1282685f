#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/ClickableImage.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "race/logic/messages/RaceMessageEnums.h"
#include "race/view/PowerUpSlot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexa::game::race::view
{

// What the power-up HUD's builder hands over.
struct PowerUpsViewParts
{
    ViewPart<vexa::platform::GameObject> ContUpcoming;
    ViewPart<vexa::platform::Image> ImgEnergyBarBattery;
    // The whole cells, the cost preview and the recharging part; each grows rightwards from its left edge.
    ViewPart<vexa::platform::Image> ImgEnergyBarFill;
    ViewPart<vexa::platform::Image> ImgEnergyBarFillCost;
    ViewPart<vexa::platform::Image> ImgEnergyBarFillProgress;
    ViewPart<vexa::platform::CanvasGroup> ImgEnergyBlink;
    ViewPart<vexa::platform::Image> ImgFullBarGlow;
    ViewPart<ClickableImage> ImgNextPowerUp;
    ViewPart<vexa::platform::Text> TxtCurrentEnergy;
    ViewPart<vexa::platform::GameObject> ContHints;
    ViewPart<vexa::platform::GameObject> PnlBlockInput;
    ViewPart<vexa::platform::Text> TxtWaitForInstructions;
    ViewPart<vexa::platform::Button> BtnQuitTraining;
    ViewPart<vexa::platform::Text> TxtQuitTraining;
    ViewPart<vexa::platform::Button> BtnSignalHorn;
    ViewPart<vexa::platform::CanvasGroup> ContTraining;
};

// The lower part of the race HUD: the energy bar in cells, whose next cell recharges on the race clock
// between the server's values, the power-up slots below the view (in hierarchy order, the list index being
// the slot index), the preview of the next power-up, the signal-horn and quit-training buttons, the panel
// that blocks input while the race tutorial talks, and the tutorial's hints.
class PowerUpsView : public ViewWithParts<GameView, PowerUpsViewParts>
{
public:
    // Pixels between two cells.
    static constexpr float PixelSpaceEnergyBar = 4.0f;
    static constexpr float FullEnergyFontSize = 40.0f;
    static constexpr float EnergyFontSize = 54.0f;

    using ViewWithParts::ViewWithParts;

    // Slot index, -1 for none.
    vexa::platform::UiEvent<std::int32_t> OnPowerUpSelected;
    vexa::platform::UiEvent<std::int32_t> OnPowerUpHeld;
    vexa::platform::UiEvent<std::int32_t, logic::Area> OnPowerUpSlotTriggered;

    void SetSoundManager(const std::shared_ptr<vexa::platform::ISoundManager>& sound);

    void SetData(std::int32_t startEnergy, std::int32_t maxEnergy, float energyRechargeRate,
                 float energyPerSecond);
    void UpdateEnergy(float energy);
    void UpdateEnergyBarFillProgress(std::int32_t energyAsInt);
    void SetSelectedCost(std::int32_t energyCost);
    // A slot index the view has no slot for changes nothing.
    void UpdateSlot(std::int32_t slotIndex, std::int32_t energyCost, float energyRechargeRate,
                    float energyPerSecond, std::optional<vexa::platform::Sprite> icon,
                    std::optional<vexa::platform::Sprite> iconSecondary, bool showTouchArea, bool minCosts);
    void UpdateUpcoming(std::optional<vexa::platform::Sprite> icon);
    void BlockPowerUpUsage(bool isActive);
    void SetEnergyPerSecond(float energyPerSecond);
    void SetEnergyRechargeRate(float energyRechargeRate);
    void BlockInput();
    void UnblockInput();
    void ShowSignalHornButton(bool show);
    void ShowHints();
    void HideHints();
    void Blink();
    void StopBlinking();

    vexa::platform::Button* BtnSignalHorn() const { return Parts().BtnSignalHorn.Get(); }
    vexa::platform::Button* BtnQuitTraining() const { return Parts().BtnQuitTraining.Get(); }
    vexa::platform::CanvasGroup* ContTraining() const { return Parts().ContTraining.Get(); }
    const std::vector<vexa::platform::Handle<PowerUpSlot>>& Slots() const { return _powerUpSlots; }
    // W, p and g of the bar: its width in pixels and the shares of it that one cell and one gap take.
    float OverallWidthEnergyBar() const { return _overallWidthEnergyBar; }
    float OneEnergyProgress() const { return _oneEnergyProgress; }
    float OneEnergySpaceProgress() const { return _oneEnergySpaceProgress; }
    // T: seconds per cell; 0 while no recharge is known.
    float TimeForOneEnergyInSeconds() const { return _timeForOneEnergyInSeconds; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RescaleRecharge();
    void SetWidth(vexa::platform::Image& image, float width);
    std::int32_t IndexOf(const PowerUpSlot* slot) const;

    float _energyPerSecond = 0.0f;
    float _energyRechargeRate = 0.0f;
    float _currentEnergy = 0.0f;
    float _currentLerpTime = 0.0f;
    std::int32_t _maxEnergy = 0;
    float _overallWidthEnergyBar = 0.0f;
    float _oneEnergyProgress = 0.0f;
    float _oneEnergySpaceProgress = 0.0f;
    std::vector<vexa::platform::Handle<PowerUpSlot>> _powerUpSlots;
    float _timeForOneEnergyInSeconds = 0.0f;
    vexa::platform::TweenId _delayedBlinkId = 0;
    vexa::platform::TweenId _glowGroupTween = 0;
    vexa::platform::Handle<vexa::platform::CanvasGroup> _glowGroup;
};

}  // namespace vexa::game::race::view
