#pragma once

#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/VersusOverlay.h"

namespace vexa::game::race::view
{

// Fills the versus screen from the race setup and, at once or after the cars have driven in, switches to
// the race scene. A race of type "pvp" vibrates the device.
class VersusOverlayMediator : public vexa::platform::Mediator<VersusOverlay>
{
public:
    static constexpr float DriveInSeconds = 4.0f;

    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<::vexa::game::SwitchContextSignal> SwitchContextSignal{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> Device{this};

    void OnRegister() override;
};

}  // namespace vexa::game::race::view
