#pragma once

#include "app/contexts/ExitContextCommand.h"
#include "data/socket/ISocketService.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Inject.h"
#include "race/logic/IRaceController.h"

namespace vexa::game::race::logic
{

// Leaving the race scene: stops the race loop and releases what the race held. The socket stays open only
// when the next scene is the race again (the next tutorial race connects anew).
class ExitRaceContextCommand : public contexts::ExitContextCommand
{
public:
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<IRaceController> RaceController{this};
    vexa::platform::Inject<ISocketService> SocketService{this};
    vexa::platform::Inject<::vexa::game::ShowLoadingOverlaySignal> ShowLoadingOverlaySignal{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> Device{this};

protected:
    void DoExecute() override;
};

}  // namespace vexa::game::race::logic
