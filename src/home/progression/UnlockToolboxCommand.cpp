/*
 * Sends the unlock call for one slot and, on completion, schedules a local notification for the
 * moment the box is due and closes the popup. The due time is read from the account's stored row,
 * not from the entities passed in, so that row must already be updated when OnCompleted runs.
 * Failing to schedule a reminder does not keep the popup open.
 */
#include "home/progression/UnlockToolboxCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/NLog.h"
#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::progression
{

void UnlockToolboxCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::ToolboxSlotId)] = *ToolboxId;
    Call(ApiCalls::UnlockToolbox, parameters);
}

void UnlockToolboxCommand::OnCompleted(const EntityList& entities)
{
    ScheduleReminder();
    if (PopupManager) PopupManager->Close(ModalResult{});
    RemoteCommand::OnCompleted(entities);
}

void UnlockToolboxCommand::ScheduleReminder()
{
    auto slot = RowOf<ToolboxSlotEntity>(AccountModel, *ToolboxId);
    if (slot == nullptr)
    {
        NLog::LogWarningFormat("The unlocked toolbox slot {0} has no row: no reminder", *ToolboxId);
        return;
    }
    // A box due exactly now counts as due already. Without a server model this check is skipped
    // and the reminder is still scheduled.
    if (ServerModel && !(slot->UnlockedDateTime > ServerModel->GetTime()))
    {
        NLog::LogWarningFormat("The unlocked toolbox slot {0} is due already ({1}): no reminder", *ToolboxId,
                               slot->unlocked_stamp);
        return;
    }
    if (!NotificationService) return;
    // The translation key is the shared prefix followed by the slot's toolbox_type.
    const std::string box =
        Translator::GetTranslation(std::string(Translator::LabelToolboxPrefix) + slot->toolbox_type);
    NotificationService->ScheduleLocalNotification(
        Device ? Device->ProductName : std::string(),
        Translator::Format(Translator::GetTranslation(ReminderText), box), ReminderTag,
        slot->UnlockedDateTime);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::UnlockToolboxSignal, progression::UnlockToolboxCommand>();
}
