/*
 * Fills a profile's widgets from plain values and clones hidden templates for the loadout tiles
 * and race rows. Awake prepares the parts once, SetData then writes one player's details, and
 * SetHistory adds the races below them. SetHistory relies on both earlier steps: it passes on the
 * user that SetData stored and extends the height that Awake measured. Missing pieces of the data
 * fall back to zeros, empty text or no sprite, so a partly filled info object can still be shown.
 */
#include "home/team/profile/UserProfileStats.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/TeamRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeValueObjects.h"
#include "home/team/commands/TeamTextRules.h"
#include "home/team/profile/ProfileRules.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <array>

namespace vexa::game::home::team
{

void UserProfileStats::Awake()
{
    // Without parts there is nothing to wire up, and only the base Awake runs.
    if (HasParts())
    {
        const UserProfileStatsParts& parts = Parts();
        _logoClick = parts.TeamLogoClick->OnClick.AddListener([this] { OnTeamLogoClick.Invoke(); });
        // Must be read before SetHistory stretches the content, since later heights are computed
        // from this one.
        _normalHeight = parts.Content->Height();
        // Names come from other players: shown as typed, never as markup.
        for (vexa::platform::Text* text :
             {parts.TxtUserName.Get(), parts.TxtUserTag.Get(), parts.TxtTeamName.Get()})
            text->SetRichText(false);
        // The templates stay hidden and serve only as sources for cloning, which is why each clone
        // is activated after it is made.
        parts.LoadoutTemplate->GetGameObject().SetActive(false);
        parts.HistoryTemplate->GetGameObject().SetActive(false);
    }
    ViewWithParts::Awake();
}

void UserProfileStats::SetData(const shell::UserInfoVo& info, std::int32_t xpNeeded,
                               const IAssetManager* assets, bool ownProfile)
{
    const UserProfileStatsParts& parts = Parts();
    const LanguageAsset& texts = Translator::GetTranslation();
    // An empty user stands in for a missing one, so the lines below can read its fields, and
    // SetHistory passes a non-null user to its rows.
    _user = info.User != nullptr ? info.User : std::make_shared<UserEntity>();
    parts.TxtUserName->SetText(_user->name);
    parts.TxtUserTag->SetText(_user->tag);
    parts.TxtRegion->SetText(TeamTextRules::NamedText("label_team_location_", _user->location));

    // Copied by value so that a missing progression reads as a default one in every label below.
    const ProgressionEntity progression =
        info.Progression != nullptr ? *info.Progression : ProgressionEntity{};
    // Only x changes; the scale is read first so that y and z keep the values they already have.
    vexa::platform::Transform& fill = parts.ImgLevelFill->GetGameObject().GetTransform();
    vexa::platform::Vector3 scale = fill.LocalScale();
    scale.x = ProfileRules::LevelFill(progression.xp_in_level, xpNeeded);
    fill.SetLocalScale(scale);
    parts.TxtExperiencePoints->SetText(
        Translator::Format(texts.label_xp, Translator::Format("{0:n0}", progression.xp_in_level)));
    parts.TxtUserLevel->SetText(std::to_string(progression.player_level));
    parts.TxtLeague->SetText(std::to_string(progression.reward_level));
    parts.TxtTrophies->SetText(
        Translator::Format("{0:n0}", info.Trophies != nullptr ? info.Trophies->trophies : 0));
    const VictoriesEntity victories = info.Victories != nullptr ? *info.Victories : VictoriesEntity{};
    parts.TxtVictories->SetText(Translator::Format("{0:n0}", victories.all_time));
    parts.TxtSweeps->SetText(
        Translator::Format("{0:n0}", info.Tokens != nullptr ? info.Tokens->all_time_sweeps : 0));
    parts.TxtRaces->SetText(Translator::Format("{0:n0}", progression.races));
    // This label needs rich text, unlike the three switched off in Awake: the best streak follows
    // in brackets inside a size tag. Both values are numbers, so no player's typing reaches the
    // markup.
    parts.TxtWinStreak->SetText(
        std::to_string(victories.streak) + " <size=30>(" +
        Translator::Format(texts.label_best_colon, Translator::Format("{0:n0}", victories.best_streak)) +
        ") </size>");
    parts.TxtFoundCards->SetText(Translator::Format("{0:n0}", progression.found_cards));
    parts.TxtTotalDonations->SetText(Translator::Format("{0:n0}", progression.donations));

    // Tiles of an earlier call go first, so a second SetData replaces the loadout instead of
    // stacking on it. A handle that no longer yields a tile is skipped.
    for (const auto& tile : _loadout)
        if (LoadoutCardItem* item = tile.Get()) vexa::platform::GameObject::Destroy(&item->GetGameObject());
    _loadout.clear();
    float rowY = 0.0f;
    for (std::size_t index = 0; index < info.LoadOuts.size(); ++index)
    {
        const auto& loadOut = info.LoadOuts[index];
        if (loadOut == nullptr) continue;
        vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
            parts.LoadoutTemplate->GetGameObject(), parts.ContLoadout.Get());
        made->SetActive(true);
        auto* tile = made->GetComponent<LoadoutCardItem>();
        const std::string iconName =
            loadOut->v_power_up != nullptr ? loadOut->v_power_up->IconName() : std::string();
        // A missing power-up or card passes an empty name or rarity, and missing assets pass no
        // sprite; the tile is made in each case.
        tile->SetData(
            loadOut->level, loadOut->card != nullptr ? loadOut->card->rarity : std::string(),
            assets != nullptr ? assets->GetPowerUpSpriteRace(iconName, AssetSize::L, true) : std::nullopt);
        auto* rect = made->GetComponent<vexa::platform::RectTransform>();
        // Four tiles fill a row. Index 0 is excluded so the first row stays at 0; index 4 moves
        // rowY down by a tile's height plus 14 and takes column 0, and index 5 then shares that
        // row in column 1.
        if (index > 0 && index % 4 == 0 && rect != nullptr) rowY -= rect->Height() + GapY;
        if (rect != nullptr)
            rect->SetAnchoredPosition({shell::HomeConstants::LoadoutColumnPositions[index % 4], rowY});
        _loadout.emplace_back(tile);
    }
    parts.TxtAverageCost->SetText(ProfileRules::AverageCost(info.LoadOuts));

