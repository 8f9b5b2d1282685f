/*
 * Tells the scene manager how to build each scene of the game, keyed by build index. Register
 * first gives every index a name and an empty builder, then registers the real builders over them,
 * so the order of the calls decides which builder a scene ends up with. Nothing is built here: the
 * builders are stored, and they create their objects in the scene they are handed when it loads.
 */
#include "runner/ClientScenes.h"

#include "home/garage/GarageBindings.h"
#include "home/garage/GarageScenes.h"
#include "home/progression/ProgressionBindings.h"
#include "home/progression/ProgressionScenes.h"
#include "home/progression/quests/QuestScenes.h"
#include "home/shell/HomeBootstrap.h"
#include "home/shell/HomeScenes.h"
#include "home/shop/ShopBindings.h"
#include "home/shop/ShopScenes.h"
#include "home/team/TeamScenes.h"
#include "app/login/LoginBootstrap.h"
#include "app/maintenance/MaintenanceScene.h"
#include "app/main/MainBootstrap.h"
#include "app/modals/ModalScenes.h"
#include "framework/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ioc/Injector.h"
#include "race/view/RaceViewScenes.h"

#include <string>

namespace vexa::runner
{

using namespace vexa::game;
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Scene;

// Makes a builder for a scene that needs one object with one bootstrap component, created without
// arguments. The builder captures the name as a pointer, so the text must last as long as the
// registration, as the class constants do.
template <typename TBootstrap>
vexa::platform::SceneManager::Builder BootstrapScene(const char* objectName)
{
    return [objectName](Scene& scene) {
        GameObject::CreateInScene(objectName, scene)->AddComponent<TBootstrap>();
    };
}
}  // namespace

void ClientScenes::Register(vexa::platform::SceneManager& scenes,
                            std::shared_ptr<const main::ClientServices> services,
                            MainSceneExtension extendMainScene)
{
    // The position in Names is the build index, so reordering that table would move every scene.
    // This loop has to stay first, or its empty builders would take the place of the real ones.
    for (std::size_t index = 0; index < game::Scenes::Names.size(); ++index)
        scenes.RegisterScene(static_cast<int>(index), std::string(game::Scenes::Names[index]), {});

    // The registration outlives the run that made it; a later load of scene 0 without it gets no services.
    std::weak_ptr<const main::ClientServices> weakServices = services;
    scenes.RegisterScene(game::Scenes::Main, std::string(game::Scenes::NameOf(game::Scenes::Main)),
                         [weakServices, extendMainScene](Scene& scene) {
                             GameObject* main = GameObject::CreateInScene(MainObjectName, scene);
                             main->AddComponent<game::main::MainBootstrap>(weakServices.lock());
                             game::modals::ModalScenes::BuildMainViews(*main);
                             // Runs last, so the host's content is added to a Main object that
                             // already has its bootstrap and views. The function is empty when the
                             // caller passed none, hence the test.
                             if (extendMainScene) extendMainScene(*main);
                         });
    // The Home main view, under which the home view and its screens load.
    scenes.RegisterScene(
        game::Scenes::Home, std::string(game::Scenes::NameOf(game::Scenes::Home)), [](Scene& scene) {
            GameObject* home = GameObject::CreateInScene(HomeObjectName, scene);
            // The bootstrap is handed this function instead of calling the areas itself, which
            // lets the shop, garage and progression areas add their bindings to the Home injector.
            home->AddComponent<game::home::shell::HomeBootstrap>([](vexa::platform::Injector& injector) {
                game::home::shop::ShopBindings::Bind(injector);
                game::home::garage::GarageBindings::Bind(injector);
                game::home::progression::ProgressionBindings::Bind(injector);
            });
            game::home::shell::HomeScenes::BuildHomePlaceholder(*home);
        });
    scenes.RegisterScene(game::Scenes::Login, std::string(game::Scenes::NameOf(game::Scenes::Login)),
                         BootstrapScene<game::login::LoginBootstrap>(LoginObjectName));
    scenes.RegisterScene(game::Scenes::Maintenance,
                         std::string(game::Scenes::NameOf(game::Scenes::Maintenance)),
                         &game::maintenance::MaintenanceScene::Build);
    game::modals::ModalScenes::RegisterDialogScenes(scenes);
    // Comes before the areas below, since they register over some of the shell's scenes; moved
    // after them, it would put the shell's plain versions back.
    game::home::shell::HomeScenes::Register(scenes);
    // The areas above the shell replace its empty screens and add their dialogs.
    game::home::shop::ShopScenes::Register(scenes);
    game::home::garage::GarageScenes::Register(scenes);
    // The main screen shows the progression area's widgets below the shell's own.
    scenes.RegisterScene(game::Scenes::MainScreen,
                         std::string(game::Scenes::NameOf(game::Scenes::MainScreen)), [](Scene& scene) {
                             // The shell's content is built first and the progression widgets and
                             // league bar are added to the same scene, so this one builder has to
                             // make all three calls.
                             game::home::shell::HomeScenes::BuildMainScreen(scene);
                             game::home::progression::ProgressionScenes::BuildMainScreenWidgets(scene);
                             game::home::progression::ProgressionScenes::BuildLeagueBar(scene);
                         });
    game::home::progression::ProgressionScenes::Register(scenes);
    // The home view carries the quest button.
    for (const std::int32_t view : {game::Scenes::HomeView, game::Scenes::RematchView})
        scenes.RegisterScene(view, std::string(game::Scenes::NameOf(view)), [](Scene& scene) {
            // One builder serves both indexes, so the home view and the rematch view get the same
            // content and a change here affects both.
            game::home::shell::HomeScenes::BuildHomeView(scene);
            game::home::progression::QuestScenes::BuildQuestButton(scene);
        });
    // The team screen over the shell's empty one, and the team's dialogs and popups.
    game::home::team::TeamScenes::Register(scenes);
    game::race::view::RaceViewScenes::Register(scenes);
}

}  // namespace vexa::runner
