/*
 * Links the running challenge's view to the signals around it. Registration subscribes to the
 * view's two events and to the announced slot rows. The view is filled at initialization and again
 * by each row whose id matches its item. An accepted row goes into the shared Running object as
 * well, where the step reward mediators look first. Collecting and running out of time are passed
 * on as signals.
 */
#include "home/progression/challenges/ActiveChallengeItemViewMediator.h"

#include "framework/NLog.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void ActiveChallengeItemViewMediator::OnRegister()
{
    ItemMediator::OnRegister();
    ActiveChallengeItemView* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnCollect, &ActiveChallengeItemViewMediator::OnCollect);
    Listen(view->OnTimeEnded, &ActiveChallengeItemViewMediator::OnTimeEnded);
    // This injection may be empty: the view's own events still work then, but later rows are not
    // followed.
    if (ChallengeSlotNotificationSignal)
        Listen(*ChallengeSlotNotificationSignal, &ActiveChallengeItemViewMediator::OnChallengeSlot);
}

void ActiveChallengeItemViewMediator::OnViewInitialized()
{
    if (ActiveChallengeItemView* view = View.Get()) view->SetData(view->Item, AssetManager.Get());
}

void ActiveChallengeItemViewMediator::UpdateLocalization()
{
    if (ActiveChallengeItemView* view = View.Get(); view != nullptr && view->HasParts())
        view->UpdateLocalization();
}

void ActiveChallengeItemViewMediator::OnChallengeSlot(const std::shared_ptr<ChallengeSlotEntity>& slot)
{
    ActiveChallengeItemView* view = View.Get();
    // Rows of other runs are dropped here: with item id 7, a row with id 8 changes neither the
    // view nor Running.
    if (view == nullptr || slot == nullptr || !view->IsBuilt() || view->Item == nullptr ||
        slot->id != view->Item->id)
        return;
    // The step rewards read the newest row of the run.
    if (Running) Running->Row = slot;
    view->UpdateData(slot, AssetManager.Get());
}

void ActiveChallengeItemViewMediator::OnCollect()
{
    ActiveChallengeItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    const std::uint32_t slot = view->Item->v_finish_toolboxSlot_id;
    // Zero means no box. That skips only the opening: the finished signal below still goes out,
    // after any box request.
    if (slot == 0)
        NLog::LogWarning("The finished challenge names no finish box slot: nothing opens");
    else if (OpenToolboxSignal)
        OpenToolboxSignal->Dispatch(slot, false, 0);
    if (ChallengeFinishedSignal) ChallengeFinishedSignal->Dispatch();
}

void ActiveChallengeItemViewMediator::OnTimeEnded()
{
    if (CheckChallengeTimerSignal) CheckChallengeTimerSignal->Dispatch();
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<ActiveChallengeItemViewMediator, ActiveChallengeItemView>();
}
