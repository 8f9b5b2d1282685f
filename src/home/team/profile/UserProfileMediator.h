#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "data/stores/ITeamModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeSignals.h"
#include "home/team/profile/UserProfileDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::team
{

// Fills another player's profile (only the delivery for the player it asked for), offers the friend and
// team actions both players' teams and roles allow, and sends the chosen one, asking first before a kick
// or a new admin and refusing while a Pro's cooldown runs.
class UserProfileMediator : public modals::DialogMediator<UserProfileDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccounModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<shell::AddFriendSignal> AddFriendSignal{this};
    vexa::platform::Inject<shell::DemoteTeamMemberSignal> DemoteTeamMemberSignal{this};
    vexa::platform::Inject<::vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};
    vexa::platform::Inject<shell::GetUserInfoSignal> GetUserInfoSignal{this};
    vexa::platform::Inject<shell::InviteToTeamSignal> InviteToTeamSignal{this};
    vexa::platform::Inject<shell::PromoteTeamMemberSignal> PromoteTeamMemberSignal{this};
    vexa::platform::Inject<shell::RemoveFriendSignal> RemoveFriendSignal{this};
    vexa::platform::Inject<shell::ProfileChangeCarSignal> ProfileChangeCarSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

    void OnUserInfo(const std::shared_ptr<shell::UserInfoVo>& info);
    void OnMatchHistory(const std::vector<std::shared_ptr<RaceHistoryEntity>>& races);

private:
    bool Active() const;
    // True (and the floating text shown) while the player, a Pro, must still wait.
    bool OnCooldown();
    void Confirm(const std::string& title, const std::string& message, std::function<void()> onYes);
    void OnDemote();
    void OnPromote();
    void SendAndClose(const std::function<void()>& send);

    std::uint32_t _userId = 0;
    std::shared_ptr<shell::UserInfoVo> _userInfoVo;
};

}  // namespace vexa::game::home::team
