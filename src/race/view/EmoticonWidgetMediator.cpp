/*
 * Hides the emoticon widget on registration and connects it to the race only when emoticons are
 * allowed, so otherwise it stays hidden with no listeners attached. The countdown and the start
 * both reveal it, and its sending and muting events are passed on as signals.
 */
#include "race/view/EmoticonWidgetMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/view/HudRaceRules.h"

namespace vexa::game::race::view
{

void EmoticonWidgetMediator::OnRegister()
{
    EmoticonWidget* view = View.Get();
    if (view == nullptr) return;
    view->Hide();
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    // Leaving here skips all the listeners below, so neither the countdown nor the start can bring
    // the widget back.
    if (progression == nullptr || progression->reward_level < 1 ||
        HudRaceRules::IsTraining(RowOf<RaceEntity>(RaceSetupModel).get()))
        return;
    const auto show = [this] {
        // The view is fetched again on each call, because the signal fires long after
        // registration.
        if (auto* widget = View.Get()) widget->Show();
    };
    if (RaceCountdownSignal)
        Listen(*RaceCountdownSignal, [show](const logic::RaceCountdownStateVo&) { show(); });
    // The start reveals the widget even when no countdown state came before it.
    if (RaceStartSignal) Listen(*RaceStartSignal, show);
    Listen(view->OnSend, [this](std::int32_t index) {
        if (SendEmoticonSignal) SendEmoticonSignal->Dispatch(index);
    });
    Listen(view->OnToggleMute, [this](bool mute) {
        if (MuteOpponentSignal) MuteOpponentSignal->Dispatch(mute);
    });
}

void EmoticonWidgetMediator::OnShowRaceResult()
{
    if (auto* view = View.Get()) view->MoveToRaceResultPosition();
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    using view::EmoticonWidgetMediator;
    declare.Mediates<EmoticonWidgetMediator, view::EmoticonWidget>();
    declare.Listens<&EmoticonWidgetMediator::OnShowRaceResult, logic::ShowRaceResultSignal>();
}
