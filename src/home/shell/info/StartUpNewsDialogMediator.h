/*
 * Bridges the dialog manager's stored data and the news dialog: the work is done once, on
 * registration, with the injected opener.
 */
#pragma once

#include "app/modals/DialogMediator.h"
#include "home/shell/info/StartUpNewsDialog.h"
#include "platform/device/IUrlOpener.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shell
{

class StartUpNewsDialogMediator : public modals::DialogMediator<StartUpNewsDialog>
{
public:
    vexa::platform::Inject<vexa::platform::IUrlOpener> UrlOpener{this};

    void OnRegister() override;
};

}  // namespace vexa::game::home::shell
