#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/creation/EditTeamProfileDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Fills the edit dialog from the player's team and sends the changed details; saving closes every dialog.
// Without a team row there is nothing to edit: the dialog closes at once.
class EditTeamProfileDialogMediator : public modals::DialogMediator<EditTeamProfileDialog>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<shell::EditTeamSignal> EditTeamSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

    const shell::TeamLogoVo& Logo() const { return _logoVo; }

private:
    void OnSave();
    void OnSelectLogo();

    shell::TeamLogoVo _logoVo;
};

}  // namespace vexa::game::home::team
