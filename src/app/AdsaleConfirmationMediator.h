#pragma once

#include "app/AdsaleConfirmationDialog.h"
#include "app/DialogMediator.h"
#include "platform/device/IPreferences.h"
#include "platform/ioc/Inject.h"
#include "platform/ui/UiEvent.h"

#include <string_view>

namespace vexa::game
{

// As the confirmation mediator, for the ad-sale dialog; a confirm with the box ticked stores 0 under
// "info.new_reward_video", which hides the dialog for good.
class AdsaleConfirmationMediator : public DialogMediator<AdsaleConfirmationDialog>
{
public:
    static constexpr std::string_view NewRewardVideoKey = "info.new_reward_video";

    vexa::platform::Inject<vexa::platform::IPreferences> Preferences{this};

    using DialogMediator<AdsaleConfirmationDialog>::Close;

    void OnRegister() override;
    void OnRemove() override;
    void Close() override;
    void OnBack() override;

private:
    void OnConfirm();
    void OnCancel();

    vexa::platform::UiListenerId _cancelListener = 0;
    vexa::platform::UiListenerId _confirmListener = 0;
};

}  // namespace vexa::game
