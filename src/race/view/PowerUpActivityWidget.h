#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"
#include "race/logic/Participant.h"
#include "race/view/PowerUpActivityItem.h"

#include <cstdint>
#include <map>
#include <optional>

namespace vexa::game::race::view
{

// What a car's power-up strip's builder hands over.
struct PowerUpActivityWidgetParts
{
    // Entries are copies of this one, which stays hidden.
    ViewPart<PowerUpActivityItem> ActivityItemTemplate;
};

// One car's strip of the power-up effects concerning it: strikes on their way (by instance id) and running
// effects, each an entry of its own.
class PowerUpActivityWidget : public ViewWithParts<GameView, PowerUpActivityWidgetParts>
{
public:
    static constexpr float EndedAlpha = 0.5f;
    static constexpr float EndedSeconds = 2.0f;

    PowerUpActivityWidget(PowerUpActivityWidgetParts parts, logic::Participant participant);
    PowerUpActivityWidget(const PowerUpActivityWidget& other);

    logic::Participant Participant() const { return _participant; }

    void AddDelayed(std::int32_t uniqueId, float delay, bool mirrored,
                    std::optional<vexa::platform::Sprite> icon, const vexa::platform::Color& iconColor,
                    std::int32_t level);
    void RemoveDelayed(std::int32_t uniqueId);
    void AddRunning(std::int32_t uniqueId, bool mirrored, float duration, float offset,
                    std::optional<vexa::platform::Sprite> icon, const vexa::platform::Color& iconColor,
                    std::int32_t level);
    void Remove(std::int32_t uniqueId);
    void UpdateRunning(std::int32_t uniqueId, float duration, float offset);

    PowerUpActivityItem* Delayed(std::int32_t uniqueId) const;
    PowerUpActivityItem* Running(std::int32_t uniqueId) const;

protected:
    void OnDestroy() override;

private:
    using Items = std::map<std::int32_t, vexa::platform::Handle<PowerUpActivityItem>>;

    PowerUpActivityItem* CreateItem();
    static PowerUpActivityItem* Find(const Items& items, std::int32_t uniqueId);

    logic::Participant _participant = logic::Participant::None;
    Items _activeItems;
    Items _delayedItems;
};

}  // namespace vexa::game::race::view
