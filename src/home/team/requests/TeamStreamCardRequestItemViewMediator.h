#pragma once

#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ITeamModel.h"
#include "data/stores/ServerModel.h"
#include "framework/assets/IAssetManager.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/ITimerManager.h"
#include "home/team/requests/DonationRules.h"
#include "home/team/requests/TeamStreamCardRequestItemView.h"
#include "home/team/stream/TeamStreamItemViewMediator.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>

namespace vexa::game
{
class CollectionCardEntity;
class TeamStreamEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

// Fills a card request from the player's rows and donates on a tap, or says why not. While the player's
// donation cooldown runs, the buttons stay disabled and the donated counter counts down; every new row of
// the request is judged again, cooldown included. Once one item finds the daily limit reached, every
// item disables.
class TeamStreamCardRequestItemViewMediator : public TeamStreamItemViewMediator<TeamStreamCardRequestItemView>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<ITeamModel> TeamModel{this, ModelTypes::Team};
    vexa::platform::Inject<shell::DonateCardSignal> DonateCardSignal{this};
    vexa::platform::Inject<::vexa::game::ShowFloatingInfoSignal> ShowFloatingInfoSignal{this};
    vexa::platform::Inject<::vexa::game::TeamStreamDonationLimitReachedSignal>
        TeamStreamDonationLimitReachedSignal{this};

    void OnRemove() override;
    void UpdateLocalization() override;

    void OnRowUpdated(const std::shared_ptr<TeamStreamEntity>& row);
    void OnCollectionCardChanged(const std::shared_ptr<CollectionCardEntity>& card);
    void OnDonationLimitReached();

protected:
    void Fill(TeamStreamCardRequestItemView& view) override;

private:
    // SetData from the request row and the player's rows; then, while the cooldown runs, disabled with
    // its countdown.
    void Apply(const std::shared_ptr<TeamStreamCardRequestEntity>& request);
    void CheckDailyDonations();
    void Donate(std::int32_t amount);
    DonationRules::Situation SituationNow() const;
    std::int32_t RewardLevel() const;
    std::uint32_t UserId() const;
    void StopCountdown();

    bool _listensToView = false;
    std::int32_t _timerId = 0;
};

}  // namespace vexa::game::home::team
