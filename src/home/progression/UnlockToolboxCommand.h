#pragma once

#include "data/api/RemoteCommand.h"
#include "data/services/INotificationService.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <string_view>

namespace vexa::game::home::progression
{

// Starts the unlock of a locked toolbox. Once the server confirms, the player is reminded when the box can
// be opened and the unlock popup closes; a refusal leaves the popup and the slot as they are.
class UnlockToolboxCommand : public RemoteCommand
{
public:
    static constexpr std::string_view ReminderTag = "notification.normal_slot";
    static constexpr std::string_view ReminderText = "text_notification_unlocked_box";

    vexa::platform::Payload<std::uint32_t> ToolboxId{this};

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<INotificationService> NotificationService{this};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> Device{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;

private:
    void ScheduleReminder();
};

}  // namespace vexa::game::home::progression
