#pragma once

#include "data/MainValueObjects.h"
#include "data/api/RemoteCommand.h"
#include "framework/Scenes.h"
#include "framework/views/ModalManagers.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Base of the quest collect commands: each sends its one request, and an answer that brings a card shows
// it in the reward card overlay. Everything else of the reward shows through the notification rows.
class QuestRewardCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<LoadModalVo> ModalVo{this, Scenes::RewardCardOverlay};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};

    void Execute() override { Call(); }

protected:
    using RemoteCommand::Call;
    // Sends the command's request.
    virtual void Call() = 0;

    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::progression
