#pragma once

namespace vexa::platform
{
class GameObject;
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::progression
{

// The challenge scenes, built in code: the challenges dialog (27), the start confirmation (28) and the
// sub-reward popup (76); the offer tiles and the reward items are templates the asset bundle names.
class ChallengeScenes
{
public:
    static void BuildChallengesDialog(vexa::platform::Scene& scene);
    static void BuildConfirmationDialog(vexa::platform::Scene& scene);
    static void BuildSubrewardPopup(vexa::platform::Scene& scene);
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::progression
