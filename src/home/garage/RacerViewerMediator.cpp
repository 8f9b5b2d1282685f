/*
 * Drives the garage's car viewer and the profile dialog's from signals. Both take the same path:
 * get a vehicle row, work out its chassis, pattern and trail as a VehicleLook, and pass them to
 * the view's SetData. Each registration calls the view's Init first, since the view ignores data
 * until its asset exists. The bindings at the end decide which signal reaches which viewer.
 */
#include "home/garage/RacerViewerMediator.h"

#include "data/MainSignals.h"
#include "framework/views/StoreRows.h"
#include "framework/widgets/RenderUI.h"
#include "home/garage/VehicleLook.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{
namespace
{
// The first row marked active wins if there are several; the result is null when there is none.
std::shared_ptr<VehicleEntity> ActiveVehicle(const vexa::platform::Inject<IEntityModel>& account)
{
    for (const auto& vehicle : RowsOf<VehicleEntity>(account))
        if (vehicle->active) return vehicle;
    return nullptr;
}
}  // namespace

void RacerViewerMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    RacerViewer* view = View.Get();
    if (view == nullptr) return;
    view->Init();
    // With no active vehicle this passes null, and OnChangeCar returns, leaving the spawned car
    // undressed.
    OnChangeCar(ActiveVehicle(AccountModel));
}

void RacerViewerMediator::OnChangeCar(std::shared_ptr<VehicleEntity> vehicle)
{
    RacerViewer* view = View.Get();
    if (view == nullptr || vehicle == nullptr) return;
    // The player's own car, so the account goes in along with the game data.
    const VehicleLook look =
        VehicleLook::OfOwnCar(*vehicle, AssetManager.Get(), AccountModel.Get(), GameDataModel.Get());
    view->SetData(*vehicle, look.Chassis, GameDataModel.Get(), look.Pattern, look.Trail);
}

// A customization takes the same path as a car switch: the whole look is built again from the
// given row, and nothing is saved here.
void RacerViewerMediator::OnApplyCustomization(std::shared_ptr<VehicleEntity> vehicle)
{
    OnChangeCar(std::move(vehicle));
}

// The camera and the platform get the same handler, so one drag steers both. A missing render
// image or platform is skipped and the rest still happens.
void RacerViewerMediator::OnInit(DragHandlerRotation* dragHandler, RenderUI* renderUi)
{
    RacerViewer* view = View.Get();
    if (view == nullptr) return;
    if (renderUi != nullptr) renderUi->SetCamera(view->VehicleCam());
    view->handler = dragHandler;
    if (StickPlatformToTarget* platform = view->Platform()) platform->handler = dragHandler;
    // Called directly to reset the camera at once, without waiting for a screen change. The
    // handler must already be stored, because the reset goes through it.
    OnScreenChanged(shell::HomeScreens::Garage);
}

// Other screens leave the camera as it is, and so does the garage while no handler has been handed
// over.
void RacerViewerMediator::OnScreenChanged(shell::HomeScreens screen)
{
    RacerViewer* view = View.Get();
    if (view == nullptr || screen != shell::HomeScreens::Garage) return;
    if (DragHandlerRotation* drag = view->handler.Get()) drag->ResetCamera();
}

// Reaches just the car's container, so the view itself stays active and keeps updating.
void RacerViewerMediator::ChangeVisibility(bool show)
{
    RacerViewer* view = View.Get();
    if (view == nullptr) return;
    if (show)
        view->Show();
    else
        view->Hide();
}

void ProfileCarViewerMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    ProfileCarViewer* view = View.Get();
    if (view == nullptr) return;
    view->Init();
    std::shared_ptr<VehicleEntity> own = ActiveVehicle(AccountModel);
    if (own == nullptr) return;
    // Does not go through this class's OnChangeCar, which finds the car by the name in the row;
    // the player's own car is resolved with the account instead.
    const VehicleLook look =
        VehicleLook::OfOwnCar(*own, AssetManager.Get(), AccountModel.Get(), GameDataModel.Get());
    view->SetData(*own, look.Chassis, GameDataModel.Get(), look.Pattern, look.Trail);
}

// A null vehicle leaves the car shown so far in place.
void ProfileCarViewerMediator::OnChangeCar(std::shared_ptr<VehicleEntity> vehicle)
{
    ProfileCarViewer* view = View.Get();
    if (view == nullptr || vehicle == nullptr) return;
    // Another player's car: its cards are not in the account, the vehicle row names the car.
    const VehicleLook look =
        VehicleLook::Of(*vehicle, vehicle->v_car_name, AssetManager.Get(), GameDataModel.Get());
    view->SetData(*vehicle, look.Chassis, GameDataModel.Get(), look.Pattern, look.Trail);
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home;
    using garage::ProfileCarViewerMediator;
    using garage::RacerViewerMediator;
    declare.Mediates<RacerViewerMediator, garage::RacerViewer>();
    declare.Listens<&RacerViewerMediator::OnInit, shell::InitRacerViewerSignal>();
    declare.Listens<&RacerViewerMediator::OnChangeCar, shell::ChangeCarSignal>();
    declare.Listens<&RacerViewerMediator::OnApplyCustomization, shell::ApplyCustomizationSignal>();
    // Bound for the garage's viewer alone; the profile's viewer has no visibility binding here.
    declare.Listens<&RacerViewerMediator::ChangeVisibility, SetMainViewVisibilitySignal>();
    declare.Listens<&RacerViewerMediator::OnScreenChanged, shell::ScreenChangedSignal>();
    declare.Mediates<ProfileCarViewerMediator, garage::ProfileCarViewer>();
    // A signal of its own, so a car switch in the garage does not change the car in the profile
    // dialog.
    declare.Listens<&ProfileCarViewerMediator::OnChangeCar, shell::ProfileChangeCarSignal>();
}
