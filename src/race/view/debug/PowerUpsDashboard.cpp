/*
 * Fills the developer's power-up panel and turns clicks and keys into events for its mediator.
 * SetData makes the buttons and records their power-up ids in insertion order; shortcut keys and
 * random picks index that same list, so its order decides which key fires what. Slot clicks, keys
 * and random picks all end in OnTriggerPowerUp, which carries an id and an area but no car. The
 * car is read from the switcher and Shift by whoever handles the event.
 */
#include "race/view/debug/PowerUpsDashboard.h"

#if VEXA_DEVELOPER_BUILD

#include "data/rows/CardRows.h"
#include "framework/assets/IAssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"

#include <array>
#include <cmath>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::KeyCode;

// The shortcut keys in the order of the buttons they pick.
constexpr std::array<KeyCode, 39> ShortcutKeys{
    KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4, KeyCode::Alpha5,    KeyCode::Alpha6,
    KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9, KeyCode::Q,      KeyCode::W,         KeyCode::E,
    KeyCode::R,      KeyCode::T,      KeyCode::Z,      KeyCode::U,      KeyCode::I,         KeyCode::O,
    KeyCode::P,      KeyCode::A,      KeyCode::S,      KeyCode::D,      KeyCode::F,         KeyCode::G,
    KeyCode::H,      KeyCode::J,      KeyCode::K,      KeyCode::L,      KeyCode::BackQuote, KeyCode::Y,
    KeyCode::X,      KeyCode::C,      KeyCode::V,      KeyCode::B,      KeyCode::N,         KeyCode::M,
    KeyCode::Comma,  KeyCode::Period, KeyCode::Minus,
};
}  // namespace

std::vector<std::shared_ptr<PowerUpEntity>> PowerUpsDashboard::GridEntries(
    const std::vector<std::shared_ptr<PowerUpEntity>>& powerUps)
{
    std::vector<std::shared_ptr<PowerUpEntity>> entries;
    const PowerUpEntity* previous = nullptr;
    for (const auto& powerUp : powerUps)
    {
        if (powerUp == nullptr) continue;
        // Only the row directly before counts, and it counts even when it got no button itself:
        // ids 5, 5, 5 give one entry, while 5, 6, 5 give three. Null rows are passed over without
        // being remembered, so 5, null, 5 also gives one.
        const bool repeated = previous != nullptr && previous->power_up_id == powerUp->power_up_id;
        previous = powerUp.get();
        if (repeated || powerUp->name.find("effect") != std::string::npos) continue;
        entries.push_back(powerUp);
    }
    return entries;
}

float PowerUpsDashboard::ContentHeight(std::size_t buttons)
{
    // Three buttons share a line and a started line takes full height: 7 buttons need 3 lines of
    // 136, which is 408. The divisor is a float, so the division keeps the fraction that is
    // rounded up.
    return std::ceil(static_cast<float>(buttons) / NumOfRows) * (ButtonHeight + PaddingY);
}

std::optional<std::size_t> PowerUpsDashboard::ButtonIndexFor(KeyCode key, std::size_t buttons)
{
    // The key's place in the table is the button's index: Alpha3 picks index 2, which needs at
    // least three buttons. A known key beyond the last button and a key outside the table both
    // give nothing.
    for (std::size_t index = 0; index < ShortcutKeys.size(); ++index)
        if (ShortcutKeys[index] == key) return index < buttons ? std::optional(index) : std::nullopt;
    return std::nullopt;
}

void PowerUpsDashboard::Awake()
{
    if (HasParts())
    {
        const PowerUpsDashboardParts& parts = Parts();
        // The freeze buttons share one event; the flag is true for the player's own car and false
        // for the other.
        Wire(parts.BtnFreezeBlue->OnClick, [this] { OnFreeze.Invoke(true); });
        Wire(parts.BtnFreezeRed->OnClick, [this] { OnFreeze.Invoke(false); });
        Wire(parts.BtnPitStopRed->OnClick, [this] { OnPitStopRed.Invoke(); });
        Wire(parts.BtnPlaceObstacles->OnClick, [this] { OnPlaceObstacles.Invoke(); });
        Wire(parts.BtnDestroyObstacles->OnClick, [this] { OnDestroyObstacles.Invoke(); });
    }
    ViewWithParts::Awake();
}

