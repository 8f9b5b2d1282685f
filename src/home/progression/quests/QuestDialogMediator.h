#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/quests/QuestDialog.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Opens the quest onboarding over the dialog while the tutorial still holds that step.
class QuestDialogMediator : public modals::DialogMediator<QuestDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};

    void OnRegister() override;
};

}  // namespace vexa::game::home::progression
