/*
 * Chooses between the rematch and the home scene on registration, loads the choice under the
 * view's game object and stretches its first root over it. Later visibility signals fade that view
 * as a whole and never load or unload anything.
 */
#include "home/shell/ViewControllerMediator.h"

#include "data/rows/AccountRows.h"
#include "data/MainSignals.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/core/RectTransform.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void ViewControllerMediator::OnRegister()
{
    ViewController* view = View.Get();
    if (view == nullptr || !SceneLoader) return;
    auto config = RowOf<UserConfigEntity>(AccountModel);
    // The start time must still lie ahead of the server's clock: a start equal to the current
    // time, a missing config row or no server model all lead to the home view.
    const bool rematch =
        config != nullptr && ServerModel && config->RematchStartTime > ServerModel->GetTime();
    _scene = rematch ? Scenes::RematchView : Scenes::HomeView;
    // The view may be destroyed before the load ends, so the callback tests a handle before
    // touching the loaded root.
    vexa::platform::Handle<vexa::platform::GameObject> parent = &view->GetGameObject();
    SceneLoader->LoadSceneAsync(_scene, &view->GetGameObject())
        ->Then(WhileAlive(this, [parent](const contexts::SceneRoots& roots) {
            if (!parent || roots.empty()) return;
            if (auto* first = roots.front().Get())
                if (auto* rect = first->GetComponent<vexa::platform::RectTransform>())
                {
                    rect->SetAnchorMin({0.0f, 0.0f});
                    rect->SetAnchorMax({1.0f, 1.0f});
                    rect->SetOffsetMax({0.0f, 0.0f});
                }
        }));
}

void ViewControllerMediator::OnSetHomeViewVisibility(bool show)
{
    ViewController* view = View.Get();
    if (view == nullptr) return;
    // Both directions take the same FadeSeconds, 0.2.
    if (show)
        view->FadeIn(FadeSeconds);
    else
        view->FadeOut(FadeSeconds);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    declare.Mediates<home::shell::ViewControllerMediator, home::shell::ViewController>();
    declare.Listens<&home::shell::ViewControllerMediator::OnSetHomeViewVisibility,
                    SetMainViewVisibilitySignal>();
}
