#pragma once

#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/garage/GarageScreen.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::shell
{
enum class HomeScreens : std::int32_t;
}

namespace vexa::game::home::garage
{

// The garage's mediator. It shows the active car and its customizations, applies a chosen item at once as
// a preview, saves the car with the items the player owns (the others as 0), switches cars, prices and buys
// what is applied and not owned, and saves again after every purchase and whenever the player leaves the
// garage. Below the team configuration's player level it keeps the garage locked until a progression row
// reaches it.
class GarageMediator : public ScreenMediator<GarageScreen>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::UpdateCarSignal> UpdateCarSignal{this};
    vexa::platform::Inject<shell::ChangeCarSignal> ChangeCarSignal{this};
    vexa::platform::Inject<shell::ApplyCustomizationSignal> ApplyCustomizationSignal{this};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<shell::ScreenChangedSignal> ScreenChangedSignal{this};
    vexa::platform::Inject<::vexa::game::ProgressionNotificationSignal> ProgressionNotificationSignal{this};
    vexa::platform::Inject<shell::InitRacerViewerSignal> InitRacerViewerSignal{this};
    vexa::platform::Inject<shell::BuyCustomizationSignal> BuyCustomizationSignal{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "CarCustomizationChooserPopup"};
    vexa::platform::Inject<LoadModalVo> BuyWithAntimatterModalVo{this, "BuyWithAntimatterConfirmationDialog"};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void UpdateCarAfterBuyCustomization();
    void ListenOnBuy(std::shared_ptr<CustomizationEntity> customization);

    // What the garage's tests and the tutorials look at.
    std::int32_t CustomIndex() const { return _customIndex; }
    const std::shared_ptr<VehicleEntity>& VisualVehicle() const { return _visualVehicle; }

    void OpenPopUp(int slot);
    void OnCustomizationChosen(const ModalResult& result);
    void GoToNextCar();
    void GoToPrevCar();
    void ToogleCar(std::size_t index);
    void TriggerBuyAll();
    void OnScreenChanged(shell::HomeScreens screen);

private:
    void Register();
    void OnProgressionChanged(const std::shared_ptr<ProgressionEntity>& progression);
    bool IsLocked(const ProgressionEntity* progression) const;
    Vehicles SortedCars() const;
    void SetData();
    void UpdateCar(std::shared_ptr<VehicleEntity> vehicle = nullptr);
    void StepCar(int direction);
    void ShowCar(const std::shared_ptr<VehicleEntity>& car);
    void BuyAll(const ModalResult& result);

    std::int32_t _customIndex = -1;
    std::shared_ptr<VehicleEntity> _visualVehicle;
    shell::VisualVehiclesVo visualVehicles;
    bool _onGarage = false;
    bool _locked = false;
};

}  // namespace vexa::game::home::garage
