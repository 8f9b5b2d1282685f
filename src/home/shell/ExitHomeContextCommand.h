#pragma once

#include "app/contexts/ExitContextCommand.h"
#include "home/shell/BackButtonController.h"
#include "home/shell/ITimerManager.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"

namespace vexa::game::home::shell
{

// Leaves Home: stops the back key, the store purchases (when they started), every timer and every running
// animation, closes the popup and every dialog (the overlay manager is left alone: an overlay such as the
// versus overlay carries over), then unloads like every exit.
class ExitHomeContextCommand : public contexts::ExitContextCommand
{
public:
    vexa::platform::Inject<shell::BackButtonController> BackButtonController{this};
    vexa::platform::Inject<ITimerManager> TimerManager{this};
    // The purchases (bound by the shop area) and the modal managers are looked up here: a build without
    // them still exits.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

protected:
    void DoExecute() override;
};

}  // namespace vexa::game::home::shell
