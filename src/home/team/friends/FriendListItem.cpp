/*
 * Fills one row of the friends list and guards it against pictures that arrive late. SetData first
 * cuts the row off from its previous picture, then writes the texts and the logo, and last
 * subscribes to the new picture. The shared state is the ticket, whose lifetime decides whether a
 * callback may still touch the portrait.
 */
#include "home/team/friends/FriendListItem.h"

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/OwnerLife.h"

namespace vexa::game::home::team
{

void FriendListItem::Awake()
{
    if (HasParts())
    {
        // Names come from other players: shown as typed, never as markup.
        Parts().TxtUsername->SetRichText(false);
        Parts().TxtTeamName->SetRichText(false);
    }
    ViewWithParts::Awake();
}

void FriendListItem::OnDestroy()
{
    DropPicture();
    ViewWithParts::OnDestroy();
}

void FriendListItem::DropPicture()
{
    // Callbacks hold this ticket only weakly, so releasing it expires them even if their promise
    // still completes.
    _pictureTicket = nullptr;
    _picPromise = nullptr;
}

void FriendListItem::SetData(const ResultFriendListEntryEntity& entry,
                             std::shared_ptr<PicturePromise> picture, const IAssetManager* assets)
{
    const FriendListItemParts& parts = Parts();
    DropPicture();
    parts.ImgPortrait->SetSprite(std::nullopt);
    parts.TxtUsername->SetText(entry.user != nullptr ? entry.user->name : "");
    parts.TxtPoints->SetText(Translator::Format("{0:n0}", entry.trophies));
    // A team with id 0 counts as no team, just like a null one. The flag must be set before
    // UpdateLocalization, which reads it.
    _hasNoTeam = entry.team == nullptr || entry.team->id == 0;
    if (_hasNoTeam)
    {
        parts.TeamLogo->Reset();
        UpdateLocalization();
    }
    else
    {
        const TeamEntity& team = *entry.team;
        parts.TeamLogo->SetData(
            assets != nullptr ? assets->GetTeamLogoL1(team.LogoIndex) : std::nullopt,
            assets != nullptr ? assets->GetTeamLogoL2(team.LogoIndex) : std::nullopt,
            team.BackgroundColorIndex, team.ForegroundColorIndex,
            assets != nullptr ? assets->GetTeamLogoOverride(team.LogoOverrideIndex) : std::nullopt);
        parts.TxtTeamName->SetText(team.name);
    }
    if (picture == nullptr) return;
    _picPromise = std::move(picture);
    // The ticket exists before Then is called, so a callback that ran at once would already find
    // it alive.
    _pictureTicket = std::make_shared<int>(0);
    std::weak_ptr<int> ticket = _pictureTicket;
    _picPromise->Then(WhileAlive(this, [this, ticket](const vexa::platform::Sprite& sprite) {
        if (ticket.expired() || !HasParts()) return;
        Parts().ImgPortrait->SetSprite(sprite);
    }));
}

void FriendListItem::SetBackgroundColor(const vexa::platform::Color& color)
{
    Parts().ImgBg->SetColor(color);
}

void FriendListItem::UpdateLocalization()
{
    // A real team name is data, not translated text, so a language change leaves it alone.
    if (HasParts() && _hasNoTeam) Parts().TxtTeamName->SetText(Translator::GetTranslation().label_no_team);
}

void FriendListItem::OnPointerClick(vexa::platform::PointerEventData&) { OnClick.Invoke(this); }

}  // namespace vexa::game::home::team
