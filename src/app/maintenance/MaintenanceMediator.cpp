/*
 * Keeps the maintenance screen in step with the server status, first from the stored row at
 * registration and then from each status signal. Both paths end in ShowEstimate, while a signal
 * that reports the live state dispatches the restart instead.
 */
#include "app/maintenance/MaintenanceMediator.h"

#include "framework/localisation/Translator.h"
#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::maintenance
{

void MaintenanceMediator::OnRegister()
{
    const auto status = RowOf<ZentravoxEntity>(AccountModel);
    // Without a stored row the view keeps the text it set in its own Awake until a signal arrives.
    if (status != nullptr) ShowEstimate(*status);
}

void MaintenanceMediator::OnServerStatusUpdate(std::shared_ptr<ZentravoxEntity> status)
{
    if (status == nullptr) return;
    if (status->state == ZentravoxEntity::StateLive)
    {
        if (RestartAppSignal) RestartAppSignal->Dispatch();
        return;
    }
    ShowEstimate(*status);
}

void MaintenanceMediator::ShowEstimate(const ZentravoxEntity& status)
{
    MaintenanceView* view = View.Get();
    // The server model is needed for the clock below, so without it no estimate can be judged.
    if (view == nullptr || !ServerModel) return;
    // Without an announced end (or with one already past) the generic text stays.
    if (status.UpdateEnd <= ServerModel->GetTime()) return;
    view->SetData(
        Translator::Format(Translator::GetTranslation("text_maintenance_estimate"),
                           MaintenanceView::ShortTime(status.UpdateEnd, Translator::Culture().Name)));
}

}  // namespace vexa::game::maintenance

VEXA_IOC_DECLARE("VEXA.Game.Maintenance.View")
{
    using namespace vexa::game;
    using namespace vexa::game::maintenance;
    declare.Mediates<MaintenanceMediator, MaintenanceView>();
    declare.Listens<&MaintenanceMediator::OnServerStatusUpdate, ServerStatusNotificationSignal>();
}
