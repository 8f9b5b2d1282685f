#pragma once

#include "framework/views/ModalManagers.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IPreferences.h"
#include "platform/device/IUrlOpener.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"

#include <string_view>

namespace vexa::game::main
{

// Asks the player to rate the app, unless they chose to rate this version already; "rate" remembers the
// version and opens the store page. The answer is handled after the command has ended.
class AskForReviewCommand final : public vexa::platform::Command
{
public:
    static constexpr std::string_view LastRatedVersionKey = "lastRatedVersion";

    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<vexa::platform::IPreferences> Preferences{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> DeviceInfo{this};
    vexa::platform::Inject<vexa::platform::IUrlOpener> UrlOpener{this};

    void Execute() override;
};

}  // namespace vexa::game::main
