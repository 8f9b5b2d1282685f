#pragma once

#include "data/rows/AccountRows.h"
#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/rows/RaceRows.h"
#include "data/stores/ServerModel.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeView.h"
#include "platform/audio/ISoundManager.h"
#include "platform/device/INativeAlert.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/UiEvent.h"

#include <any>
#include <memory>

namespace vexa::game::home::shell
{

// Drives the screen pager from the tabs and decides what the player sees first in Home: tab locks and the
// alert of a friendly challenge, the home tutorial overlays and the navigation hint, unlocked toolboxes
// opened at once, the unseen result of the last race and the season reward.
class HomeMediator : public vexa::platform::Mediator<HomeView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<shell::OpenToolboxSignal> OpenToolboxSignal{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::ScreenChangedSignal> ScreenChangedSignal{this};
    vexa::platform::Inject<shell::SlideShowSlideToSignal> SlideShowSlideToSignal{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    vexa::platform::Inject<vexa::platform::INativeAlert> NativeAlert{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnRemove() override;

    void MakeButtonInteractable(std::int32_t index, bool animate, bool dispatch);
    void OnChangeScreen(HomeScreens screen, std::any parameter);
    void OnUserConfigChanged(std::shared_ptr<UserConfigEntity> row);
    void OnTutorialChanged(std::shared_ptr<TutorialEntity> tutorial);
    void OnToolboxSlotChanged(std::shared_ptr<ToolboxSlotEntity> slot);
    void OnSeasonParticipationNotification(std::shared_ptr<SeasonParticipationEntity> row);

    HomeScreens CurrentScreen() const { return _currentScreen; }
    // The overlay the tutorial rule asks for with these steps on this screen; 0 for none.
    static std::int32_t TutorialOverlayFor(std::int32_t progress, HomeScreens screen);

private:
    void ChangeScreen(int index, bool animate, bool dispatch);
    void OnScreenChanged(int index);
    void CheckNavigationHinting(std::int32_t progress);
    bool HasPendingChallengeOrRematch(const UserConfigEntity& row) const;

    HomeScreens _currentScreen = HomeScreens::Main;
    vexa::platform::UiListenerId _changeScreenListener = 0;
    vexa::platform::UiListenerId _screenChangeListener = 0;
    // The season reward dialog is open: a second row does not stack a second one.
    bool _seasonRewardShown = false;
};

}  // namespace vexa::game::home::shell
