#pragma once

#include "data/api/GameCommand.h"
#include "data/services/INotificationService.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "framework/views/ModalManagers.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::main
{

// Asks whether the player wants reminders; yes asks the platform for permission, and either answer is
// saved as the notifications setting.
class AskForNotificationsCommand final : public GameCommand
{
public:
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<INotificationService> NotificationService{this};
    vexa::platform::Inject<vexa::game::SaveSettingsSignal> SaveSettingsSignal{this};
    vexa::platform::Inject<vexa::game::SettingsVo> SettingsVo{this};

    void Execute() override;

private:
    void OnClosed(const ModalResult& returnValue);
};

}  // namespace vexa::game::main
