#pragma once

#include "app/modals/DialogView.h"
#include "platform/device/IUrlOpener.h"

#include <string>

namespace vexa::game::home::shell
{

// The news of an inbox message (scene 43): its link opens in the browser at once.
class StartUpNewsDialog : public modals::DialogView
{
public:
    // Opens `link` through the server-link rules; an address they refuse stays closed.
    void SetData(const std::string& link, vexa::platform::IUrlOpener* opener);
};

}  // namespace vexa::game::home::shell
