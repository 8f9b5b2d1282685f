#pragma once

#include "platform/math/Vector2.h"

namespace vexa::platform
{
class GameObject;
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::team
{

class TeamBoxView;
class TeamBoxWidget;
class TeamInfoView;

// The scenes that show a team as a whole, built in code: its profile (scene 45) with the information and
// team box tabs, the team box's rules (scene 50) and the members' weekly performance (scene 54).
class TeamProfileScenes
{
public:
    // Scene 45.
    static void BuildTeamProfileDialog(vexa::platform::Scene& scene);
    // Scene 50.
    static void BuildTeamToolboxInfoDialog(vexa::platform::Scene& scene);
    // Scene 54.
    static void BuildTeamDetailedMemberListDialog(vexa::platform::Scene& scene);

    // A team's information panel under `parent`.
    static TeamInfoView& BuildTeamInfo(vexa::platform::GameObject& parent);
    // A team's box panel under `parent`.
    static TeamBoxView& BuildTeamBox(vexa::platform::GameObject& parent);
    // The own team's box in small, under `parent` at `position`.
    static TeamBoxWidget& BuildTeamBoxWidget(vexa::platform::GameObject& parent,
                                             vexa::platform::Vector2 position);

    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::team
