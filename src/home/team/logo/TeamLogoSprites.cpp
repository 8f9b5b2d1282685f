#include "home/team/logo/TeamLogoSprites.h"

#include "data/rows/TeamRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/widgets/TeamLogo.h"

namespace vexa::game::home::team
{

void TeamLogoSprites::Draw(TeamLogo& logo, const TeamEntity& team, const IAssetManager* assets)
{
    std::optional<vexa::platform::Sprite> layer1;
    std::optional<vexa::platform::Sprite> layer2;
    std::optional<vexa::platform::Sprite> overrideIcon;
    if (assets != nullptr)
    {
        layer1 = assets->GetTeamLogoL1(team.LogoIndex);
        layer2 = assets->GetTeamLogoL2(team.LogoIndex);
        overrideIcon = assets->GetTeamLogoOverride(team.LogoOverrideIndex);
    }
    logo.SetData(std::move(layer1), std::move(layer2), team.BackgroundColorIndex, team.ForegroundColorIndex,
                 std::move(overrideIcon));
}

}  // namespace vexa::game::home::team
