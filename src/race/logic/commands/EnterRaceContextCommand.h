#pragma once

#include "app/contexts/EnterContextCommand.h"
#include "app/contexts/ISceneLoader.h"
#include "data/socket/ISocketService.h"
#include "data/MainSignals.h"
#include "framework/assets/IAssetManager.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"
#include "race/logic/IRaceController.h"
#include "race/logic/track/IRaceSetupModel.h"

#include <cstdint>

namespace vexa::game::race::logic
{

// Entering the race scene: loads the race HUD and the track, fills the race pools and, once the track is
// there, starts the race loop and only then connects the game socket, so that no message finds the loop
// unsubscribed. A race whose track has no scene is not entered: the player is told and taken back Home.
class EnterRaceContextCommand : public contexts::EnterContextCommand
{
public:
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};
    vexa::platform::Inject<IRaceController> RaceController{this};
    vexa::platform::Inject<IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<contexts::ISceneLoader> SceneLoader{this};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<ISocketService> SocketService{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> Device{this};
    vexa::platform::Inject<::vexa::game::SwitchContextSignal> SwitchContextSignal{this};
    vexa::platform::Inject<::vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};

    static constexpr int POOL_SIZE = 2;
    static constexpr const char* RefusedTextKey = "text_connection_lost";

    void Execute() override;
    void OnSceneLoaded(const contexts::SceneRoots& roots);

private:
    void FillPools();
    void Refuse();

    std::int32_t _trackSceneId = -1;
};

}  // namespace vexa::game::race::logic
