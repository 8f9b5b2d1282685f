#pragma once

#include "data/MainValueObjects.h"
#include "data/api/RemoteCommand.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/ProgressionSignals.h"
#include "home/progression/ToolboxOpening.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::progression
{

// Has the server grant what a watched rewarded video earned: a boost of a toolbox slot, or for the free
// power-up (slot 0) a toolbox-like reward, which the opening overlay presents. That overlay shows before the
// server is asked, and ends at once when no reward comes.
class RewardAdSaleVideoCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> ToolboxSlotId{this};
    vexa::platform::Payload<std::string> BoostType{this};

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "ToolboxRewardsOverlay"};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<shell::OpenToolboxRequestCompleteSignal> OpenToolboxRequestCompleteSignal{this};
    vexa::platform::Inject<progression::OpenToolboxRequestFailedSignal> OpenToolboxRequestFailedSignal{this};
    vexa::platform::Inject<ToolboxOpening> Opening{this};

    void Execute() override;
    void Release() override;

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    bool PresentsReward() const { return *ToolboxSlotId == 0; }
    void OnOverlayOpened();
    void EndOverlay();

    bool _holdsOpening = false;
};

}  // namespace vexa::game::home::progression
