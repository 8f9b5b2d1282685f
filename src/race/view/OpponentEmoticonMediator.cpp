/*
 * Passes race signals to the opponent's emoticon view: it starts hidden, an emoticon from another
 * car is shown by its id, and the race result moves it. The handlers do nothing without a view.
 */
#include "race/view/OpponentEmoticonMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::race::view
{

void OpponentEmoticonMediator::OnRegister()
{
    if (auto* view = View.Get()) view->Hide();
}

void OpponentEmoticonMediator::OnEmoticon(const logic::EmoticonStatsVo& emoticon)
{
    // Without the setup model the sender cannot be told from the player, so the emoticon is
    // dropped.
    if (!RaceSetupModel || emoticon.car_id == RaceSetupModel->PlayerCarId()) return;
    if (auto* view = View.Get()) view->ShowEmoticon(emoticon.id);
}

void OpponentEmoticonMediator::OnShowRaceResult()
{
    if (auto* view = View.Get()) view->MoveToRaceResultPosition();
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    using view::OpponentEmoticonMediator;
    declare.Mediates<OpponentEmoticonMediator, view::OpponentEmoticonView>();
    declare.Listens<&OpponentEmoticonMediator::OnEmoticon, logic::EmoticonSignal>();
    declare.Listens<&OpponentEmoticonMediator::OnShowRaceResult, logic::ShowRaceResultSignal>();
}
