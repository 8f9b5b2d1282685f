/*
 * Opens a toolbox slot on the server behind an overlay that is shown first. Execute marks the
 * opening as under way, retains the command and shows the overlay, whose callback sends the
 * request. The answer goes out through signals: the contents on success, the failed signal where
 * none will come. The shared Opening mark keeps a second opening out until Release gives it back.
 */
#include "home/progression/OpenToolboxCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/progression/CardRewardIcons.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <algorithm>
#include <string>

namespace vexa::game::home::progression
{

void OpenToolboxCommand::Execute()
{
    if (Opening && Opening->IsUnderWay())
    {
        NLog::LogFormat("The opening of toolbox slot {0} is dropped: another opening is under way",
                        *ToolboxSlotId);
        return;
    }
    // Checked before Begin and Retain, so this return leaves neither a mark nor a retained command
    // behind.
    if (!OverlayManager)
    {
        NLog::LogError("A toolbox cannot be opened without an overlay manager.");
        return;
    }
    if (Opening)
    {
        Opening->Begin();
        // A command dropped above does not set this, so its Release cannot end the opening of
        // another command.
        _holdsOpening = true;
    }
    auto slot = RowOf<ToolboxSlotEntity>(AccountModel, *ToolboxSlotId);
    // Read before the request goes out, because the reply brings a newer row for the slot;
    // OnCompleted needs the earlier state to decide about the reminder.
    _slotWasUnlocking = slot != nullptr && slot->state == ToolboxSlotEntity::UnlockingState;
    // Retained before Show, since OnOverlayOpened takes a command that is not retained for one
    // that has ended, even if the callback came at once.
    Retain();
    OverlayManager->Show(ModalVo ? ModalVo->SceneId : Scenes::ToolboxRewardsOverlay, ContextView.Get(), true,
                         {}, WhileAlive(this, [this] { OnOverlayOpened(); }));
}

void OpenToolboxCommand::OnOverlayOpened()
{
    if (!IsRetained())
    {
        // Ended meanwhile (a restart): nothing will come for the overlay.
        EndOverlay();
        return;
    }
    const std::string name(ClassName());
    // The requests are compared by class name, not by slot, so a waiting opening of slot 1 also
    // stops one of slot 2.
    if (IsExclusive &&
        std::find(ConcurrentRequests.begin(), ConcurrentRequests.end(), name) != ConcurrentRequests.end())
    {
        NLog::LogWarningFormat(
            "The opening of toolbox slot {0} was not sent: another one waits for the server", *ToolboxSlotId);
        // No request was sent, so no answer will do this: the overlay and the command are both
        // ended here.
        EndOverlay();
        Release();
        return;
    }
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::ToolboxSlotId)] = *ToolboxSlotId;
    parameters[std::string(EntityParamKeys::Skip)] = *Skip;
    Call(ApiCalls::OpenToolbox, parameters);
}

void OpenToolboxCommand::OnCompleted(const EntityList& entities)
{
    auto result = entities.GetElement<ResultOpenToolboxEntity>();
    // An answer without contents is a failure for the overlay but a completion for the base class;
    // analytics and reminders are left out.
    if (result == nullptr)
    {
        NLog::LogFormat("The opening of toolbox slot {0} was answered without contents", *ToolboxSlotId);
        EndOverlay();
        RemoteCommand::OnCompleted(entities);
        return;
    }
    if (Analytics) Analytics->CustomEvent(OpenToolboxEvent, {{"type", result->toolbox_type}});
    // Filled before the dispatch, so that the listeners receive the result with what Fill adds to
    // it.
    CardRewardIcons::Fill(*result, AccountModel.Get(), AssetManager.Get(), ClassName());
    if (OpenToolboxRequestCompleteSignal) OpenToolboxRequestCompleteSignal->Dispatch(result);

    // The reply's notification rows have been stored: this is the slot as it is after the opening.
    auto slot = RowOf<ToolboxSlotEntity>(AccountModel, *ToolboxSlotId);
    if (slot == nullptr)
        NLog::LogWarningFormat("The opened toolbox slot {0} has no row; its reminders are left alone",
                               *ToolboxSlotId);
    else if (slot->type == ToolboxSlotEntity::TokenSlotType)
    {
        // Only a time still ahead by the server's clock gets a reminder: for an unlock at 12:00, a
        // reply at 11:59 schedules it and one at 12:00 does not.
        if (NotificationService && ServerModel && slot->UnlockedDateTime > ServerModel->GetTime())
            NotificationService->ScheduleLocalNotification(
                Device ? Device->ProductName : std::string(),
                Translator::GetTranslation(LapTokenBoxReminderText), LapTokenBoxReminderTag,
                slot->UnlockedDateTime);
    }
    else if (slot->type == ToolboxSlotEntity::NormalSlotType && *Skip)
    {
        if (Analytics) Analytics->CustomEvent(SkipToolboxOpeningEvent, {{"hard", *SkipCost}});
        // Another slot that still counts down keeps its reminder.
        if (_slotWasUnlocking && NotificationService)
            NotificationService->CancelLocalNotification(NormalSlotReminderTag);
        if (PopupManager) PopupManager->Close(ModalResult{});
    }
    RemoteCommand::OnCompleted(entities);
}

void OpenToolboxCommand::OnFailed(const EntityList* entities)
{
    // Every view of the slot draws it again as it still is. An automatic opening this row sets off meets
    // this opening still under way and is dropped.
    if (auto slot = RowOf<ToolboxSlotEntity>(AccountModel, *ToolboxSlotId);
        slot != nullptr && ToolboxSlotNotificationSignal)
        ToolboxSlotNotificationSignal->Dispatch(slot);
    EndOverlay();
    RemoteCommand::OnFailed(entities);
}

// Reaches the overlay by signal alone, as the command keeps no pointer to it.
void OpenToolboxCommand::EndOverlay()
{
    if (OpenToolboxRequestFailedSignal) OpenToolboxRequestFailedSignal->Dispatch();
}

// The mark is given back here and not in the answer handlers, so that an end without any request
// gives it back too.
void OpenToolboxCommand::Release()
{
    EndOpening();
    RemoteCommand::Release();
}

void OpenToolboxCommand::EndOpening()
{
    // The flag is cleared before End is called, so a repeated Release ends the opening just once.
    if (!_holdsOpening) return;
    _holdsOpening = false;
    if (Opening) Opening->End();
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::OpenToolboxSignal, progression::OpenToolboxCommand>();
}
