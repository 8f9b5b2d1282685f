/*
 * Writes the latency into a text and reveals that text after a long press. The pointer events only
 * record the press and its start; Update compares the elapsed time each frame.
 */
#include "race/view/LatencyIndicatorView.h"

#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"

#include <string>

namespace vexa::game::race::view
{

void LatencyIndicatorView::SetLatency(std::int32_t milliseconds)
{
    // Written while the text is still hidden too, so the reveal shows the latest value at once.
    if (HasParts()) Parts().TxtLatency->SetText(std::to_string(milliseconds) + " ms");
}

bool LatencyIndicatorView::IsRevealed() const
{
    return HasParts() && Parts().TxtLatency->GetGameObject().ActiveSelf();
}

void LatencyIndicatorView::OnPointerDown(vexa::platform::PointerEventData&)
{
    _pointerDown = true;
    _timerDown = vexa::platform::EngineTime::TimeSinceStart();
}

void LatencyIndicatorView::OnPointerUp(vexa::platform::PointerEventData&) { _pointerDown = false; }

void LatencyIndicatorView::Update()
{
    if (!_pointerDown || !HasParts()) return;
    // A release before this clears _pointerDown, and the next press starts timing afresh.
    if (vexa::platform::EngineTime::TimeSinceStart() - _timerDown > DownDurationSeconds)
        Parts().TxtLatency->GetGameObject().SetActive(true);
}

}  // namespace vexa::game::race::view
