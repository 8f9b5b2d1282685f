#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "framework/widgets/Stepper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>

namespace vexa::game::home::garage
{

// What the builder of scene 48 hands over.
struct TrainingTrackSelectorDialogParts
{
    ViewPart<Stepper> StpTrack;
    ViewPart<vexa::platform::Button> BtnStartTraining;
    ViewPart<vexa::platform::Text> TxtStartTraining;
};

// The choice of the track of a training race (scene 48): the player steps through the tracks and starts.
class TrainingTrackSelectorDialog : public ViewWithParts<modals::DialogView, TrainingTrackSelectorDialogParts>
{
public:
    // The tracks that have names: "label_track_1" to "label_track_8".
    static constexpr std::int32_t NamedTracks = 8;

    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<> OnStart;

    // Offers tracks 1 to `numOfTracks`, at most the named ones; none for 0 or less.
    void SetData(std::int32_t numOfTracks);
    // 0-based: track n is option n - 1.
    int CurrentIndex() const { return Parts().StpTrack->CurrentIndex(); }
    int TrackCount() const { return static_cast<int>(Parts().StpTrack->Options().size()); }
    Stepper& TrackStepper() const { return *Parts().StpTrack; }
    vexa::platform::Button* StartButton() const { return Parts().BtnStartTraining.Get(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::garage
