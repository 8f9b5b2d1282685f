#pragma once

#include "app/main/ClientServices.h"

#include <functional>
#include <memory>

namespace vexa::platform
{
class GameObject;
class SceneManager;
}  // namespace vexa::platform

namespace vexa::runner
{

// The scenes of the build, registered by build index under their names: each context scene holds its
// bootstrap object; the scenes whose content does not exist yet are built empty.
class ClientScenes
{
public:
    // The name of the bootstrap object in the Main, Home and Login scenes.
    static constexpr const char* MainObjectName = "Main";
    static constexpr const char* HomeObjectName = "Home";
    static constexpr const char* LoginObjectName = "Login";

    // Content a host adds under the Main object of scene 0 when the scene is built.
    using MainSceneExtension = std::function<void(vexa::platform::GameObject& mainObject)>;

    static void Register(vexa::platform::SceneManager& scenes,
                         std::shared_ptr<const game::main::ClientServices> services,
                         MainSceneExtension extendMainScene = {});
};

}  // namespace vexa::runner
