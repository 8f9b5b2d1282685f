#pragma once

#if VEXA_DEVELOPER_BUILD

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyCode.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"
#include "race/logic/messages/RaceMessageEnums.h"
#include "race/view/PowerUpSlot.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace vexa::game
{
class PowerUpEntity;
class IAssetManager;
}  // namespace vexa::game

namespace vexa::game::race::view
{

struct PowerUpsDashboardParts
{
    ViewPart<vexa::platform::Toggle> AutoFireToggle;
    ViewPart<vexa::platform::Toggle> CamStaticToggle;
    ViewPart<vexa::platform::Toggle> CarSwitcher;
    ViewPart<vexa::platform::Button> BtnFreezeBlue;
    ViewPart<vexa::platform::Button> BtnFreezeRed;
    ViewPart<vexa::platform::Button> BtnPitStopRed;
    ViewPart<vexa::platform::Button> BtnPlaceObstacles;
    ViewPart<vexa::platform::Button> BtnDestroyObstacles;
    ViewPart<vexa::platform::Button> BtnSwitchCamFocus;
    ViewPart<PowerUpSlot> PowerUpButtonTemplate;
    ViewPart<vexa::platform::RectTransform> Content;
};

// A developer's panel in a race: one button per power-up of the race, keyboard shortcuts, freeze, obstacle
// and pit-stop buttons, and auto-fire. Its buttons speak of the player's own car ("blue") and the other
// ("red"); the car switcher, inverted while left Shift is held, turns the power-up buttons to the other car.
class PowerUpsDashboard : public ViewWithParts<GameView, PowerUpsDashboardParts>
{
public:
    static constexpr float ButtonHeight = 120.0f;
    static constexpr float PaddingY = 16.0f;
    static constexpr float NumOfRows = 3.0f;
    static constexpr int RandomIndexLimit = 34;
    static constexpr const char* RandomPlayerButton = "RndPowerPlayer";
    static constexpr const char* RandomOpponentButton = "RndPowerOpponent";

    using ViewWithParts::ViewWithParts;
    PowerUpsDashboard(const PowerUpsDashboard& other)
        : ViewWithParts(other)
    {
    }

    // On the player's own car (true) or the other.
    vexa::platform::UiEvent<bool> OnFreeze;
    vexa::platform::UiEvent<> OnDestroyObstacles;
    vexa::platform::UiEvent<> OnPlaceObstacles;
    vexa::platform::UiEvent<> OnPitStopRed;
    vexa::platform::UiEvent<std::uint32_t, logic::Area> OnTriggerPowerUp;

    // The rows that get a button: a row repeating the power-up of the row before it and an "effect" row get
    // none.
    static std::vector<std::shared_ptr<PowerUpEntity>> GridEntries(
        const std::vector<std::shared_ptr<PowerUpEntity>>& powerUps);
    static float ContentHeight(std::size_t buttons);
    // The button a shortcut key picks, when that many buttons exist.
    static std::optional<std::size_t> ButtonIndexFor(vexa::platform::KeyCode key, std::size_t buttons);
    static bool IsForOwnCar(bool switcherOn, bool shiftHeld) { return switcherOn == shiftHeld; }

    void SetData(const std::vector<std::shared_ptr<PowerUpEntity>>& powerUps, const IAssetManager* assets);
    bool DoAutoFire() const { return Parts().AutoFireToggle->IsOn(); }
    bool IsForOwnCar() const;
    // Raises OnTriggerPowerUp for the button at `index` of the insertion order, when it exists.
    void TriggerButton(std::size_t index, logic::Area area);
    std::size_t ButtonCount() const { return _powerUpButtons.size(); }
    std::uint32_t PowerUpIdAt(std::size_t index) const { return _powerUpButtons[index].first; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<std::pair<std::uint32_t, vexa::platform::Handle<PowerUpSlot>>> _powerUpButtons;
    std::vector<vexa::platform::UiConnection> _buttonClicks;
    std::mt19937 _random{std::random_device{}()};
};

}  // namespace vexa::game::race::view

#endif
