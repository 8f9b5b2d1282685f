/*
 * Registers the client's scenes with the scene manager under their numeric ids. A first pass gives
 * each name in Scenes::Names an entry with an empty builder; Main, Home and Login are then
 * registered again with real builders, and ModalScenes follows with the dialog scenes. The empty
 * pass has to stay first, since the later registrations are meant to take over from it.
 */
#include "app/ClientScenes.h"

#include "app/HomeBootstrap.h"
#include "app/LoginBootstrap.h"
#include "app/MainScreen.h"
#include "app/MainBootstrap.h"
#include "app/ModalScenes.h"
#include "app/ViewController.h"
#include "framework/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <string>

namespace vexa::game
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Scene;

// The returned builder captures the pointer and not a copy of the text, so objectName must live as
// long as the registration.
template <typename TBootstrap>
vexa::platform::SceneManager::Builder BootstrapScene(const char* objectName)
{
    return [objectName](Scene& scene) {
        GameObject::CreateInScene(objectName, scene)->AddComponent<TBootstrap>();
    };
}
}  // namespace

void ClientScenes::Register(vexa::platform::SceneManager& scenes,
                            std::shared_ptr<const ClientServices> services,
                            MainSceneExtension extendMainScene)
{
    // The position in Scenes::Names is the scene id: the name at index 3 becomes scene 3, so
    // reordering the names would renumber the scenes.
    for (std::size_t index = 0; index < Scenes::Names.size(); ++index)
        scenes.RegisterScene(static_cast<int>(index), std::string(Scenes::Names[index]), {});

    // The registration outlives the run that made it; a later load of scene 0 without it gets no services.
    std::weak_ptr<const ClientServices> weakServices = services;
    // Unlike the services, extendMainScene is captured by value, so whatever it owns lives as long
    // as this registration.
    scenes.RegisterScene(Scenes::Main, std::string(Scenes::NameOf(Scenes::Main)),
                         [weakServices, extendMainScene](Scene& scene) {
                             GameObject* main = GameObject::CreateInScene(MainObjectName, scene);
                             main->AddComponent<MainBootstrap>(weakServices.lock());
                             ModalScenes::BuildMainViews(*main);
                             // Runs last, so the extension finds the bootstrap and the main views
                             // already on the object; an empty function is allowed.
                             if (extendMainScene) extendMainScene(*main);
                         });
    // The Home main view and, in it, the main screen, under the Home context's view.
    scenes.RegisterScene(Scenes::Home, std::string(Scenes::NameOf(Scenes::Home)), [](Scene& scene) {
        GameObject* home = GameObject::CreateInScene(HomeObjectName, scene);
        home->AddComponent<HomeBootstrap>();
        GameObject* mainView = GameObject::Create("ViewController", home);
        mainView->AddComponent<ViewController>();
        GameObject::Create(std::string(Scenes::NameOf(Scenes::MainScreen)), mainView)
            ->AddComponent<MainScreen>();
    });
    scenes.RegisterScene(Scenes::Login, std::string(Scenes::NameOf(Scenes::Login)),
                         BootstrapScene<LoginBootstrap>(LoginObjectName));
    // Scene 3 (Maintenance) is built empty until its context exists.
    ModalScenes::RegisterDialogScenes(scenes);
}

}  // namespace vexa::game
