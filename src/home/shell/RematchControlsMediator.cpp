/*
 * Connects the rematch controls to the timer, the pager and the ready signal. Registration starts
 * a countdown from the stored user config, listens to the view's events and then puts view and
 * pager on the collection. Later config changes do not touch the timer; they only switch the view
 * to waiting once the rematch start is due. Removal gives the timer back.
 */
#include "home/shell/RematchControlsMediator.h"

#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeEnums.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

// An unset start is the minimum date, which would otherwise compare as long past and count as due.
// A start equal to the server time is due.
bool RematchControlsMediator::IsWaitingForOpponent(DateTime rematchStart, DateTime serverTime)
{
    return !rematchStart.IsMinValue() && rematchStart <= serverTime;
}

void RematchControlsMediator::OnRegister()
{
    RematchControlsView* view = View.Get();
    // Init and the view's update methods use the parts unchecked, so a view without them gets
    // neither timer nor listeners.
    if (view == nullptr || !view->HasParts()) return;
    if (auto config = RowOf<UserConfigEntity>(AccountModel); config && TimerManager)
        _timerId = TimerManager->AddTimer(config->RematchStartTime,
                                          WhileAlive(this,
                                                     [this](TimeSpan left) {
                                                         // The view is fetched again on each tick, because it
                                                         // may be gone by the time the timer calls.
                                                         if (auto* controls = View.Get())
                                                             controls->UpdateRemainingTime(left);
                                                     }),
                                          WhileAlive(this, [this] {
                                              if (auto* controls = View.Get()) controls->PrepareForRace();
                                          }));
    Listen(view->OnReady, [this] {
        if (ReadyForRematchSignal) ReadyForRematchSignal->Dispatch();
    });
    Listen(view->OnCollectionScreenButtonClicked, [this] { SlideTo(HomeScreens::Collection, true); });
    Listen(view->OnGarageScreenClicked, [this] { SlideTo(HomeScreens::Garage, true); });
    view->Init();
    // Init marks the collection tab as current without raising its click event, so the pager is
    // moved here, without animation.
    SlideTo(HomeScreens::Collection, false);
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(false);
}

void RematchControlsMediator::OnRemove()
{
    // An id of 0 means no timer was added, as when the config row was missing; resetting it keeps
    // a second removal from reaching the timer manager.
    if (TimerManager && _timerId != 0) TimerManager->Remove(_timerId);
    _timerId = 0;
    ScreenMediator::OnRemove();
}

void RematchControlsMediator::SlideTo(HomeScreens screen, bool animate)
{
    if (SlideShowSlideToSignal)
        SlideShowSlideToSignal->Dispatch(static_cast<std::int32_t>(screen), animate, true);
}

void RematchControlsMediator::OnUserConfigChanged(std::shared_ptr<UserConfigEntity> config)
{
    RematchControlsView* view = View.Get();
    if (view == nullptr || !view->HasParts() || !config || !ServerModel) return;
    // A later start leaves the running countdown on its first target.
    if (IsWaitingForOpponent(config->RematchStartTime, ServerModel->GetTime())) view->WaitForOpponent();
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using home::shell::RematchControlsMediator;
    declare.Mediates<RematchControlsMediator, home::shell::RematchControlsView>()
        .Listens<&RematchControlsMediator::OnUserConfigChanged, UserConfigNotificationSignal>();
}
