/*
 * Fills one row of the team search list from a team and its sprites, and passes a tap on to the
 * row's listeners.
 */
#include "home/team/search/TeamSearchResultItem.h"

#include "data/rows/TeamRows.h"
#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"

#include <string>

namespace vexa::game::home::team
{

void TeamSearchResultItem::SetData(std::optional<vexa::platform::Sprite> layer1,
                                   std::optional<vexa::platform::Sprite> layer2, const TeamEntity& team,
                                   int maxMembers, std::optional<vexa::platform::Sprite> overrideIcon)
{
    const TeamSearchResultParts& parts = Parts();
    parts.TeamLogo->SetData(std::move(layer1), std::move(layer2), team.BackgroundColorIndex,
                            team.ForegroundColorIndex, std::move(overrideIcon));
    // Rich text is off so that tags inside a team name show up as typed characters.
    parts.TxtTeamName->SetRichText(false);
    parts.TxtTeamName->SetText(team.name);
    parts.TxtMembers->SetText(
        Translator::Format(FormatUtils::CurrentMaxFormat, team.member_count, maxMembers));
    parts.TxtTrophies->SetText(std::to_string(team.trophies));
}

// Sends the row itself, so a listener can tell which of several rows was tapped.
void TeamSearchResultItem::OnPointerClick(vexa::platform::PointerEventData&) { OnClick.Invoke(this); }

}  // namespace vexa::game::home::team
