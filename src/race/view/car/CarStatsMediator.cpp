/*
 * Feeds one racer's stats panel from the race setup rows and from race signals. Registration hands
 * over the sound manager and the team logo; after that, messages are filtered by car id and passed
 * to the view. The last hit points and performance step are remembered between messages, so that a
 * loss and a fall into the red can be told from an unchanged state.
 */
#include "race/view/car/CarStatsMediator.h"

#include "data/rows/RaceRows.h"
#include "data/rows/TeamRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "race/logic/Participant.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::view
{
using logic::PerformanceSteps;

void CarStatsMediator::OnRegister()
{
    CarStatsView* view = View.Get();
    if (view == nullptr) return;
    // Handed over before signals arrive, since a blink started without a sound manager is silent.
    view->SetSoundManager(SoundManager.Shared());
    ShowTeam(*view);
}

// True also guarantees that the view exists, which is why the handlers use View without a check of
// their own after it.
bool CarStatsMediator::IsRelevant(std::int32_t carId) const
{
    const CarStatsView* view = View.Get();
    return view != nullptr && RaceSetupModel &&
           logic::ParticipantExtensions::IsRelevant(view->Participant(), carId,
                                                    RaceSetupModel->PlayerCarId());
}

void CarStatsMediator::ShowTeam(CarStatsView& view)
{
    // The first participant of this panel's side with a team; without one the logo keeps its template look.
    for (const auto& subscription : RowsOf<RaceSubscriptionEntity>(RaceSetupModel))
    {
        if (!IsRelevant(subscription->car)) continue;
        const std::shared_ptr<TeamEntity>& team = subscription->team;
        // A team with id 0 counts as no team, and the search goes on.
        if (team == nullptr || team->id == 0) continue;
        if (AssetManager)
            view.SetTeam(*team, AssetManager->GetTeamLogoL1(team->LogoIndex),
                         AssetManager->GetTeamLogoL2(team->LogoIndex),
                         AssetManager->GetTeamLogoOverride(team->LogoOverrideIndex));
        // Ends the search at the first match, even when no asset manager was there to supply the
        // logo.
        return;
    }
}

void CarStatsMediator::OnUserInfo(const logic::UserInfoStatsVo& userInfo)
{
    if (!IsRelevant(userInfo.car_id)) return;
    View->SetUserName(userInfo.name);
    View->SetTrophies(userInfo.trophies);
}

void CarStatsMediator::OnHpChanged(const logic::HpStatsVo& hp)
{
    if (!IsRelevant(hp.car_id)) return;
    CarStatsView& view = *View;
    // The first message shows no damage.
    if (_currentHp == -1) _currentHp = hp.hp;
    // Must run before the new value is stored. A first message of 80 passes 80 and 80, so nothing
    // flashes; a following 65 passes 80 and 65, which counts as a loss.
    view.UpdateHp(_currentHp, hp.hp, hp.max_hp);
    const auto performance = static_cast<PerformanceSteps>(hp.performance);
    // Blinking starts only on the step into Red. Further Red messages change nothing, as the view
    // repeats the blink itself and a second start would run alongside the first.
    if (performance != PerformanceSteps::Red)
        view.StopBlinking();
    else if (_currentPerformanceStep != PerformanceSteps::Red)
        view.Blink(RaceSetupModel && hp.car_id == RaceSetupModel->PlayerCarId());
    _currentHp = hp.hp;
    _currentPerformanceStep = performance;
}

void CarStatsMediator::OnEndRace(const logic::RaceEndStateVo&)
{
    // The remembered step is kept, so a late message that is still Red does not start the blink
    // again.
    if (auto* view = View.Get()) view->StopBlinking();
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View.Car")
{
    using namespace vexa::game::race;
    using view::CarStatsMediator;
    declare.Mediates<CarStatsMediator, view::CarStatsView>()
        .Listens<&CarStatsMediator::OnUserInfo, logic::UserInfoSignal>()
        .Listens<&CarStatsMediator::OnHpChanged, logic::HpChangedSignal>()
        .Listens<&CarStatsMediator::OnEndRace, logic::EndRaceSignal>();
}
