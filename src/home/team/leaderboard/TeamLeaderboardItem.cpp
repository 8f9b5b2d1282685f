/*
 * Writes one team's values into the widgets of a row and passes a tap on with the row's own
 * pointer. A single SetData call fills texts and logo together, while the background has its own
 * setter. The row keeps no reference to the team, so later changes to it show only after another
 * SetData.
 */
#include "home/team/leaderboard/TeamLeaderboardItem.h"

#include "data/rows/TeamRows.h"
#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"

#include <string>
#include <utility>

namespace vexa::game::home::team
{

void TeamLeaderboardItem::Awake()
{
    // Team names come from other players: shown as typed, never as markup.
    if (HasParts()) Parts().TxtTeamName->SetRichText(false);
    ViewWithParts::Awake();
}

void TeamLeaderboardItem::SetData(std::int32_t rank, std::optional<vexa::platform::Sprite> layer1,
                                  std::optional<vexa::platform::Sprite> layer2, const TeamEntity& team,
                                  int maxMembers, std::optional<vexa::platform::Sprite> overrideIcon)
{
    const TeamLeaderboardItemParts& parts = Parts();
    parts.TxtRank->SetText(std::to_string(rank));
    // The colour indices come from the team row, whereas the sprites were already looked up by the
    // caller and are moved on from here.
    parts.TeamLogo->SetData(std::move(layer1), std::move(layer2), team.BackgroundColorIndex,
                            team.ForegroundColorIndex, std::move(overrideIcon));
    parts.TxtTeamName->SetRichText(false);
    parts.TxtTeamName->SetText(team.name);
    // The maximum is shown as given, without comparing it with the member count.
    parts.TxtMembers->SetText(
        Translator::Format(FormatUtils::CurrentMaxFormat, team.member_count, maxMembers));
    parts.TxtPoints->SetText(Translator::Format("{0:n0}", team.trophies));
}

void TeamLeaderboardItem::SetBackgroundColor(const vexa::platform::Color& color)
{
    Parts().ImgBg->SetColor(color);
}

void TeamLeaderboardItem::OnPointerClick(vexa::platform::PointerEventData&) { OnClick.Invoke(this); }

}  // namespace vexa::game::home::team
