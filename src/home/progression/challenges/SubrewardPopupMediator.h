#pragma once

#include "app/modals/PopupMediator.h"
#include "framework/assets/IAssetManager.h"
#include "home/progression/challenges/SubrewardPopup.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Shows the tapped step's reward; a collect of it closes the popup.
class SubrewardPopupMediator : public modals::PopupMediator<SubrewardPopup>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::CollectChallengeRewardSignal> CollectChallengeRewardSignal{this};

    void OnRegister() override;
};

}  // namespace vexa::game::home::progression
