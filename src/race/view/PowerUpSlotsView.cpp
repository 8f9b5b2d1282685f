/*
 * Finds the slot buttons by name on waking, passes their clicks on through OnTrigger, and detaches
 * from them when destroyed.
 */
#include "race/view/PowerUpSlotsView.h"

#include "platform/core/GameObject.h"

#include <string>

namespace vexa::game::race::view
{

void PowerUpSlotsView::Awake()
{
    for (std::int32_t slot = 0; slot < SlotCount; ++slot)
    {
        vexa::platform::GameObject* child = GetGameObject().FindChild(SlotNamePrefix + std::to_string(slot));
        auto* button = child != nullptr ? child->GetComponent<PowerUpSlotButton>() : nullptr;
        // A missing child or button leaves this handle empty: the slot raises nothing, OnDestroy
        // skips it, and the other slots still work.
        if (button == nullptr) continue;
        _slots[slot] = button;
        _listeners[slot] = button->OnClick.AddListener(
            [this, slot, button] { OnTrigger.Invoke(slot, button->ClickedArea()); });
    }
    GameView::Awake();
}

void PowerUpSlotsView::OnDestroy()
{
    for (std::int32_t slot = 0; slot < SlotCount; ++slot)
        if (auto* button = _slots[slot].Get()) button->OnClick.RemoveListener(_listeners[slot]);
    GameView::OnDestroy();
}

}  // namespace vexa::game::race::view
