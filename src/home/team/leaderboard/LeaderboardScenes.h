#pragma once

namespace vexa::platform
{
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::team
{

// The trophies boards' dialog (scene 51), built in code: the players and teams tabs, the global and local
// switch, one list per tab with its row template, and the locked notice.
class LeaderboardScenes
{
public:
    // Scene 51.
    static void BuildLeaderboardDialog(vexa::platform::Scene& scene);

    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::team
