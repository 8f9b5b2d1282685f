#pragma once

#include "app/modals/DialogMediator.h"
#include "data/IUiAnimationController.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeSignals.h"
#include "home/team/profile/OwnUserProfileDialog.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::team
{

// Fills the own profile with the player's profile (only the delivery for the player), the inbox newest
// first and the badges; holds back the header's reward animations while it is open, and lets them go
// however it ends.
class OwnUserProfileMediator : public modals::DialogMediator<OwnUserProfileDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::GetUserInfoSignal> GetUserInfoSignal{this};
    vexa::platform::Inject<shell::InboxOpenedSignal> InboxOpenedSignal{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnRemove() override;
    void OnClosing() override;

    void OnUserInfo(const std::shared_ptr<shell::UserInfoVo>& info);
    void OnMatchHistory(const std::vector<std::shared_ptr<RaceHistoryEntity>>& races);
    void OnInboxChanged();
    void OnAchievementChanged(const std::shared_ptr<AchievementSlotEntity>& slot);

private:
    bool Active() const;
    void ReleaseAnimations();
    void CountAchievements();

    std::uint32_t _userId = 0;
    bool _hasInfo = false;
    bool _blocksAnimations = false;
};

}  // namespace vexa::game::home::team
