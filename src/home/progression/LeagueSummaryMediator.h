#pragma once

#include "data/IUiAnimationController.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/LeagueSummaryOverlay.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Fills the league summary and holds every reward animation back while it is open; OK closes it once, the
// road button closes it and opens the league road in its place.
class LeagueSummaryMediator : public ScreenMediator<LeagueSummaryOverlay>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void OnClose();
    void OnShowRoad();
    void ReleaseAnimationBlock();

    bool _holdsAnimationBlock = false;
    bool _closed = false;
};

}  // namespace vexa::game::home::progression
