#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/creation/TeamCreationView.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <optional>

namespace vexa::game::home::team
{

// Sets the creation page up from the team configuration and founds the team: at once when the player has
// the fee, or after the player agreed to pay the missing credits in antimatter (dialog 33).
class TeamCreationMediator : public ScreenMediator<TeamCreationView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::CreateTeamSignal> CreateTeamSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

    const shell::TeamLogoVo& Logo() const { return _logoVo; }

private:
    void OnCreate();
    void OnSelectLogo();
    void Send(bool compensate);
    std::optional<shell::TeamCreationVo> CreationData() const;

    shell::TeamLogoVo _logoVo;
};

}  // namespace vexa::game::home::team
