/*
 * Declares the mediator that links the quest dialog to the tutorial state in the account model.
 * Its work happens once, in OnRegister, so a later change of the tutorial does not open the
 * overlay by itself.
 */
#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/quests/QuestDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Opens the quest onboarding over the dialog while the tutorial still holds that step.
class QuestDialogMediator : public modals::DialogMediator<QuestDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    // Passed to the overlay manager's Show along with the scene.
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
};

}  // namespace vexa::game::home::progression
