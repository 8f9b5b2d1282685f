#pragma once

#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::race::logic
{

// Fetches the reward of the race just run and delivers it. A failed call, or a reply without a reward row,
// delivers no reward (null), so whoever waits for it learns that none is coming instead of waiting until
// a restart.
class GetRaceRewardCommand : public RemoteCommand
{
public:
    vexa::platform::Inject<::vexa::game::DeliverRaceRewardSignal> DeliverRaceRewardSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;
};

}  // namespace vexa::game::race::logic
