#pragma once

namespace vexa::platform
{
class Scene;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::game::home::shop
{

// The scene content of the shop offers' dialogs, built in code on the shared dialog frame.
class ShopOfferDialogScenes
{
public:
    // Scene 20.
    static void BuildBoosterShopOfferPurchaseDialog(vexa::platform::Scene& scene);
    // Scene 30.
    static void BuildDailyShopOfferPurchaseDialog(vexa::platform::Scene& scene);
    // Scene 53.
    static void BuildBoosterShopOfferInfoDialog(vexa::platform::Scene& scene);
    // Scene 42.
    static void BuildSpecialOfferInfoDialog(vexa::platform::Scene& scene);
    // Registers scenes 20, 30, 42 and 53 under their ids and names.
    static void Register(vexa::platform::SceneManager& scenes);
};

}  // namespace vexa::game::home::shop
