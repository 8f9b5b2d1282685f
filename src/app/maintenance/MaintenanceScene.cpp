/*
 * Builds the scene's objects in code: a root that carries the bootstrap, and below it a stretched
 * screen with its own canvas, a background image and two texts.
 */
#include "app/maintenance/MaintenanceScene.h"

#include "app/maintenance/MaintenanceBootstrap.h"
#include "app/maintenance/MaintenanceView.h"
#include "framework/views/UiBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace vexa::game::maintenance
{

void MaintenanceScene::Build(vexa::platform::Scene& scene)
{
    using vexa::platform::GameObject;
    GameObject& root = *GameObject::CreateInScene(RootName, scene);
    root.AddComponent<MaintenanceBootstrap>();
    GameObject& screen = Child(root, "MaintenanceView");
    Stretch(screen);
    screen.AddComponent<vexa::platform::Canvas>().SetSortingOrder(SortingOrder);
    screen.AddComponent<vexa::platform::Image>().SetRaycastTarget(false);
    AddText(screen, "TxtTitle", {0.0f, 120.0f}, {900.0f, 80.0f});
    AddText(screen, "TxtInfo", {0.0f, -40.0f}, {900.0f, 200.0f});
    // The view is added last because its Awake looks up "TxtTitle" and "TxtInfo" by name, so both
    // must exist by then.
    screen.AddComponent<MaintenanceView>();
}

}  // namespace vexa::game::maintenance
