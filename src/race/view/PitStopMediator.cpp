/*
 * Links the pit-stop toggle to the race: the player's toggle goes out as a signal, while flag,
 * pit-lane and hit-point messages come in and drive the view. The last performance step is kept
 * between messages, so that blinking can be decided both when the step changes and when the flag
 * is cleared.
 */
#include "race/view/PitStopMediator.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/view/HudRaceRules.h"

namespace vexa::game::race::view
{

bool PitStopMediator::IsPlayer(std::int32_t carId) const
{
    // Without a setup model no car counts as the player's, so the message is ignored.
    return RaceSetupModel && carId == RaceSetupModel->PlayerCarId();
}

void PitStopMediator::OnRegister()
{
    PitStopView* view = View.Get();
    if (view == nullptr) return;
    if (HudRaceRules::HidesPitStop(RowOf<TutorialEntity>(AccountModel).get(),
                                   RowOf<GeneralConfigEntity>(GameDataModel).get(),
                                   RowOf<RaceEntity>(RaceSetupModel).get()))
        view->Hide();
    Listen(view->OnPitStopToggled, [this](bool on) {
        if (TogglePitStopSignal) TogglePitStopSignal->Dispatch(on);
    });
}

void PitStopMediator::OnPitStopFlagChanged(const logic::PitStopFlagStatsVo& flag)
{
    PitStopView* view = View.Get();
    if (view == nullptr) return;
    view->SetPitStopToggle(flag.on);
    // Asking for a stop ends the blinking; withdrawing it while still Red starts it again, since
    // no step change would.
    if (flag.on)
        view->StopBlinking();
    else if (_currentPerformanceStep == logic::PerformanceSteps::Red)
        view->BlinkIcon();
}

void PitStopMediator::OnPitLaneChanged(const logic::PitLaneStatsVo& pitLane)
{
    if (!IsPlayer(pitLane.car_id)) return;
    if (auto* view = View.Get()) view->EnablePitStopToggle(!pitLane.on);
}

void PitStopMediator::OnHpChanged(const logic::HpStatsVo& hp)
{
    if (!IsPlayer(hp.car_id)) return;
    const auto step = static_cast<logic::PerformanceSteps>(hp.performance);
    if (auto* view = View.Get())
    {
        // Blinking starts only on the change to Red: Green, Red, Red starts it once, as a second
        // BlinkIcon would restart the cycle.
        if (step != logic::PerformanceSteps::Red)
            view->StopBlinking();
        else if (_currentPerformanceStep != logic::PerformanceSteps::Red)
            view->BlinkIcon();
    }
    // Stored after the comparison above, and also when there is no view.
    _currentPerformanceStep = step;
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    using view::PitStopMediator;
    declare.Mediates<PitStopMediator, view::PitStopView>();
    declare.Listens<&PitStopMediator::OnPitStopFlagChanged, logic::PitStopFlagChangedSignal>();
    declare.Listens<&PitStopMediator::OnPitLaneChanged, logic::PitLaneChangedSignal>();
    declare.Listens<&PitStopMediator::OnHpChanged, logic::HpChangedSignal>();
}
