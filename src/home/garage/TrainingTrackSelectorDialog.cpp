/*
 * Fills the track stepper with translated track names and passes the start button's click on as
 * OnStart. The dialog does not start anything itself; the listener reads the choice back through
 * CurrentIndex.
 */
#include "home/garage/TrainingTrackSelectorDialog.h"

#include "framework/localisation/Translator.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vexa::game::home::garage
{

void TrainingTrackSelectorDialog::Awake()
{
    if (HasParts())
    {
        const TrainingTrackSelectorDialogParts& parts = Parts();
        Wire(parts.BtnStartTraining->OnClick, [this] { OnStart.Invoke(); });
        parts.TxtStartTraining->SetText(Translator::GetTranslation().label_go);
    }
    DialogView::Awake();
    SetTitle(Translator::GetTranslation().label_track_selection);
}

void TrainingTrackSelectorDialog::SetData(std::int32_t numOfTracks)
{
    std::vector<std::string> options;
    // Labels are numbered from 1 while options count from 0. With numOfTracks 12 the loop stops at
    // 8; with 0 it adds nothing and the stepper gets an empty list.
    for (std::int32_t track = 1; track <= std::min(numOfTracks, NamedTracks); ++track)
        options.push_back(Translator::GetTranslation(Translator::Format("label_track_{0}", track)));
    Parts().StpTrack->SetOptions(std::move(options));
}

}  // namespace vexa::game::home::garage
