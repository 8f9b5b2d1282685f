#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/tutorial/TutorialChangeDisplayNameOverlay.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shell
{

// Continue sends the name and leaves the overlay open (an accepted name restarts the client, a refused one
// can be changed); cancel marks the step done and closes.
class TutorialChangeDisplayNameMediator : public ScreenMediator<TutorialChangeDisplayNameOverlay>
{
public:
    vexa::platform::Inject<shell::ChangeDisplayNameSignal> ChangeDisplayNameSignal{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<shell::ProgressTutorialSignal> ProgressTutorialSignal{this};

    void OnRegister() override;

private:
    void OnCancel();
    void OnSubmit();
};

}  // namespace vexa::game::home::shell
