#pragma once

namespace vexa::game
{
class IAssetManager;
class TeamEntity;
class TeamLogo;
}  // namespace vexa::game

namespace vexa::game::home::team
{

// Draws a team's logo as every team view does: the layers of its design, its two palette colours and the
// override picture of its override index.
struct TeamLogoSprites
{
    static void Draw(TeamLogo& logo, const TeamEntity& team, const IAssetManager* assets);
};

}  // namespace vexa::game::home::team
