/*
 * Declares the caption texts of the profile body and the view that fills them. The struct lists
 * the text parts, and ViewWithParts hands them to Awake through Parts().
 */
#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Text.h"

namespace vexa::game::home::team
{

struct ProfileStatsLabelsParts
{
    ViewPart<vexa::platform::Text> TxtStatsLabel;
    ViewPart<vexa::platform::Text> TxtLoadoutLabel;
    ViewPart<vexa::platform::Text> TxtAverageLabel;
    ViewPart<vexa::platform::Text> TxtLeagueLabel;
    ViewPart<vexa::platform::Text> TxtTrophiesLabel;
    ViewPart<vexa::platform::Text> TxtVictoriesLabel;
    ViewPart<vexa::platform::Text> TxtSweepsLabel;
    ViewPart<vexa::platform::Text> TxtRacesLabel;
    ViewPart<vexa::platform::Text> TxtWinStreakLabel;
    ViewPart<vexa::platform::Text> TxtFoundCardsLabel;
    ViewPart<vexa::platform::Text> TxtDonationsLabel;
    ViewPart<vexa::platform::Text> TxtLabelHistory;
};

// The profile body's fixed captions, written once when the body is made.
class ProfileStatsLabels : public ViewWithParts<UiBehaviour, ProfileStatsLabelsParts>
{
public:
    using ViewWithParts::ViewWithParts;

protected:
    // Overrides the base step to set the captions first and then calls the base version, which an
    // override has to keep doing.
    void Awake() override;
};

}  // namespace vexa::game::home::team
