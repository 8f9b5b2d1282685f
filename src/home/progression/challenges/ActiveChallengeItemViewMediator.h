#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "home/progression/challenges/ActiveChallengeItemView.h"
#include "home/progression/challenges/RunningChallenge.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::progression
{

// Builds the running challenge when it learns the run and follows the run's announced rows; the countdown's
// end asks the server once, and the collect opens the finish box and returns the dialog to the list.
class ActiveChallengeItemViewMediator
    : public ItemMediator<ActiveChallengeItemView, std::shared_ptr<ChallengeSlotEntity>>
{
public:
    vexa::platform::Inject<shell::OpenToolboxSignal> OpenToolboxSignal{this};
    vexa::platform::Inject<shell::ChallengeFinishedSignal> ChallengeFinishedSignal{this};
    vexa::platform::Inject<shell::CheckChallengeTimerSignal> CheckChallengeTimerSignal{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<RunningChallenge> Running{this};
    vexa::platform::Inject<::vexa::game::ChallengeSlotNotificationSignal> ChallengeSlotNotificationSignal{
        this};

    void OnRegister() override;
    void OnViewInitialized() override;
    void UpdateLocalization() override;

private:
    void OnChallengeSlot(const std::shared_ptr<ChallengeSlotEntity>& slot);
    void OnCollect();
    void OnTimeEnded();
};

}  // namespace vexa::game::home::progression
