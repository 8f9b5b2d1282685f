#pragma once

namespace vexa::platform
{
class GameObject;
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::team
{

// The team area's scenes, built in code: the team screen (scene 9) with its three tabs over the team page
// and stream, the search, creation and friends pages, its locked panel, and the team dialogs and popups. Each
// scene has one root named after it.
class TeamScenes
{
public:
    // Scene 9.
    static void BuildTeamScreen(vexa::platform::Scene& scene);
    // Scene 24.
    static void BuildCollectionCardRequestDialog(vexa::platform::Scene& scene);
    // Scene 31.
    static void BuildEditTeamProfileDialog(vexa::platform::Scene& scene);
    // Scene 34.
    static void BuildOwnUserProfileDialog(vexa::platform::Scene& scene);
    // Scene 38.
    static void BuildSearchUserDialog(vexa::platform::Scene& scene);
    // Scene 44.
    static void BuildTeamLogoChooserDialog(vexa::platform::Scene& scene);
    // Scene 49.
    static void BuildUserProfileDialog(vexa::platform::Scene& scene);
    // Scene 55.
    static void BuildChoseFriendlyRaceTypeDialog(vexa::platform::Scene& scene);
    // Scene 71.
    static void BuildColorChooserPopup(vexa::platform::Scene& scene);
    // Scene 75.
    static void BuildUserContextMenuPopup(vexa::platform::Scene& scene);

    // The four pages of the team screen, each under `parent`.
    static void BuildFriends(vexa::platform::GameObject& parent);
    static void BuildTeamChat(vexa::platform::GameObject& parent);
    static void BuildTeamSearch(vexa::platform::GameObject& parent);
    static void BuildTeamCreation(vexa::platform::GameObject& parent);
    // The own profile's inbox and achievements lists, each under `parent`.
    static void BuildUserProfileInbox(vexa::platform::GameObject& parent);
    static void BuildUserProfileAchievements(vexa::platform::GameObject& parent);
    // One past race of a profile's history, as the profiles copy it.
    static void BuildProfileHistoryItem(vexa::platform::GameObject& parent);

    // Registers the scenes above under their ids and names; the team screen replaces an empty one.
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::team
