#pragma once

#include "app/contexts/ISceneLoader.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "home/shell/ViewController.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::shell
{

// Loads the home view under the placeholder once per Home context (the rematch view while a rematch window
// is open), and fades the placeholder out while an overlay that hides it is up, and in again afterwards.
class ViewControllerMediator : public vexa::platform::Mediator<ViewController>
{
public:
    static constexpr float FadeSeconds = 0.2f;

    vexa::platform::Inject<contexts::ISceneLoader> SceneLoader{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IServerModel> ServerModel{this};

    void OnRegister() override;
    void OnSetHomeViewVisibility(bool show);

    // The scene the placeholder loads, chosen at registration.
    std::int32_t LoadedScene() const { return _scene; }

private:
    std::int32_t _scene = 0;
};

}  // namespace vexa::game::home::shell
