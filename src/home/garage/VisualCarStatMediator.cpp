/*
 * Feeds the stat bars from the account's active car at registration, and from each car that
 * ChangeCarSignal brings afterwards. Both ways go through OnChangeCar.
 */
#include "home/garage/VisualCarStatMediator.h"

#include "framework/views/StoreRows.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

void VisualCarStatMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    for (const auto& vehicle : RowsOf<VehicleEntity>(AccountModel))
        if (vehicle->active)
        {
            OnChangeCar(vehicle);
            // The first active row wins. Falling out of the loop means no car is active, and the
            // bars are emptied.
            return;
        }
    if (VisualCarStatView* view = View.Get()) view->SetData(nullptr);
}

void VisualCarStatMediator::OnChangeCar(std::shared_ptr<VehicleEntity> entity)
{
    VisualCarStatView* view = View.Get();
    // A null car leaves the bars as they were; a car without a properties row empties them.
    if (view == nullptr || entity == nullptr) return;
    view->SetData(entity->v_properties.get());
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home;
    using garage::VisualCarStatMediator;
    declare.Mediates<VisualCarStatMediator, garage::VisualCarStatView>();
    declare.Listens<&VisualCarStatMediator::OnChangeCar, shell::ChangeCarSignal>();
}
