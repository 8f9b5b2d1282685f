/*
 * Fills the open-now popup and keeps its price current. OnRegister reads the slot, hands the box
 * contents to the view, prices the offer at once and starts a timer whose ticks go through
 * UpdateOpenCost until the unlock time closes the popup. Without a slot the offer is hidden and no
 * timer starts.
 */
#include "home/progression/OpenToolboxMediator.h"

#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void OpenToolboxMediator::OnRegister()
{
    PopupMediator::OnRegister();
    OpenToolboxPopup* view = View.Get();
    if (view == nullptr) return;
    const std::optional<int> index = ReadSlot();
    _toolboxConfig = RowOf<ToolboxConfigEntity>(GameDataModel);
    if (_toolboxSlot != nullptr)
    {
        if (auto toolbox = ToolboxSlotRules::ToolboxFor(GameDataModel.Get(), *_toolboxSlot))
            view->SetData(
                *index, *toolbox,
                AssetManager ? AssetManager->GetToolboxSpriteHd(_toolboxSlot->toolbox_type) : std::nullopt,
                *_toolboxSlot, GameDataModel.Get());
        else
            NLog::LogWarningFormat("No toolbox row of kind {0} at level {1}: the popup shows no contents",
                                   _toolboxSlot->toolbox_type, _toolboxSlot->level);
        // The first price is set here rather than by a timer tick. With the unlock at 12:00:30 and
        // a clock of 12:00:00, 30 seconds go into the cost. The system clock steps in only without
        // a server model.
        const DateTime now = ServerModel ? ServerModel->GetTime() : SystemClock::UtcNow();
        UpdateOpenCost(_toolboxSlot->UnlockedDateTime - now);
        if (TimerManager)
            _timerId =
                TimerManager->AddTimer(_toolboxSlot->UnlockedDateTime,
                                       WhileAlive(this, [this](TimeSpan left) { UpdateOpenCost(left); }),
                                       // Due now: the slot opens for free.
                                       WhileAlive(this, [this] {
                                           // Zero marks that the timer has run out, set before the
                                           // popup starts to close.
                                           _timerId = 0;
                                           Close();
                                       }));
    }
    else
        view->ShowOpenOffer(false);
    ListenToOffers(*view);
}

void OpenToolboxMediator::OnRemove()
{
    RemoveTimer();
    PopupMediator::OnRemove();
}

void OpenToolboxMediator::UpdateOpenCost(TimeSpan remainingTime)
{
    OpenToolboxPopup* view = View.Get();
    if (view == nullptr) return;
    // No cost means nothing to sell: the offer is hidden and the last price stays as it was.
    const auto cost =
        ToolboxSlotRules::SkipCost(static_cast<float>(remainingTime.TotalSeconds()), _toolboxConfig.get());
    view->ShowOpenOffer(cost.has_value());
    if (!cost) return;
    _skipCost = *cost;
    view->SetCost(_skipCost);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<OpenToolboxMediator, OpenToolboxPopup>();
}
