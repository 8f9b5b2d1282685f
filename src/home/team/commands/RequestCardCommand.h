#pragma once

#include "data/api/RemoteCommand.h"
#include "data/services/INotificationService.h"
#include "data/stores/ITeamModel.h"
#include "data/stores/ServerModel.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <string_view>

namespace vexa::game::home::team
{

// Asks the team for copies of one card. Once the server has locked further requests (the member row of
// the reply), the player is reminded when the lock ends and again five days later.
class RequestCardCommand : public RemoteCommand
{
public:
    static constexpr std::string_view RequestAvailableTag = "notification.request_available";
    static constexpr std::string_view RequestReminderTag = "notification.request_reminder";
    static constexpr TimeSpan ReminderDelay = TimeSpan::FromHours(5 * 24);

    vexa::platform::Payload<std::uint32_t> CardId{this};
    vexa::platform::Inject<INotificationService> NotificationService{this};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> Device{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::team
