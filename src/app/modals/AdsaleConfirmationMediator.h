#pragma once

#include "app/modals/AdsaleConfirmationDialog.h"
#include "app/modals/ConfirmationMediator.h"
#include "platform/device/IPreferences.h"
#include "platform/ioc/Inject.h"

#include <string_view>

namespace vexa::game
{
struct AdsaleConfirmationDialogVo;
}  // namespace vexa::game

namespace vexa::game::modals
{

// As the confirmation mediator, for the ad-sale dialog (scene 52); a confirm with the box ticked stores 0
// under "info.new_reward_video", which hides the dialog for good.
class AdsaleConfirmationMediator
    : public ConfirmationMediatorBase<AdsaleConfirmationDialog, AdsaleConfirmationDialogVo,
                                      Scenes::AdsaleConfirmationDialog>
{
public:
    static constexpr std::string_view NewRewardVideoKey = "info.new_reward_video";

    vexa::platform::Inject<vexa::platform::IPreferences> Preferences{this};

protected:
    void Fill(AdsaleConfirmationDialog& view, const AdsaleConfirmationDialogVo& vo) override;
    void OnConfirm() override;
};

}  // namespace vexa::game::modals
