#pragma once

#include "framework/views/GameView.h"
#include "platform/core/Object.h"
#include "platform/ui/UiEvent.h"
#include "race/logic/messages/RaceMessageEnums.h"
#include "race/view/PowerUpSlotButton.h"

#include <array>
#include <cstdint>

namespace vexa::game::race::view
{

// The power-up slots of the race HUD. Parts by name: "BtnPowerUpSlot0" to "BtnPowerUpSlot2", each a
// PowerUpSlotButton. A click raises OnTrigger with the slot's index and the half it landed on.
class PowerUpSlotsView : public GameView
{
public:
    static constexpr std::int32_t SlotCount = 3;
    static constexpr const char* SlotNamePrefix = "BtnPowerUpSlot";

    vexa::platform::UiEvent<std::int32_t, logic::Area> OnTrigger;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::array<vexa::platform::Handle<PowerUpSlotButton>, SlotCount> _slots;
    std::array<vexa::platform::UiListenerId, SlotCount> _listeners{};
};

}  // namespace vexa::game::race::view
