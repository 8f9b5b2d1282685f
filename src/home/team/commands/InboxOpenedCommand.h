#pragma once

#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "data/stores/IEntityModel.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Tells the server the inbox was read; once it confirms, every message counts as opened here too.
class InboxOpenedCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<::vexa::game::InboxNotificationSignal> InboxNotificationSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
};

}  // namespace vexa::game::home::team
