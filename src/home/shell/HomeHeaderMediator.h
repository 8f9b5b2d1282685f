#pragma once

#include "data/IUiAnimationController.h"
#include "data/rows/AccountRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeHeaderView.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::shell
{

// Fills the header with the values the player saw last and lets the held-back bank and progression
// animations play while it is up; the taps open the currency and experience info popups and the settings
// dialog. With a friendly challenge or a rematch pending the header neither reacts nor releases the
// animations. Without a last-seen row it shows the account's current one.
class HomeHeaderMediator : public ScreenMediator<HomeHeaderView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    // A friendly challenge issued by the player, a team challenge or an open rematch window.
    static bool IsActionPending(const UserConfigEntity* config, DateTime serverTime);

    void OnRegister() override;
    void OnRemove() override;

    void OnUiAnimationSignal(UiAnimationTypes type, EntityPtr actual, EntityPtr retained);
    void OnUserConfigChanged(std::shared_ptr<UserConfigEntity> config);

private:
    void OpenPopup(std::int32_t sceneId, vexa::platform::RectTransform* anchor);
    std::vector<std::int32_t> XpLevels() const;
    DateTime ServerTime() const;

    bool _isValidUiAnimationOperation = false;
};

}  // namespace vexa::game::home::shell
