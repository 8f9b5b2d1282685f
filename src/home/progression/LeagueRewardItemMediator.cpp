/*
 * Forwards a tap on a reward icon as a signal carrying that icon's card.
 */
#include "home/progression/LeagueRewardItemMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void LeagueRewardItemMediator::OnRegister()
{
    if (LeagueRewardItem* view = View.Get()) Listen(view->OnClick, &LeagueRewardItemMediator::OnClicked);
}

void LeagueRewardItemMediator::OnClicked()
{
    LeagueRewardItem* view = View.Get();
    // The card is read at the time of the tap, so an icon that has none yet dispatches nothing.
    if (view != nullptr && view->Card() != nullptr && CardInfoSignal) CardInfoSignal->Dispatch(view->Card());
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<LeagueRewardItemMediator, LeagueRewardItem>();
}
