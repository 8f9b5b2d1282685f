/*
 * Decides what the unlock popup offers and passes the player's choice on. OnRegister reads the
 * slot, fills the view and picks the offer; a timer may change that offer later, and OnRemove
 * takes the timer down. OnUnlock only dispatches the slot's id, leaving the request itself to the
 * command bound to that signal. The slot, price and timer id are fields inherited from the base
 * mediator.
 */
#include "home/progression/UnlockToolboxMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/progression/ToolboxSlotRules.h"
#include "home/shell/HomeEnums.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

bool UnlockToolboxMediator::BoostActive(const ActiveBoostEntity* booster)
{
    return ToolboxSlotRules::BoostActive(booster, SystemClock::UtcNow());
}

bool UnlockToolboxMediator::TutorialPointsHere() const
{
    auto tutorial = RowOf<TutorialEntity>(AccountModel);
    // Either step is enough, and a missing tutorial row counts as no. The row is read on each
    // call, so the answer in OnRemove can differ from the one in OnRegister.
    return tutorial != nullptr && (shell::HasStep(tutorial->progress, TutorialSteps::Home1) ||
                                   shell::HasStep(tutorial->progress, TutorialSteps::Home3));
}

void UnlockToolboxMediator::OnRegister()
{
    PopupMediator::OnRegister();
    UnlockToolboxPopup* view = View.Get();
    if (view == nullptr) return;
    const std::optional<int> index = ReadSlot();
    auto toolbox =
        _toolboxSlot != nullptr ? ToolboxSlotRules::ToolboxFor(GameDataModel.Get(), *_toolboxSlot) : nullptr;
    if (toolbox != nullptr)
    {
        // The index is dereferenced on the strength of the toolbox row alone, so ReadSlot must
        // return one whenever _toolboxSlot is set.
        view->SetData(
            *index, *toolbox,
            AssetManager ? AssetManager->GetToolboxSpriteHd(_toolboxSlot->toolbox_type) : std::nullopt,
            *_toolboxSlot, ToolboxSlotRules::AdSaleConfig(GameDataModel.Get()).get());
        OfferOpenOrUnlock(*toolbox);
    }
    else
    {
        if (_toolboxSlot != nullptr)
            NLog::LogWarningFormat(
                "No toolbox row of kind {0} at level {1}: the popup offers the unlock only",
                _toolboxSlot->toolbox_type, _toolboxSlot->level);
        view->SetToUnlockState();
    }
    ListenToOffers(*view);
    Listen(view->OnUnlock, &UnlockToolboxMediator::OnUnlock);
    if (TutorialPointsHere()) view->ShowHint();
}

void UnlockToolboxMediator::OfferOpenOrUnlock(const ToolboxEntity& toolbox)
{
    UnlockToolboxPopup* view = View.Get();
    if (view == nullptr) return;
    // The server's time is preferred here, with the device's clock as the fallback, whereas
    // BoostActive goes by the device's clock alone.
    const DateTime now = ServerModel ? ServerModel->GetTime() : SystemClock::UtcNow();
    std::shared_ptr<ToolboxSlotEntity> other;
    for (const auto& slot : ToolboxSlotRules::NormalSlots(AccountModel.Get()))
        if (ToolboxSlotRules::IsCounting(*slot, now))
        {
            // The first counting slot settles the offer, and the timer below follows that slot
            // only.
            other = slot;
            break;
        }
    if (other == nullptr)
    {
        view->SetToUnlockState();
        return;
    }
    // The whole unlock time is paid for: video reductions do not lower the price.
    auto booster = ToolboxSlotRules::UnlockingBooster(AccountModel.Get());
    // Zero stands for no running booster, or one without its boost row.
    const float factor =
        BoostActive(booster.get()) && booster->v_boost != nullptr ? booster->v_boost->value : 0.0f;
    // With an unlocking_time of 10800, a factor of 0.5 prices 5400 seconds, while a factor of 0
    // prices the full 10800 instead of making the box free.
    const float seconds = factor > 0.0f ? factor * static_cast<float>(toolbox.unlocking_time)
                                        : static_cast<float>(toolbox.unlocking_time);
    const auto price = ToolboxSlotRules::SkipCost(seconds, RowOf<ToolboxConfigEntity>(GameDataModel).get());
    if (!price)
    {
        NLog::LogWarning("The toolbox configuration has no skip interval: the popup offers the unlock only");
        view->SetToUnlockState();
        return;
    }
    _skipCost = *price;
    view->SetToOpenState(_skipCost);
    if (TimerManager)
        _timerId = TimerManager->AddTimer(other->UnlockedDateTime, nullptr, WhileAlive(this, [this] {
                                              // The timer has fired, so its id is cleared and
                                              // RemoveTimer has nothing left to remove. The view
                                              // is fetched again because it may be gone by now.
                                              _timerId = 0;
                                              if (auto* popup = View.Get()) popup->SetToUnlockState();
                                          }));
}

void UnlockToolboxMediator::OnRemove()
{
    RemoveTimer();
    // The slot's tutorial arrow comes back, drawn from the slot as it is now.
    if (TutorialPointsHere() && ToolboxSlotNotificationSignal)
        if (auto slot = CurrentSlot()) ToolboxSlotNotificationSignal->Dispatch(slot);
    PopupMediator::OnRemove();
}

// Looks the slot up again instead of using the one read at opening, and dispatches nothing if
// there is none.
void UnlockToolboxMediator::OnUnlock()
{
    // The popup closes once the server confirms.
    if (auto slot = CurrentSlot(); slot != nullptr && UnlockToolboxSignal)
        UnlockToolboxSignal->Dispatch(slot->id);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<UnlockToolboxMediator, UnlockToolboxPopup>();
}
