#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "home/garage/RacerViewer.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game
{
class RenderUI;
}

namespace vexa::game::home::shell
{
enum class HomeScreens : std::int32_t;
}

namespace vexa::game::home::garage
{

// The garage's viewer: shows the active car, follows the garage's car switches and previews, takes the drag
// handler and the render image the garage hands over, and resets the camera whenever the garage shows.
class RacerViewerMediator : public ScreenMediator<RacerViewer>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};

    void OnRegister() override;
    void OnInit(DragHandlerRotation* dragHandler, RenderUI* renderUi);
    void OnChangeCar(std::shared_ptr<VehicleEntity> vehicle);
    void OnApplyCustomization(std::shared_ptr<VehicleEntity> vehicle);
    void ChangeVisibility(bool show);
    void OnScreenChanged(shell::HomeScreens screen);
};

// The profile dialog's viewer: the player's own car first, then each vehicle the profile shows.
class ProfileCarViewerMediator : public ScreenMediator<ProfileCarViewer>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};

    void OnRegister() override;
    void OnChangeCar(std::shared_ptr<VehicleEntity> vehicle);
};

}  // namespace vexa::game::home::garage
