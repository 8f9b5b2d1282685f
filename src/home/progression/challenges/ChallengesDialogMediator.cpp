/*
 * Fills the dialog with a tile for each usable challenge row and keeps its run face in step with
 * the account model. Opening the dialog sends a request for the run, and the answer comes back
 * through the updated signal.
 */
#include "home/progression/challenges/ChallengesDialogMediator.h"

#include "data/rows/ToolboxQuestRows.h"
#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/progression/challenges/ChallengeRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void ChallengesDialogMediator::OnRegister()
{
    DialogMediator::OnRegister();
    ChallengesDialog* view = View.Get();
    if (view == nullptr) return;
    Listen(view->CloseDialog, WhileAlive(this, [this] { Close(); }));
    for (const auto& challenge : RowsOf<ChallengeEntity>(GameDataModel))
    {
        // The name selects the tile template, so a row without one cannot be shown.
        if (challenge->name.empty()) continue;
        const vexa::platform::GameObject* tile =
            AssetManager ? AssetManager->GetChallengeItem(challenge->name) : nullptr;
        if (tile == nullptr)
        {
            NLog::LogWarningFormat("No offer tile for challenge {0}: it is left out", challenge->id);
            continue;
        }
        view->AddChallengeItem(challenge, *tile);
    }
    if (RunningChallengeUpdatedSignal)
        Listen(*RunningChallengeUpdatedSignal, &ChallengesDialogMediator::OnRunningChallengeUpdated);
    if (ChallengeFinishedSignal)
        Listen(*ChallengeFinishedSignal, &ChallengesDialogMediator::OnChallengeFinished);
    // Sent last, because the listeners above must be in place before the answer is announced.
    if (GetRunningChallengeSignal) GetRunningChallengeSignal->Dispatch();
}

void ChallengesDialogMediator::OnRunningChallengeUpdated()
{
    ChallengesDialog* view = View.Get();
    const auto slot = RowOf<ChallengeSlotEntity>(AccountModel);
    if (view == nullptr || slot == nullptr) return;
    // The shared row is replaced even when the run's state is "none", so its other readers see the
    // latest state.
    if (Running) Running->Row = slot;
    // A run that is not going leaves the faces alone; the finished signal is what brings the list
    // back.
    if (ChallengeRules::IsRunning(*slot)) view->SetRunningData(slot);
}

void ChallengesDialogMediator::OnChallengeFinished()
{
    if (ChallengesDialog* view = View.Get()) view->ChallengeFinished();
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<ChallengesDialogMediator, ChallengesDialog>();
}
