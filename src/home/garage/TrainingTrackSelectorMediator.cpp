/*
 * Sets how many tracks the dialog offers from the game configuration, then turns a start click
 * into a training race signal and closes the dialog. Registration must fill the view before a
 * click can find a track to start.
 */
#include "home/garage/TrainingTrackSelectorMediator.h"

#include "data/rows/ServerConfigRows.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

void TrainingTrackSelectorMediator::OnRegister()
{
    DialogMediator::OnRegister();
    TrainingTrackSelectorDialog* view = View.Get();
    if (view == nullptr) return;
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    const bool hasTracks = config && !config->reward_level_to_max_racetrack.empty();
    view->SetData(hasTracks ? config->reward_level_to_max_racetrack.back() : 0);
    Listen(view->OnStart, WhileAlive(this, [this] { OnStart(); }));
}

void TrainingTrackSelectorMediator::OnStart()
{
    TrainingTrackSelectorDialog* view = View.Get();
    if (view == nullptr || view->TrackCount() == 0) return;
    // Turns the option index into a track number, held within the list: with 5 tracks, index 2
    // gives track 3 and index 7 would give 5. The empty list has returned above, since it would
    // give track 0 here.
    const int track = std::min(view->CurrentIndex(), view->TrackCount() - 1) + 1;
    // Locals first: closing ends this dialog.
    auto training = StartTrainingRaceSignal.Shared();
    if (training) training->Dispatch(track);
    Close();
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::garage;
    declare.Mediates<TrainingTrackSelectorMediator, TrainingTrackSelectorDialog>();
}
