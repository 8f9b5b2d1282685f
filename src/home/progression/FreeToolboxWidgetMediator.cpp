/*
 * Drives the free toolbox widget from the account's free slot. Registration and slot notifications
 * both end in OnToolboxSlotChanged, which compares the slot with the server's time and either
 * unlocks the widget or locks it and starts a timer. The timer feeds the countdown and unlocks the
 * widget when it ends. A click checks the slot afresh before the box is opened.
 */
#include "home/progression/FreeToolboxWidgetMediator.h"

#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

DateTime FreeToolboxWidgetMediator::ServerTime() const
{
    // Falls back to the device's UTC clock when there is no server model.
    return ServerModel ? ServerModel->GetTime() : SystemClock::UtcNow();
}

std::shared_ptr<ToolboxSlotEntity> FreeToolboxWidgetMediator::FreeSlot() const
{
    // The first row of the free type is taken; null means the account has none.
    for (auto& slot : RowsOf<ToolboxSlotEntity>(AccountModel))
        if (slot->type == ToolboxSlotEntity::FreeSlotType) return slot;
    return nullptr;
}

void FreeToolboxWidgetMediator::OnRegister()
{
    FreeToolboxWidget* view = View.Get();
    if (view == nullptr) return;
    Listen(view->OnClick, &FreeToolboxWidgetMediator::OnClicked);
    auto slot = FreeSlot();
    if (slot == nullptr)
    {
        view->Idle();
        return;
    }
    view->Init(AssetManager ? AssetManager->GetToolboxSprite(slot->toolbox_type) : std::nullopt);
    OnToolboxSlotChanged(slot);
}

void FreeToolboxWidgetMediator::OnRemove()
{
    StopCountdown();
    ScreenMediator::OnRemove();
}

void FreeToolboxWidgetMediator::OnToolboxSlotChanged(std::shared_ptr<ToolboxSlotEntity> row)
{
    FreeToolboxWidget* view = View.Get();
    // Notifications come for other slots as well, and those must not touch this countdown.
    if (view == nullptr || row == nullptr || row->type != ToolboxSlotEntity::FreeSlotType) return;
    // One countdown at most, and none behind an openable box.
    StopCountdown();
    if (row->IsUnlocked(ServerTime()))
    {
        view->Unlock();
        return;
    }
    view->Lock();
    // Without a timer manager the widget stays locked until another notification arrives.
    if (!TimerManager) return;
    _timerId = TimerManager->AddTimer(row->UnlockedDateTime,
                                      WhileAlive(this,
                                                 [this](TimeSpan left) {
                                                     if (auto* widget = View.Get()) widget->SetData(left);
                                                 }),
                                      WhileAlive(this, [this] {
                                          // The timer has ended, so its id is forgotten and
                                          // StopCountdown will not try to remove it later.
                                          _timerId = 0;
                                          if (auto* widget = View.Get()) widget->Unlock();
                                      }));
}

void FreeToolboxWidgetMediator::OnClicked()
{
    auto slot = FreeSlot();
    if (slot == nullptr) return;
    // The slot and the clock decide, not the widget's flag, so a widget unlocked a moment before
    // the server's time allows it gets the "not ready" text instead of opening the box.
    if (slot->IsUnlocked(ServerTime()))
    {
        if (OpenToolboxSignal) OpenToolboxSignal->Dispatch(slot->id, false, 0);
        return;
    }
    if (ShowFloatingInfoSignal) ShowFloatingInfoSignal->Dispatch(Translator::GetTranslation(NotReadyText));
}

void FreeToolboxWidgetMediator::StopCountdown()
{
    // Harmless to call with no timer running. The id is reset even without a manager, so a second
    // call does nothing.
    if (_timerId > 0 && TimerManager) TimerManager->Remove(_timerId);
    _timerId = 0;
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::progression;
    declare.Mediates<FreeToolboxWidgetMediator, FreeToolboxWidget>();
    declare.Listens<&FreeToolboxWidgetMediator::OnToolboxSlotChanged, ToolboxSlotNotificationSignal>();
}
