/*
 * Declares the command together with what the reward card overlay needs to open.
 */
#pragma once

#include "data/MainValueObjects.h"
#include "data/api/RemoteCommand.h"
#include "framework/Scenes.h"
#include "framework/views/ModalManagers.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::progression
{

// Collects one step reward of the running challenge; a card won shows in the reward card overlay.
class CollectChallengeRewardCommand : public RemoteCommand
{
public:
    // Comes from the signal's dispatch and is read in Execute.
    vexa::platform::Payload<std::uint32_t> ChallengeRewardSlotId{this};

    // Injected under the overlay's scene id, which picks this scene's load data among other
    // LoadModalVo bindings.
    vexa::platform::Inject<LoadModalVo> ModalVo{this, Scenes::RewardCardOverlay};
    // Bound by name too, as GameObject alone would not say which object is meant.
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::progression
