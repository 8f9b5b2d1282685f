#pragma once

namespace vexa::platform
{
class GameObject;
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::progression
{

// The quest scenes, built in code: the quest dialog (35) with the quest toolbox and the quest list, the
// reward card overlay (37), and the home quest button, which the assembly adds to the home view.
class QuestScenes
{
public:
    static void BuildQuestDialog(vexa::platform::Scene& scene);
    static void BuildRewardCardOverlay(vexa::platform::Scene& scene);
    // The quest button on the home view's root, hinted as the quest dialog's button.
    static void BuildQuestButton(vexa::platform::Scene& scene);
    // Builds a quest reward icon template: the asset bundle names this builder.
    static void BuildQuestRewardIcon(vexa::platform::GameObject& root);
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::progression
