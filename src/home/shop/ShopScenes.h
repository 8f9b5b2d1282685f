#pragma once

namespace vexa::platform
{
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::shop
{

// The scene content of the shop's dialogs, built in code on the shared dialog frame.
class ShopScenes
{
public:
    // Scene 21.
    static void BuildBuyWithAntimatterConfirmationDialog(vexa::platform::Scene& scene);
    // Scene 32.
    static void BuildInsufficientAntimatterDialog(vexa::platform::Scene& scene);
    // Scene 33.
    static void BuildInsufficientCreditsDialog(vexa::platform::Scene& scene);
    // Registers scenes 21, 32 and 33 under their ids and names.
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::shop
