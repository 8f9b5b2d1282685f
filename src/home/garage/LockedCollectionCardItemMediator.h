#pragma once

#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/garage/LockedCollectionCardItem.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::garage
{

// Gives the locked tile the player's reward level, whether its card arrives before or after this mediator,
// and opens the card info dialog on a tap or a hold.
class LockedCollectionCardItemMediator : public ScreenMediator<LockedCollectionCardItem>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "CollectionCardInfoDialog"};

    void OnRegister() override;

private:
    void ApplyRewardLevel();
    void ShowInfo();
};

}  // namespace vexa::game::home::garage