    if (info.Team != nullptr)
    {
        const TeamEntity& team = *info.Team;
        parts.TxtTeamName->SetText(team.name);
        // Enabled again because an earlier call for a player without a team may have switched it
        // off.
        parts.TxtTeamRole->SetEnabled(true);
        parts.TxtTeamRole->SetText(TeamTextRules::NamedText(
            "label_team_role_", info.TeamMemberInfo != nullptr ? info.TeamMemberInfo->role : std::string()));
        parts.TeamLogo->SetData(
            assets != nullptr ? assets->GetTeamLogoL1(team.LogoIndex) : std::nullopt,
            assets != nullptr ? assets->GetTeamLogoL2(team.LogoIndex) : std::nullopt,
            team.BackgroundColorIndex, team.ForegroundColorIndex,
            assets != nullptr ? assets->GetTeamLogoOverride(team.LogoOverrideIndex) : std::nullopt);
    }
    else
    {
        parts.TxtTeamName->SetText(texts.label_no_team);
        parts.TxtTeamRole->SetEnabled(false);
    }

    if (!ownProfile) parts.CarStats->SetData(info.Vehicle.get());
}

void UserProfileStats::SetHistory(const IAssetManager* assets, const IEntityModel* accountModel,
                                  const std::vector<std::shared_ptr<RaceHistoryEntity>>& races,
                                  bool ownProfile)
{
    const UserProfileStatsParts& parts = Parts();
    float total = 0.0f;
    // The cap counts list entries, not rows shown: of 60 races only the first 50 are looked at,
    // and two null ones among them leave 48 rows.
    const std::size_t count = std::min(races.size(), MaxRaces);
    for (std::size_t index = 0; index < count; ++index)
    {
        if (races[index] == nullptr) continue;
        vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(
            parts.HistoryTemplate->GetGameObject(), parts.HistoryContainer.Get());
        made->SetActive(true);
        auto* row = made->GetComponent<ProfileHistoryItem>();
        row->SetData(assets, accountModel, *races[index], _user, ownProfile);
        const float height = row->RectTransform() != nullptr ? row->RectTransform()->Height() : 0.0f;
        vexa::platform::Transform& transform = made->GetTransform();
        // The offset counts rows already placed rather than the loop index, so a skipped null race
        // leaves no gap. With rows 100 high and a gap of 25, they lie at 0, -125 and -250.
        transform.SetLocalPosition({transform.LocalPosition().x,
                                    -(height + HistoryGapY) * static_cast<float>(_history.size()), 0.0f});
        total += height + HistoryGapY;
        _history.emplace_back(row);
    }
    // Starts from the height measured in Awake, not the current one. Three rows of 100 add 3 * 125
    // + 60 = 435 to it.
    parts.Content->SetSizeWithCurrentAnchors(vexa::platform::RectTransform::Axis::Vertical,
                                             _normalHeight + total + HistoryPadding);
}

}  // namespace vexa::game::home::team
