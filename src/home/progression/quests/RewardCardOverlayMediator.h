#pragma once

#include "data/IUiAnimationController.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/quests/RewardCardOverlay.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Shows the won card the overlay was opened with; the reward animations wait while it is open. A tap
// closes it once, and its block ends with it.
class RewardCardOverlayMediator : public ScreenMediator<RewardCardOverlay>
{
public:
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnClose();

    bool _blocked = false;
    bool _closing = false;
};

}  // namespace vexa::game::home::progression
