#pragma once

#include "app/modals/PopupMediator.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/menu/UserContextMenuPopup.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Offers what fits the tapped player: in the team stream only the profile; in the friends list also the
// player's team and, for anyone but the player, a friendly race (while the server has races on).
class UserContextMenuMediator : public modals::PopupMediator<UserContextMenuPopup>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

private:
    void OnProfile();
    void OnTeam();
    void OnFriendlyBattle();
    bool IsOwn() const;

    shell::UserContextMenuVo _userContextMenuVo;
};

}  // namespace vexa::game::home::team