void PowerUpsDashboard::SetData(const std::vector<std::shared_ptr<PowerUpEntity>>& powerUps,
                                const IAssetManager* assets)
{
    const PowerUpsDashboardParts& parts = Parts();
    PowerUpSlot& powerUpTemplate = *parts.PowerUpButtonTemplate;
    vexa::platform::RectTransform& content = *parts.Content;
    const PowerUpEntity* previous = nullptr;
    for (std::size_t position = 0; position < powerUps.size(); ++position)
    {
        const std::shared_ptr<PowerUpEntity>& powerUp = powerUps[position];
        if (powerUp == nullptr) continue;
        const bool first = position == 0;
        // The same test as in GridEntries; a change to one has to be made in the other, or the two
        // disagree on which rows get a button.
        const bool skipped = (previous != nullptr && previous->power_up_id == powerUp->power_up_id) ||
                             powerUp->name.find("effect") != std::string::npos;
        previous = powerUp.get();
        // The template itself is the first row's button; a list that starts with a row without one copies
        // the template for every button.
        if (skipped)
        {
            // Hidden but not destroyed, because later rows are still copied from it.
            if (first) powerUpTemplate.GetGameObject().SetActive(false);
            continue;
        }
        PowerUpSlot* button = &powerUpTemplate;
        if (!first)
        {
            vexa::platform::GameObject* copy = vexa::platform::GameObject::Instantiate(
                powerUpTemplate.GetGameObject(), &content.GetGameObject());
            // Needed when the template was hidden above, since its copies then start inactive too.
            copy->SetActive(true);
            button = copy->GetComponent<PowerUpSlot>();
        }
        const auto icon = assets != nullptr
                              ? assets->GetPowerUpSpriteRace(powerUp->IconName(), AssetSize::M, true)
                              : std::nullopt;
        button->SetData(powerUp->cost, 0.0f, 0.0f, icon, std::nullopt, powerUp->IsTouchAreaSensitive(),
                        powerUp->min_cost);
        // The id is captured by value, because the click handler runs long after this loop and its
        // row reference are gone.
        const std::uint32_t id = powerUp->power_up_id;
        _buttonClicks.push_back(button->OnClick.Connect(
            [this, id](PowerUpSlot*, logic::Area area) { OnTriggerPowerUp.Invoke(id, area); }));
        _powerUpButtons.emplace_back(id, button);
    }
    // Sized by the buttons made, not by the rows passed in, so skipped rows leave no gap at the
    // end.
    content.SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical,
                                      ContentHeight(_powerUpButtons.size()));
}

bool PowerUpsDashboard::IsForOwnCar() const
{
    // Own car when switcher and Shift agree: both off or both on. With the switcher on and Shift
    // up, it is the other car.
    return IsForOwnCar(Parts().CarSwitcher->IsOn(), vexa::platform::Input::GetKey(KeyCode::LeftShift));
}

void PowerUpsDashboard::TriggerButton(std::size_t index, logic::Area area)
{
    // Raises the same event as a click on the slot, with the area chosen by the caller. An index
    // without a button is ignored.
    if (index < _powerUpButtons.size()) OnTriggerPowerUp.Invoke(_powerUpButtons[index].first, area);
}

void PowerUpsDashboard::Update()
{
    if (!HasParts()) return;
    vexa::platform::Toggle& switcher = *Parts().CarSwitcher;
    // Handled before the shortcuts: the target car is read when a power-up is triggered, so a
    // shortcut pressed in the same frame as Space already goes to the new side.
    if (vexa::platform::Input::GetKeyDown(KeyCode::Space)) switcher.SetIsOn(!switcher.IsOn());
    for (KeyCode key : ShortcutKeys)
    {
        if (!vexa::platform::Input::GetKeyDown(key)) continue;
        // Only the first key of a frame counts.
        if (const auto index = ButtonIndexFor(key, _powerUpButtons.size()))
            TriggerButton(*index, logic::Area::Right);
        break;
    }
    // One draw from 0 to 33 is made per frame and shared by both random buttons. The range does
    // not depend on how many buttons exist, hence the check against the list before it is used.
    const auto index =
        static_cast<std::size_t>(std::uniform_int_distribution<int>(0, RandomIndexLimit - 1)(_random));
    if (index >= _powerUpButtons.size()) return;
    if (vexa::platform::Input::GetButtonDown(RandomPlayerButton))
    {
        switcher.SetIsOn(true);
        TriggerButton(index, logic::Area::Right);
    }
    if (vexa::platform::Input::GetButtonDown(RandomOpponentButton))
    {
        switcher.SetIsOn(false);
        TriggerButton(index, logic::Area::Right);
    }
}

}  // namespace vexa::game::race::view

#endif
