/*
 * Decides whether the update notice is visible: registration passes the stored status row to the
 * same handler that later status signals reach, so both follow one rule.
 */
#include "home/shell/ServerUpdateInfoMediator.h"

#include "framework/views/StoreRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void ServerUpdateInfoMediator::OnRegister() { OnServerStatus(RowOf<ZentravoxEntity>(AccountModel)); }

void ServerUpdateInfoMediator::OnServerStatus(std::shared_ptr<ZentravoxEntity> status)
{
    ServerUpdateInfoView* view = View.Get();
    if (view == nullptr) return;
    if (status != nullptr && (status->state == "before_update" || status->state == "maintenance_dev"))
    {
        // The texts and height are set before the view shows, and the last argument is true only
        // for "maintenance_dev", which adds the marker to the text.
        view->SetData(status->UpdateStart, status->update_duration, status->state == "maintenance_dev");
        view->Show();
        return;
    }
    view->Hide();
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game;
    using namespace vexa::game::home::shell;
    declare.Mediates<ServerUpdateInfoMediator, ServerUpdateInfoView>();
    declare.Listens<&ServerUpdateInfoMediator::OnServerStatus, ServerStatusNotificationSignal>();
}
