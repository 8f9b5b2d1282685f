#pragma once

namespace vexa::platform
{
class GameObject;
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::team
{

class TeamBoxView;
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

    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::team
