#pragma once

#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "framework/views/ModalManagers.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "race/view/RaceResultOverlay.h"

namespace vexa::game::race::view
{

// The result screens' mediator: fills the view from the stored reward and user; collecting asks the server
// for the reward (winner and loser) or, after a friendly race, leaves at once and closes the overlay; the
// rematch button asks for a rematch. The opponent's rematch answer and the user configuration update it.
// It is the Main context's, so that it also serves the overlay Home opens for a reward left uncollected.
class RaceResultOverlayMediator : public vexa::platform::Mediator<RaceResultOverlay>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<::vexa::game::CollectRaceRewardSignal> CollectRaceRewardSignal{this};
    vexa::platform::Inject<::vexa::game::RaceRewardCollectedSignal> RaceRewardCollectedSignal{this};
    vexa::platform::Inject<::vexa::game::RequestRematchSignal> RequestRematchSignal{this};

    void OnRegister() override;
    void OnRemove() override;
    void OnOpponentRematchRequest(bool wants);
    void OnUserConfig(const std::shared_ptr<UserConfigEntity>& config);

private:
    void Fill();
    bool IsFriendly() const;

    vexa::platform::UiListenerId _collectListener = 0;
    vexa::platform::UiListenerId _rematchListener = 0;
};

}  // namespace vexa::game::race::view
