#pragma once

#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/rows/ServerConfigRows.h"
#include "home/shell/ServerUpdateInfoView.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

#include <memory>

namespace vexa::game::home::shell
{

// Shows the update notice for the states "before_update" and "maintenance_dev" of the server status row and
// hides it for every other state, or without a row.
class ServerUpdateInfoMediator : public vexa::platform::Mediator<ServerUpdateInfoView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};

    void OnRegister() override;
    void OnServerStatus(std::shared_ptr<ZentravoxEntity> status);
};

}  // namespace vexa::game::home::shell
