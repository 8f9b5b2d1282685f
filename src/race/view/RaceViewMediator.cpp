/*
 * Decides when the race HUD is visible. It starts hidden, comes in through the countdown or the
 * race start, and goes at the race end. In a tutorial race the countdown and start handlers return
 * early, and ShowRaceViewSignal, sent when a first tutorial step closes, brings the HUD in.
 */
#include "race/view/RaceViewMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/view/HudRaceRules.h"

namespace vexa::game::race::view
{

void RaceViewMediator::OnRegister()
{
    if (auto* view = View.Get()) view->Hide();
}

void RaceViewMediator::OnRemove()
{
    // Drops a fade that is still waiting, so that it does not fire after the mediator is removed.
    _delayedCalls.CancelAll();
    ScreenMediator::OnRemove();
}

bool RaceViewMediator::IsTutorialRace() const
{
    return HudRaceRules::IsTutorialRace(RowOf<TutorialEntity>(AccountModel).get(),
                                        RowOf<GeneralConfigEntity>(GameDataModel).get());
}

void RaceViewMediator::OnCountdown(const logic::RaceCountdownStateVo& countdown)
{
    RaceView* view = View.Get();
    if (view == nullptr || IsTutorialRace()) return;
    if (countdown.time > 3)
    {
        // A time of 5 waits 5 - 2 = 3 seconds and then fades for 2. The view is fetched again
        // inside the callback because it may be gone by then.
        _delayedCalls.After(view->GetGameObject(), static_cast<float>(countdown.time - 2),
                            WhileAlive(this, [this] {
                                if (auto* root = View.Get()) root->FadeIn(FadeInSeconds);
                            }));
        return;
    }
    // With 3 or less on the countdown there is no wait and no fade.
    view->Show();
}

void RaceViewMediator::OnRaceStart()
{
    // Covers a race that starts without a countdown having shown the HUD.
    if (IsTutorialRace()) return;
    if (auto* view = View.Get()) view->Show();
}

void RaceViewMediator::OnEndRace(const logic::RaceEndStateVo&)
{
    if (auto* view = View.Get()) view->Hide();
}

void RaceViewMediator::OnShowRaceView()
{
    if (auto* view = View.Get()) view->FadeIn(TutorialFadeInSeconds);
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    using view::RaceViewMediator;
    declare.Mediates<RaceViewMediator, view::RaceView>();
    declare.Listens<&RaceViewMediator::OnCountdown, logic::RaceCountdownSignal>();
    declare.Listens<&RaceViewMediator::OnRaceStart, logic::RaceStartSignal>();
    declare.Listens<&RaceViewMediator::OnEndRace, logic::EndRaceSignal>();
    declare.Listens<&RaceViewMediator::OnShowRaceView, logic::ShowRaceViewSignal>();
}
