#pragma once

#include "data/api/RemoteCommand.h"

#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <string>

namespace vexa::game::home::shell
{

// Sends the chosen location name (the payload holds the location, not a language).
class SetUserRegionCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::string> Language{this};

    void Execute() override;
};

}  // namespace vexa::game::home::shell
