/*
 * Looks up the two layers and the override picture of a team's logo by the indexes in its row and
 * hands them to the logo widget along with the colour indexes.
 */
#include "home/team/logo/TeamLogoSprites.h"

#include "data/rows/TeamRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/widgets/TeamLogo.h"

#include <utility>

namespace vexa::game::home::team
{

TeamLogoSprites::Pictures TeamLogoSprites::Of(const TeamEntity& team, const IAssetManager* assets)
{
    if (assets == nullptr) return {};
    return {.Layer1 = assets->GetTeamLogoL1(team.LogoIndex),
            .Layer2 = assets->GetTeamLogoL2(team.LogoIndex),
            .Override = assets->GetTeamLogoOverride(team.LogoOverrideIndex)};
}

void TeamLogoSprites::Draw(TeamLogo& logo, const TeamEntity& team, const IAssetManager* assets)
{
    Pictures pictures = Of(team, assets);
    // Without assets the three pictures are empty, yet the colour indexes are still passed on.
    logo.SetData(std::move(pictures.Layer1), std::move(pictures.Layer2), team.BackgroundColorIndex,
                 team.ForegroundColorIndex, std::move(pictures.Override));
}

}  // namespace vexa::game::home::team
