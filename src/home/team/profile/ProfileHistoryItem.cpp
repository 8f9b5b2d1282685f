/*
 * Fills one row of a race history with both names, both teams and their logos, and the power-up
 * icons of each side. Awake prepares the row by wiring the tap areas and switching the icon
 * template off; SetData then writes one race into it. The two meet in WinnerId and LoserId:
 * SetData stores the ids and the click handlers read them at tap time. RaceHistoryRules decides
 * which ids stay tappable and which cards become icons.
 */
#include "home/team/profile/ProfileHistoryItem.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/TeamRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/StoreRows.h"
#include "home/garage/CardAssets.h"
#include "home/team/profile/RaceHistoryRules.h"

namespace vexa::game::home::team
{
namespace
{
// Without an asset manager the three images are passed as nullopt, while the colour indices still
// come from the team.
void SetLogo(TeamLogo& logo, const TeamEntity& team, const IAssetManager* assets)
{
    logo.SetData(assets != nullptr ? assets->GetTeamLogoL1(team.LogoIndex) : std::nullopt,
                 assets != nullptr ? assets->GetTeamLogoL2(team.LogoIndex) : std::nullopt,
                 team.BackgroundColorIndex, team.ForegroundColorIndex,
                 assets != nullptr ? assets->GetTeamLogoOverride(team.LogoOverrideIndex) : std::nullopt);
}
}  // namespace

void ProfileHistoryItem::Awake()
{
    if (HasParts())
    {
        const ProfileHistoryItemParts& parts = Parts();
        // Names come from other players: shown as typed, never as markup.
        for (vexa::platform::Text* text : {parts.WinnerName.Get(), parts.LoserName.Get(),
                                           parts.WinnerTeamName.Get(), parts.LoserTeamName.Get()})
            text->SetRichText(false);
        parts.IconTemplate->GetGameObject().SetActive(false);
        // The id is read when the tap happens, not when the handler is added, so wiring can come
        // before SetData. Until SetData has stored an id it is 0 and a tap raises nothing.
        _clicks.Add(parts.WinnerClick->OnClick.AddListener([this] {
            if (WinnerId != 0) OnClickWinner.Invoke(WinnerId);
        }));
        _clicks.Add(parts.LoserClick->OnClick.AddListener([this] {
            if (LoserId != 0) OnClickLoser.Invoke(LoserId);
        }));
    }
    ViewWithParts::Awake();
}

void ProfileHistoryItem::SetData(const IAssetManager* assets, const IEntityModel* accountModel,
                                 const RaceHistoryEntity& race, std::shared_ptr<UserEntity> player,
                                 bool ownProfile)
{
    const ProfileHistoryItemParts& parts = Parts();
    Player = std::move(player);
    // One branch is an object and the other a temporary, so the result is a temporary copy that
    // the reference keeps alive to the end of the method. A missing user therefore reads as a
    // default UserEntity and needs no null checks below.
    const UserEntity& winner = race.winner != nullptr ? *race.winner : UserEntity{};
    const UserEntity& loser = race.loser != nullptr ? *race.loser : UserEntity{};
    parts.WinnerName->SetText(winner.name);
    parts.LoserName->SetText(loser.name);
    parts.WinnerTeamName->SetText(race.winner_team != nullptr ? race.winner_team->name : "");
    parts.LoserTeamName->SetText(race.loser_team != nullptr ? race.loser_team->name : "");
    const auto own = accountModel != nullptr ? accountModel->GetElement<UserEntity>() : nullptr;
    const RaceHistoryRules::TappableIds ids =
        RaceHistoryRules::Tappable(winner.id, loser.id, own != nullptr ? own->id : 0, ownProfile);
    WinnerId = ids.Winner;
    LoserId = ids.Loser;
    // A missing team, or one with id 0, leaves the logo as it was; nothing here clears it.
    if (race.winner_team != nullptr && race.winner_team->id != 0)
        SetLogo(*parts.WinnerLogo, *race.winner_team, assets);
    if (race.loser_team != nullptr && race.loser_team->id != 0)
        SetLogo(*parts.LoserLogo, *race.loser_team, assets);
    AddIcons(*parts.WinnerPowerUps, assets, accountModel, race.winner_power_up_ids);
    AddIcons(*parts.LoserPowerUps, assets, accountModel, race.loser_power_up_ids);
}

// Icons are appended to the container and none are removed, so it should hold no icons from an
// earlier fill.
void ProfileHistoryItem::AddIcons(vexa::platform::GameObject& container, const IAssetManager* assets,
                                  const IEntityModel* accountModel, const std::string& powerUpIds)
{
    if (accountModel == nullptr) return;
    // The card pointers in the loop below point into this collection, so it has to stay in scope
    // until the last icon is made.
    const auto collection = RowsOf<CollectionCardEntity>(accountModel);
    for (const CollectionCardEntity* card : RaceHistoryRules::PowerUpCards(collection, powerUpIds))
    {
        vexa::platform::GameObject* icon =
            vexa::platform::GameObject::Instantiate(Parts().IconTemplate->GetGameObject(), &container);
        // The template was switched off in Awake, so its copy has to be switched on to be seen.
        icon->SetActive(true);
        icon->GetComponent<vexa::platform::Image>()->SetSprite(
            garage::CardAssets::Sprite(assets, card, AssetSize::L, true));
    }
}

}  // namespace vexa::game::home::team
