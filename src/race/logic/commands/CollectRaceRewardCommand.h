#pragma once

#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/IAnalytics.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::race::logic
{

// Collects the race reward the result screen shows. Once the server has booked it, the collection is
// reported to the analytics (tutorial, ranked and computer races only), the stored reward goes, the race is
// left and the result overlay closes; a failed call changes nothing, so the player can collect again.
class CollectRaceRewardCommand : public RemoteCommand
{
public:
    static constexpr const char* TutorialRaceRewardEvent = "tutorial_race_reward";
    static constexpr const char* RaceRewardEvent = "race_reward";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<::vexa::game::RaceRewardCollectedSignal> RaceRewardCollectedSignal{this};
    vexa::platform::Inject<vexa::platform::IAnalytics> Analytics{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;

private:
    void ReportCollection(const RaceRewardEntity& reward);
};

}  // namespace vexa::game::race::logic
