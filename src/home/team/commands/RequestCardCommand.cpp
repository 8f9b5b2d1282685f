#include "home/team/commands/RequestCardCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/TeamRows.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void RequestCardCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::CardId)] = *CardId;
    Call(ApiCalls::RequestCards, parameters);
}

void RequestCardCommand::OnCompleted(const EntityList& entities)
{
    // The reply's member row is stored already. Only a lock that lies ahead was set by this request: a
    // stamp in the past would announce at once that requesting is possible again.
    const auto member = RowOf<TeamMemberEntity>(TeamModel);
    if (member != nullptr && NotificationService && ServerModel &&
        member->NextCardRequestDateTime > ServerModel->GetTime())
    {
        const std::string title = Device ? Device->ProductName : std::string();
        NotificationService->ScheduleLocalNotification(
            title, Translator::GetTranslation("text_notification_powerup_request_available"),
            RequestAvailableTag, member->NextCardRequestDateTime);
        NotificationService->ScheduleLocalNotification(
            title, Translator::GetTranslation("text_notification_powerup_request_reminder"),
            RequestReminderTag, ReminderDelay);
    }
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::RequestCardSignal, team::RequestCardCommand>();
}
