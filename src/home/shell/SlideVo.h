#pragma once

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/CanvasGroup.h"

#include <cstdint>

namespace vexa::game::home::shell
{

// One page of the screen pager: the screen's scene, the rectangle it is loaded into (also the page on the
// strip), the page's canvas group (may be absent), and whether its load has been started.
struct SlideVo
{
    std::int32_t Scene = 0;
    vexa::platform::Handle<vexa::platform::RectTransform> ScreenContainer;
    vexa::platform::Handle<vexa::platform::CanvasGroup> PageCanvas;
    bool isLoaded = false;
};

}  // namespace vexa::game::home::shell
