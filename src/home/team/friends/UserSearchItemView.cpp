/*
 * Fills one search result row from its Item and reports taps on it. SetData remembers whether the
 * hit has a team, and UpdateLocalization relies on that flag, so a change of language rewrites the
 * no-team text but leaves a real team name alone.
 */
#include "home/team/friends/UserSearchItemView.h"

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/localisation/Translator.h"

namespace vexa::game::home::team
{

void UserSearchItemView::Awake()
{
    if (HasParts())
    {
        // Names come from other players: shown as typed, never as markup.
        Parts().TxtUsername->SetRichText(false);
        Parts().TxtTeamName->SetRichText(false);
    }
    ViewWithParts::Awake();
}

void UserSearchItemView::SetData(std::optional<vexa::platform::Sprite> layer1,
                                 std::optional<vexa::platform::Sprite> layer2,
                                 std::optional<vexa::platform::Sprite> overrideIcon)
{
    if (Item == nullptr) return;
    const UserSearchItemParts& parts = Parts();
    parts.TxtUsername->SetText(Item->user != nullptr ? Item->user->name : "");
    parts.TxtPoints->SetText(
        Translator::Format("{0:n0}", Item->trophies != nullptr ? Item->trophies->trophies : 0));
    // A team with id 0 counts as no team, just like a null one; UserSearchItemViewMediator makes
    // the same test before it fetches logo layers.
    _hasNoTeam = Item->team == nullptr || Item->team->id == 0;
    if (_hasNoTeam)
    {
        parts.TeamLogo->Reset();
        // The flag has to be set before this call, because the text is only written while it is
        // true.
        UpdateLocalization();
        return;
    }
    const TeamEntity& team = *Item->team;
    parts.TeamLogo->SetData(std::move(layer1), std::move(layer2), team.BackgroundColorIndex,
                            team.ForegroundColorIndex, std::move(overrideIcon));
    parts.TxtTeamName->SetText(team.name);
}

void UserSearchItemView::UpdateLocalization()
{
    if (HasParts() && _hasNoTeam) Parts().TxtTeamName->SetText(Translator::GetTranslation().label_no_team);
}

void UserSearchItemView::OnPointerClick(vexa::platform::PointerEventData&) { OnClick.Invoke(this); }

}  // namespace vexa::game::home::team
