#pragma once

#include "platform/ui/Sprite.h"

#include <optional>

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
    // The pictures of a team's logo; none without assets.
    struct Pictures
    {
        std::optional<vexa::platform::Sprite> Layer1;
        std::optional<vexa::platform::Sprite> Layer2;
        std::optional<vexa::platform::Sprite> Override;
    };
    static Pictures Of(const TeamEntity& team, const IAssetManager* assets);

    static void Draw(TeamLogo& logo, const TeamEntity& team, const IAssetManager* assets);
};

}  // namespace vexa::game::home::team
