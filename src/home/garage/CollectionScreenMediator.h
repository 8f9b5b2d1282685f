#pragma once

#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/garage/CollectionScreen.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::garage
{

// Opens the collection screen on the power-up page. Below the team configuration's minimum player level
// the perk tab stays locked until a progression row reaches it; the perk tutorial marks the tab and its
// tap opens the tutorial overlay. While a card is equipped the pages cover the tabs.
class CollectionScreenMediator : public ScreenMediator<CollectionScreen>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<::vexa::game::ProgressionNotificationSignal> ProgressionNotificationSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnTutorialChanged(std::shared_ptr<TutorialEntity> tutorial);
    void OnStartEquipCard();
    void OnFinishEquipCard();

private:
    void Open();
    void OnPerksTabSelected();

    bool _perksLocked = false;
    bool _tutorialRouted = false;
};

}  // namespace vexa::game::home::garage
