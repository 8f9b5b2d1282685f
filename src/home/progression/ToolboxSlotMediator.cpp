/*
 * Shows one toolbox slot in its widget and acts on taps. Registration, the slot signal, a booster
 * notification and the end of either timer lead to OnToolboxSlotChanged, which picks the look, the
 * timers and the arrow from the row. Two timers run independently: _activeTimerId counts an
 * unlocking box down, and _timerId waits for the booster to expire while a locked box shows a
 * shortened time. The decisions themselves come from ToolboxSlotRules, fed with the server time
 * or, for the booster, the device time.
 */
#include "home/progression/ToolboxSlotMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/progression/ToolboxSlotRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::progression
{

DateTime ToolboxSlotMediator::ServerTime() const
{
    // Without a server model the device's UTC clock stands in, so the state checks still get a
    // time.
    return ServerModel ? ServerModel->GetTime() : SystemClock::UtcNow();
}

std::shared_ptr<ToolboxSlotEntity> ToolboxSlotMediator::CurrentRow() const
{
    // The remembered row serves only for its id here; the content comes from the store, which may
    // hold a newer row.
    return _toolboxSlotEntity != nullptr ? RowOf<ToolboxSlotEntity>(AccountModel, _toolboxSlotEntity->id)
                                         : nullptr;
}

void ToolboxSlotMediator::OnRegister()
{
    ToolboxSlotWidget* view = View.Get();
    if (view == nullptr) return;
    _toolboxSlotEntity = ToolboxSlotRules::NormalSlotAt(AccountModel.Get(), view->SlotIndex());
    if (_toolboxSlotEntity != nullptr)
        OnToolboxSlotChanged(_toolboxSlotEntity);
    else
    {
        // Fewer slots than widgets: this one has nothing to show.
        view->Empty();
        view->HideHint();
    }
    Listen(view->OnClick, &ToolboxSlotMediator::OnClicked);
}

void ToolboxSlotMediator::OnRemove()
{
    RemoveTimer();
    StopCountdown();
    ScreenMediator::OnRemove();
}

void ToolboxSlotMediator::OnToolboxSlotChanged(std::shared_ptr<ToolboxSlotEntity> row)
{
    ToolboxSlotWidget* view = View.Get();
    if (view == nullptr || row == nullptr) return;
    if (_toolboxSlotEntity == nullptr)
    {
        // A slot the account did not hold at registration may have come.
        _toolboxSlotEntity = ToolboxSlotRules::NormalSlotAt(AccountModel.Get(), view->SlotIndex());
        if (_toolboxSlotEntity == nullptr) return;
    }
    // The arrow depends on all normal slots, not just this one: a box that starts counting down
    // elsewhere has to take this widget's arrow away.
    if (row->type != ToolboxSlotEntity::NormalSlotType || row->id != _toolboxSlotEntity->id)
    {
        // Another slot changed: only this widget's arrow may follow.
        if (auto current = CurrentRow()) CheckForHints(*current, false);
        return;
    }
    _toolboxSlotEntity = row;
    // Whatever the row says now, a countdown of what it said before has nothing more to show.
    StopCountdown();
    if (row->state == ToolboxSlotEntity::EmptyState)
    {
        view->Empty();
        CheckForHints(*row, false);
        return;
    }
    view->Fill(row, AssetManager ? AssetManager->GetToolboxSprite(row->toolbox_type) : std::nullopt);
    // The order of the branches matters: a row still in UnlockingState that IsUnlocked already
    // reports as due takes the second branch, so it shows as unlocked and starts no countdown.
    if (row->state == ToolboxSlotEntity::LockedState)
    {
        ShowLocked(*row);
        CheckTutorialHint(*row);
    }
    else if (row->IsUnlocked(ServerTime()))
    {
        view->Unlock();
        CheckTutorialHint(*row);
    }
    else if (row->state == ToolboxSlotEntity::UnlockingState)
    {
        view->Unlocking();
        StartCountdown(*row);
        CheckForHints(*row, false);
    }
    else
        CheckForHints(*row, false);
}

void ToolboxSlotMediator::ShowLocked(const ToolboxSlotEntity& row)
{
    auto booster = ToolboxSlotRules::UnlockingBooster(AccountModel.Get());
    // One reading of the device clock serves both the timer and the duration, so they cannot
    // disagree on whether the booster still runs.
    const DateTime deviceNow = SystemClock::UtcNow();
    // The shown duration holds only while the booster does; the timer brings the row back through
    // OnToolboxSlotChanged at its expiry, and the time is then worked out without the factor.
    if (booster != nullptr && ToolboxSlotRules::BoostActive(booster.get(), deviceNow)) StartTimer(*booster);
    auto toolbox = ToolboxSlotRules::ToolboxFor(GameDataModel.Get(), row);
    auto adSale = ToolboxSlotRules::AdSaleConfig(GameDataModel.Get());
    const auto duration =
        ToolboxSlotRules::LockedDuration(row, toolbox.get(), booster.get(), adSale.get(), deviceNow);
    if (!duration)
    {
        NLog::LogWarningFormat("No toolbox row of kind {0} at level {1}: the slot keeps its time",
                               row.toolbox_type, row.level);
        return;
    }
    if (ToolboxSlotWidget* view = View.Get()) view->Lock(*duration);
}

void ToolboxSlotMediator::StartCountdown(const ToolboxSlotEntity& row)
{
    if (!TimerManager) return;
    // The first callback only refreshes the remaining time; the second runs the whole row change
    // again, which is what moves the widget from unlocking to unlocked.
    _activeTimerId = TimerManager->AddTimer(row.UnlockedDateTime,
                                            WhileAlive(this,
                                                       [this](TimeSpan left) {
                                                           if (ToolboxSlotWidget* view = View.Get())
                                                               view->SetRemainingTime(left);
                                                       }),
                                            WhileAlive(this, [this] {
                                                // Cleared before the row is handled, because
                                                // OnToolboxSlotChanged calls StopCountdown, which
                                                // would otherwise remove a timer that has already
                                                // ended.
                                                _activeTimerId = 0;
                                                // The slot as it is now: a video or an opening may have
                                                // changed it meanwhile.
                                                if (auto current = CurrentRow())
                                                    OnToolboxSlotChanged(current);
                                            }));
}

void ToolboxSlotMediator::StopCountdown()
{
    // Zero stands for no timer, so stopping twice or without a countdown does nothing.
    if (_activeTimerId > 0 && TimerManager) TimerManager->Remove(_activeTimerId);
    _activeTimerId = 0;
}

// The tutorial goes before the regular rule: its arrow shows even while another box counts down,
// which would hide a regular one. With no tutorial row, or a step that points elsewhere, the
// regular rule decides.
void ToolboxSlotMediator::CheckTutorialHint(const ToolboxSlotEntity& toolboxSlot)
{
    auto tutorial = RowOf<TutorialEntity>(AccountModel);
    if (tutorial != nullptr &&
        ToolboxSlotRules::TutorialPointsAt(toolboxSlot, tutorial->progress, ServerTime()))
    {
        if (ToolboxSlotWidget* view = View.Get()) view->ShowHint();
        return;
    }
    CheckForHints(toolboxSlot, false);
}

void ToolboxSlotMediator::CheckForHints(const ToolboxSlotEntity& toolboxSlot, bool isTutorial)
{
    ToolboxSlotWidget* view = View.Get();
    if (isTutorial || view == nullptr) return;
    // The slots are read from the account on each check, since the answer changes with the other
    // slots' states.
    if (ToolboxSlotRules::ShowsHint(toolboxSlot, ToolboxSlotRules::NormalSlots(AccountModel.Get()),
                                    ServerTime()))
        view->ShowHint();
    else
        view->HideHint();
}

void ToolboxSlotMediator::OnClicked()
{
    ToolboxSlotWidget* view = View.Get();
    auto row = CurrentRow();
    if (view == nullptr || row == nullptr) return;
    // The popup gets the widget's index, not the row's id, and looks the slot up again from it.
    // The cast fixes the type inside std::any, which a reader has to name exactly.
    const auto openPopup = [this, view](std::int32_t sceneId) {
        if (PopupManager)
            PopupManager->Show(sceneId, ContextView.Get(), &view->GetGameObject(),
                               std::any(static_cast<std::int32_t>(view->SlotIndex())), nullptr);
    };
    switch (ToolboxSlotRules::ClickFor(*row, ServerTime()))
    {
        case ToolboxSlotRules::Click::UnlockPopup: openPopup(Scenes::UnlockToolboxPopup); break;
        case ToolboxSlotRules::Click::Open:
            // An ordinary opening of a finished box: no skip and no price. The same signal comes
            // back to OnOpenToolboxTriggered, which ignores it because skip is false.
            if (OpenToolboxSignal) OpenToolboxSignal->Dispatch(row->id, false, 0);
            break;
        case ToolboxSlotRules::Click::OpenNowPopup: openPopup(Scenes::OpenToolboxPopup); break;
    }
    // The view is fetched again because showing a popup or dispatching the opening runs other code
    // that may have removed it.
    if (ToolboxSlotWidget* still = View.Get()) still->HideHint();
}

void ToolboxSlotMediator::OnActiveBoosterNotificationSignal(std::shared_ptr<ActiveBoostEntity> activeBooster)
{
    if (activeBooster == nullptr || activeBooster->v_boost == nullptr ||
        activeBooster->v_boost->type != BoostEntity::BOOST_TYPE_TOOLBOX_UNLOCKING)
        return;
    // Handling the unchanged row again is enough: a locked slot recomputes its duration with the
    // new booster and restarts the expiry timer.
    if (auto current = CurrentRow()) OnToolboxSlotChanged(current);
}

void ToolboxSlotMediator::OnOpenToolboxTriggered(std::uint32_t slotId, bool skip, std::int32_t)
{
    // Opened for antimatter: the countdown has nothing more to count.
    if (skip && _toolboxSlotEntity != nullptr && slotId == _toolboxSlotEntity->id) StopCountdown();
}

void ToolboxSlotMediator::StartTimer(const ActiveBoostEntity& booster)
{
    // A locked row can be handled many times while one booster runs; removing the earlier timer
    // first keeps a single one per slot.
    RemoveTimer();
    if (!TimerManager) return;
    // Only the expiry matters here, so there is no callback for the remaining time.
    _timerId = TimerManager->AddTimer(booster.ExpiresDateTime, nullptr, WhileAlive(this, [this] {
                                          _timerId = 0;
                                          if (auto current = CurrentRow()) OnToolboxSlotChanged(current);
                                      }));
}

void ToolboxSlotMediator::RemoveTimer()
{
    if (_timerId > 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::progression;
    declare.Mediates<ToolboxSlotMediator, ToolboxSlotWidget>();
    declare.Listens<&ToolboxSlotMediator::OnToolboxSlotChanged, ToolboxSlotNotificationSignal>();
    declare
        .Listens<&ToolboxSlotMediator::OnActiveBoosterNotificationSignal, ActiveBoosterNotificationSignal>();
    declare.Listens<&ToolboxSlotMediator::OnOpenToolboxTriggered, home::shell::OpenToolboxSignal>();
}
