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
    // Scene 29.
    static void BuildCreditOfferPurchaseDialog(vexa::platform::Scene& scene);
    // Scene 46.
    static void BuildToolboxContentInfoDialog(vexa::platform::Scene& scene);
    // Scene 47.
    static void BuildToolboxOfferPurchaseDialog(vexa::platform::Scene& scene);
    // Registers the shop screen (5) and scenes 20, 21, 29, 30, 32, 33, 42, 46, 47 and 53 under their ids
    // and names.
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::shop
