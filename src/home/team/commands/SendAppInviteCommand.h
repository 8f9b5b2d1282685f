#pragma once

#include "data/stores/IEntityModel.h"
#include "platform/device/IShareSheet.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Opens the share sheet with the invite text (the player's name in it) and the server's invite address.
// Only a web address is shared as the link; anything else goes out as no link at all.
class SendAppInviteCommand : public vexa::platform::Command
{
public:
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IEntityModel> AccountDataModel{this, ModelTypes::Account};
    vexa::platform::Inject<vexa::platform::IShareSheet> ShareSheet{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
