#pragma once

#include "app/contexts/ExitContextCommand.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"

namespace vexa::game::home::shell
{

// Leaves Home: stops Home's running animations, closes the popup and every dialog (the overlay manager is
// left alone: an overlay such as the versus overlay carries over), then unloads like every exit.
class ExitHomeContextCommand : public contexts::ExitContextCommand
{
public:
    // The modal managers are looked up here: a build without them still exits.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

protected:
    void DoExecute() override;
};

}  // namespace vexa::game::home::shell
