#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace vexa::game::race::view
{

// What the latency readout's builder hands over; the text's object starts inactive.
struct LatencyIndicatorViewParts
{
    ViewPart<vexa::platform::Text> TxtLatency;
};

// The latest latency in milliseconds, revealed once the player has held a finger on it for 2 s; it then
// stays for the rest of the race.
class LatencyIndicatorView : public ViewWithParts<GameView, LatencyIndicatorViewParts>,
                             public vexa::platform::IPointerDownHandler,
                             public vexa::platform::IPointerUpHandler
{
public:
    static constexpr float DownDurationSeconds = 2.0f;

    using ViewWithParts::ViewWithParts;

    void SetLatency(std::int32_t milliseconds);
    bool IsRevealed() const;

    void OnPointerDown(vexa::platform::PointerEventData& eventData) override;
    void OnPointerUp(vexa::platform::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    bool _pointerDown = false;
    float _timerDown = 0.0f;
};

}  // namespace vexa::game::race::view
