/*
 * Passes two race signals on to one car's floating name. The name starts hidden; a user info
 * message for this car writes the text, and the countdown message fades it in and schedules the
 * fade-out. The two handlers share no state, so either message may come first.
 */
#include "race/view/car/CarFloatingUsernameMediator.h"

#include "data/rows/RaceRows.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/tween/Tweens.h"
#include "race/logic/Participant.h"
#include "race/logic/RaceSignals.h"

#include <algorithm>

namespace vexa::game::race::view
{

void CarFloatingUsernameMediator::OnRegister()
{
    if (auto* view = View.Get()) view->Hide();
}

void CarFloatingUsernameMediator::OnRemove()
{
    // Drops a fade-out still waiting on the view's object, before the base class lets go of the
    // view.
    if (auto* view = View.Get()) vexa::platform::Tweens::Cancel(view->GetGameObject());
    ScreenMediator::OnRemove();
}

void CarFloatingUsernameMediator::OnUserInfo(const logic::UserInfoStatsVo& userInfo)
{
    CarFloatingUsername* view = View.Get();
    // The signal carries the info of one car, so each name keeps only the message whose car id
    // fits its own side.
    if (view == nullptr || !RaceSetupModel ||
        !logic::ParticipantExtensions::IsRelevant(view->Participant(), userInfo.car_id,
                                                  RaceSetupModel->PlayerCarId()))
        return;
    // A missing track row counts as direction 0, which leaves the text unturned.
    const auto track = RowOf<RacetrackEntity>(RaceSetupModel);
    view->SetUsername(userInfo.name, track ? track->direction : 0);
}

void CarFloatingUsernameMediator::OnRaceCountdown(const logic::RaceCountdownStateVo& countdown)
{
    CarFloatingUsername* view = View.Get();
    if (view == nullptr) return;
    // The wait below runs from this message, not from the end of the fade-in. A countdown of 3
    // gives 2 seconds; 1 or less gives 0, never a negative delay.
    view->FadeIn(0.2f);
    // Gone a second before the start, at once.
    const float showSeconds = std::max(0.0f, static_cast<float>(countdown.time) - 1.0f);
    vexa::platform::Tweens::DelayedCall(&view->GetGameObject(), showSeconds,
                                        WhileAlive(view, [view] { view->FadeOut(2.0f); }));
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View.Car")
{
    using namespace vexa::game::race;
    using view::CarFloatingUsernameMediator;
    declare.Mediates<CarFloatingUsernameMediator, view::CarFloatingUsername>()
        .Listens<&CarFloatingUsernameMediator::OnUserInfo, logic::UserInfoSignal>()
        .Listens<&CarFloatingUsernameMediator::OnRaceCountdown, logic::RaceCountdownSignal>();
}
