#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Inject.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/VersusOverlay.h"

namespace vexa::game::race::view
{

// Fills the versus screen from the race setup and the account and, at once on a rejoined race or after the
// cars have driven in, switches to the race scene. A race of type "pvp" vibrates the device. A row the
// screen cannot find leaves its piece out (no car, the default paint, no logo, "the opponent"); the switch
// comes all the same.
class VersusOverlayMediator : public ScreenMediator<VersusOverlay>
{
public:
    static constexpr float SwitchDelaySeconds = 4.0f;

    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<::vexa::game::SwitchContextSignal> SwitchContextSignal{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> Device{this};

    void OnRegister() override;

private:
    void ShowPlayerCar(VersusOverlay& view) const;
    void ShowOpponentCar(VersusOverlay& view, std::uint32_t playerId) const;
    void ShowParticipants(VersusOverlay& view, std::uint32_t playerId) const;
    std::shared_ptr<TextureAsset> PatternOf(const VehicleEntity& vehicle) const;
    void SwitchToRace();
};

}  // namespace vexa::game::race::view
