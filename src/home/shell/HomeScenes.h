#pragma once

namespace vexa::platform
{
class GameObject;
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::shell
{

// The scene content of the Home view and of the five Home screens, built in code. The home view (scene 10,
// and scene 11 for the rematch window) holds the pager "SlideShow" with one page per screen and, above it,
// the navigation bar of the five tabs and its hint arrow and the header; the rematch view adds the rematch
// controls. Each screen scene has one root named after it.
class HomeScenes
{
public:
    static void BuildHomeView(vexa::platform::Scene& scene);
    // Scenes 5, 6, 8 and 9: the screens whose content lives elsewhere.
    static void BuildEmptyScreen(vexa::platform::Scene& scene);
    // Scene 7.
    static void BuildMainScreen(vexa::platform::Scene& scene);
    // Scene 59.
    static void BuildMatchmakingOverlay(vexa::platform::Scene& scene);
    // The placeholder of the Home scene, under the Home context's object.
    static void BuildHomePlaceholder(vexa::platform::GameObject& homeContextView);
    // Registers scenes 5 to 11 and 59 under their ids and names.
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::shell
