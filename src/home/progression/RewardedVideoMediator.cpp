/*
 * Turns the player's ad-sale row into one of the widget's states: hidden, locked for the day,
 * counting down or ready. The row is read once at registration and again with each
 * AdSalesNotificationSignal, and OnAdSalesChanged makes the choice for an active row in both
 * cases. At most one countdown id is remembered, and the old timer is stopped before a new row is
 * applied. A tap goes out as ShowAdSaleVideoSignal.
 */
#include "home/progression/RewardedVideoMediator.h"

#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::home::progression
{

void RewardedVideoMediator::OnRegister()
{
    RewardedVideoWidget* view = View.Get();
    if (view == nullptr) return;
    // A row that comes later finds the tap bound.
    Listen(view->OnClick, &RewardedVideoMediator::OnShowVideo);
    auto row = RowOf<AdSaleEntity>(AccountModel);
    if (row == nullptr)
    {
        view->Hide();
        return;
    }
    if (row->active)
    {
        view->Show();
        // A neutral start, with the tap off and no lock text, before OnAdSalesChanged picks the
        // actual state.
        view->Disable({});
        OnAdSalesChanged(row);
    }
    else
        view->Hide();
    view->GuaranteedRarity(row->guaranteed_rarity);
}

void RewardedVideoMediator::OnRemove()
{
    // Stops tweens on the widget's own object; those of the speech bubble belong to another object
    // and are cancelled by the widget's OnDestroy.
    if (RewardedVideoWidget* view = View.Get()) vexa::platform::Tweens::Cancel(view->GetGameObject());
    StopCountdown();
    ScreenMediator::OnRemove();
}

// The checks go in order of weight: an inactive row hides the widget, a reached daily limit wins
// over any date, and the date then decides between ready and waiting. A null row changes nothing.
void RewardedVideoMediator::OnAdSalesChanged(std::shared_ptr<AdSaleEntity> row)
{
    RewardedVideoWidget* view = View.Get();
    if (view == nullptr || row == nullptr) return;
    // Whatever the row says now, the countdown of the row before must not write over it.
    StopCountdown();
    if (!row->active)
    {
        view->Hide();
        return;
    }
    // Comes before the state calls, because Enable writes the counter from the row remembered
    // here.
    view->SetData(row);
    view->Show();
    view->GuaranteedRarity(row->guaranteed_rarity);
    if (row->v_daily_limit_reached)
    {
        view->Disable(Translator::GetTranslation("label_daily_limit_reached"));
        return;
    }
    // Server time decides if it can be had; the device's UTC clock is the fallback.
    const DateTime now = ServerModel ? ServerModel->GetTime() : SystemClock::UtcNow();
    // A date equal to now counts as reached: with the next video at 12:00:30 the timer shows at
    // 12:00:29, and the button is ready at 12:00:30.
    if (!(row->NextVideoDate > now))
    {
        view->Enable();
        return;
    }
    view->ShowTimer();
    if (!TimerManager) return;
    // Both callbacks are wrapped in WhileAlive because the timer may outlast this mediator, and
    // each fetches the view anew.
    _timerId = TimerManager->AddTimer(row->NextVideoDate,
                                      WhileAlive(this,
                                                 [this](TimeSpan left) {
                                                     if (auto* widget = View.Get()) widget->UpdateTimer(left);
                                                 }),
                                      WhileAlive(this, [this] {
                                          // The timer has run out, so its id is forgotten and
                                          // StopCountdown will not try to remove it.
                                          _timerId = 0;
                                          if (auto* widget = View.Get()) widget->Enable();
                                      }));
}

void RewardedVideoMediator::StopCountdown()
{
    if (_timerId > 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
}

void RewardedVideoMediator::OnShowVideo()
{
    // Slot 0 means the free power-up, the value RewardAdSaleVideoCommand tests in PresentsReward.
    if (ShowAdSaleVideoSignal) ShowAdSaleVideoSignal->Dispatch(0, "");
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::progression;
    declare.Mediates<RewardedVideoMediator, RewardedVideoWidget>();
    declare.Listens<&RewardedVideoMediator::OnAdSalesChanged, AdSalesNotificationSignal>();
}
