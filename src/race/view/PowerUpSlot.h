#pragma once

#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/audio/ISoundManager.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "race/logic/messages/RaceMessageEnums.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace vexa::game::race::view
{

// What a power-up slot's builder hands over.
struct PowerUpSlotParts
{
    ViewPart<vexa::platform::Image> Icon;
    ViewPart<vexa::platform::Image> IconSecondary;
    ViewPart<vexa::platform::Image> ImgBlocked;
    ViewPart<vexa::platform::Image> ImgSelected;
    ViewPart<vexa::platform::Image> ImgBackground;
    // Radially filled: the share of the cost recharged.
    ViewPart<vexa::platform::Image> Overlay;
    ViewPart<vexa::platform::Image> ImgBattery;
    ViewPart<vexa::platform::Text> TxtEnergyCost;
};

// One power-up slot of the HUD: its power-up's icon and cost, a recharge overlay until the energy covers the
// cost, and the player's touch. A tap fires with the half it landed on, a press of 0.2 s chooses the slot
// (its cost is previewed), 1 s holds it; sliding off before the release chooses nothing.
class PowerUpSlot : public ViewWithParts<vexa::platform::Selectable, PowerUpSlotParts>,
                    public vexa::platform::IPointerClickHandler
{
public:
    static constexpr float SelectDelayInSeconds = 0.2f;
    static constexpr float HoldDelayInSeconds = 1.0f;
    static constexpr std::string_view PowerUpReadySound = "sfx_race_power_up_ready";
    static constexpr std::string_view PowerUpActivateSound = "sfx_race_power_up_activate";

    PowerUpSlot(PowerUpSlotParts parts, vexa::platform::Sprite directedPowerUp,
                vexa::platform::Sprite normalPowerUp)
        : ViewWithParts(std::move(parts))
        , _directedPowerUp(std::move(directedPowerUp))
        , _normalPowerUp(std::move(normalPowerUp))
    {
    }

    // None (the slot), or the slot itself.
    vexa::platform::UiEvent<PowerUpSlot*> OnChoose;
    vexa::platform::UiEvent<PowerUpSlot*, logic::Area> OnClick;
    vexa::platform::UiEvent<PowerUpSlot*> OnHold;

    void SetSoundManager(std::shared_ptr<vexa::platform::ISoundManager> sound) { _sound = std::move(sound); }

    void SetData(std::int32_t energyCost, float energyRefillRate, float energyPerSecond,
                 std::optional<vexa::platform::Sprite> icon,
                 std::optional<vexa::platform::Sprite> iconSecondary, bool showTouchArea, bool minCosts);
    void SetEnergyRechargeRate(float rate, float energyPerSecond);
    void UpdateAvailableEnergy(float currentEnergy);
    // `fill`: the share of the cost still missing.
    void UpdateFill(float fill);
    void Block(bool isActive);
    void SetSelectedState(bool isSelected);

    std::int32_t EnergyCost() const { return _energyCost; }
    bool IsBlocked() const { return _blocked; }
    // Ts: seconds from an empty slot to its cost; 0 while no recharge is known.
    float TimeTillReadyInSeconds() const { return _timeTillReadyInSeconds; }

    void OnPointerDown(vexa::platform::PointerEventData& eventData) override;
    void OnPointerUp(vexa::platform::PointerEventData& eventData) override;
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDestroy() override;
    // The icons follow the interactable flag.
    void DoStateTransition(vexa::platform::SelectionState state, bool instant) override;

private:
    void RescaleTo(float timeTillReady);
    void CancelPress();
    // Top for the upper half of the slot, its centre line included; Bottom for the lower half.
    logic::Area AreaOf(vexa::platform::Vector2 screenPoint) const;

    vexa::platform::Sprite _directedPowerUp;
    vexa::platform::Sprite _normalPowerUp;
    std::shared_ptr<vexa::platform::ISoundManager> _sound;
    bool _playReadySound = false;
    bool _blocked = false;
    float _currentFill = 0.0f;
    float _currentLerpTime = 0.0f;
    std::int32_t _energyCost = 0;
    float _energyRechargeRate = 0.0f;
    bool _showTouchArea = false;
    float _timeTillReadyInSeconds = 0.0f;
    vexa::platform::TweenId _selectCall = 0;
    vexa::platform::TweenId _holdCall = 0;
};

}  // namespace vexa::game::race::view
