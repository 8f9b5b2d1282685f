/*
 * Declares the dialog that lets the player pick one of two race modes and confirm. The bound parts
 * hold the widgets, and the class exposes them as an event to listen to, two states to read and
 * plain pointers to the controls. It keeps no copy of the choice, so a caller learns the mode by
 * asking the switches when the confirm event fires.
 */
#pragma once

#include "app/modals/DialogView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace vexa::game::home::team
{

struct ChoseFriendlyRaceTypeParts
{
    ViewPart<vexa::platform::Text> TxtLabelRace;
    ViewPart<vexa::platform::Text> TxtLabelDestruction;
    ViewPart<vexa::platform::Text> TxtDescrRace;
    ViewPart<vexa::platform::Text> TxtDescrDestruction;
    ViewPart<vexa::platform::Text> ConfirmText;
    ViewPart<vexa::platform::Toggle> ToggleRace;
    ViewPart<vexa::platform::Toggle> ToggleDestruction;
    ViewPart<vexa::platform::ToggleGroup> ModeGroup;
    ViewPart<vexa::platform::Button> Confirm;
};

// The race mode of a friendly race (dialog 55): a race or a destruction, one of the two, the race
// chosen at first; each described from the server's race configuration.
class ChoseFriendlyRaceTypeDialog : public ViewWithParts<modals::DialogView, ChoseFriendlyRaceTypeParts>
{
public:
    using ViewWithParts::ViewWithParts;

    vexa::platform::UiEvent<>& OnConfirmed() { return Parts().Confirm->OnClick; }
    // Both states are read live from the switches; the shared group set up in Awake keeps them
    // from being on together.
    bool FriendlyToggleState() const { return Parts().ToggleRace->IsOn(); }
    bool DestroToggleState() const { return Parts().ToggleDestruction->IsOn(); }

    // Touches only texts, so a call leaves the chosen mode as it is.
    void SetData(int lapsPerRace, int hpFactor, int leadingCarRepair, int maxLaps);

    vexa::platform::Toggle* RaceToggle() const { return Parts().ToggleRace.Get(); }
    vexa::platform::Toggle* DestructionToggle() const { return Parts().ToggleDestruction.Get(); }
    vexa::platform::Button* ConfirmButton() const { return Parts().Confirm.Get(); }

protected:
    void Awake() override;
};

}  // namespace vexa::game::home::team
