/*
 * Passes a tap on a stream row on as OnClick, without the pointer's data.
 */
#include "home/team/stream/TeamStreamItemView.h"

#include "data/rows/TeamRows.h"

namespace vexa::game::home::team
{

void TeamStreamItemView::OnPointerClick(vexa::platform::PointerEventData&) { OnClick.Invoke(); }

}  // namespace vexa::game::home::team
