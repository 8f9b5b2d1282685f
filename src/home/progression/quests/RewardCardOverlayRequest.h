#pragma once

#include "data/MainValueObjects.h"
#include "data/rows/EntityList.h"
#include "framework/views/ModalManagers.h"
#include "platform/core/GameObject.h"

namespace vexa::game::home::progression
{

// The card a quest or challenge collect won, shown in the reward card overlay.
class RewardCardOverlayRequest
{
public:
    // Opens the overlay for the answer's first card row, wherever it stands; an answer without one opens
    // nothing.
    static void Show(const EntityList& answer, LoadModalVo* modal, vexa::platform::GameObject* contextView,
                     IOverlayManager* overlays);
};

}  // namespace vexa::game::home::progression
