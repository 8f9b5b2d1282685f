#pragma once

#include "app/maintenance/MaintenanceView.h"
#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/rows/ServerConfigRows.h"
#include "data/stores/ServerModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

#include <memory>

namespace vexa::game::maintenance
{

// Fills the maintenance screen from the server status row: the expected end while it lies ahead, and a new
// login as soon as the server reports "live". The end is compared with the server clock, as both are the
// server's UTC time; a device clock that is off would show a past end or hide a coming one.
class MaintenanceMediator : public vexa::platform::Mediator<MaintenanceView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<vexa::game::RestartAppSignal> RestartAppSignal{this};

    void OnRegister() override;
    void OnServerStatusUpdate(std::shared_ptr<ZentravoxEntity> status);

private:
    void ShowEstimate(const ZentravoxEntity& status);
};

}  // namespace vexa::game::maintenance
