/*
 * Writes one player's values into the widgets of a row and passes a tap on with the row's own
 * pointer. The row stores no data of its own, so it shows whatever the last calls left. Texts,
 * logo and background are set by separate calls that leave each other's widgets alone, so a caller
 * reusing a row must make each call whose value changes.
 */
#include "home/team/leaderboard/LeaderboardItem.h"

#include "framework/localisation/Translator.h"

#include <utility>

namespace vexa::game::home::team
{

void LeaderboardItem::Awake()
{
    if (HasParts())
    {
        // Names come from other players: shown as typed, never as markup.
        Parts().TxtUsername->SetRichText(false);
        Parts().TxtTeamName->SetRichText(false);
    }
    ViewWithParts::Awake();
}

void LeaderboardItem::SetData(std::int32_t rank, const std::string& userName, const std::string& teamName,
                              std::int32_t trophies)
{
    const LeaderboardItemParts& parts = Parts();
    parts.TxtRank->SetText(std::to_string(rank));
    // Switched off again just before the text is set, so a name is plain text even when SetData
    // runs before Awake.
    parts.TxtUsername->SetRichText(false);
    parts.TxtUsername->SetText(userName);
    parts.TxtTeamName->SetRichText(false);
    parts.TxtTeamName->SetText(teamName);
    parts.TxtPoints->SetText(Translator::Format("{0:n0}", trophies));
}

void LeaderboardItem::SetLogo(std::optional<vexa::platform::Sprite> layer1,
                              std::optional<vexa::platform::Sprite> layer2, int backgroundColorIndex,
                              int foregroundColorIndex, std::optional<vexa::platform::Sprite> overrideIcon)
{
    Parts().TeamLogo->SetData(std::move(layer1), std::move(layer2), backgroundColorIndex,
                              foregroundColorIndex, std::move(overrideIcon));
}

void LeaderboardItem::ResetLogo() { Parts().TeamLogo->Reset(); }

void LeaderboardItem::SetBackgroundColor(const vexa::platform::Color& color)
{
    Parts().ImgBg->SetColor(color);
}

void LeaderboardItem::OnPointerClick(vexa::platform::PointerEventData&) { OnClick.Invoke(this); }

}  // namespace vexa::game::home::team
