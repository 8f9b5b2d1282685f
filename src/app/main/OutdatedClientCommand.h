#pragma once

#include "app/tick/ITimerController.h"
#include "data/ITickController.h"
#include "framework/views/ModalManagers.h"
#include "platform/core/Component.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::main
{

// The server refused this client's version: the heartbeat stops and the update dialog holds the player for
// the rest of the run. Every close of the dialog opens the store page and shows the dialog again one second
// later, on the Main timer controller: the "cancel every tween" of start-up, login and leaving Home must
// not end the loop. The command lives as long as the Main context view; later outdated answers only stop
// the tick again.
class OutdatedClientCommand : public vexa::platform::Command
{
public:
    static constexpr double ShowAgainDelaySeconds = 1.0;

    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<ITickController> TickController{this};
    vexa::platform::Inject<tick::ITimerController> TimerController{this};
    vexa::platform::Inject<vexa::platform::IUrlOpener> UrlOpener{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> DeviceInfo{this};

    void Execute() override;

    // Keeps the command for as long as the object it sits on, and ends it with that object.
    class Hold : public vexa::platform::Component
    {
    public:
        std::shared_ptr<OutdatedClientCommand> Command;

    protected:
        void OnDestroy() override;
    };

private:
    void ShowDialog();
    void OnDialogClosed();
};

}  // namespace vexa::game::main
