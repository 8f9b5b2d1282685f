#pragma once

#include "framework/views/ScreenMediator.h"
#include "home/shell/HomeSignals.h"
#include "home/team/inbox/AchievementFriendInviteItem.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Collects the reward of the row's slot, and invites friends.
class AchievementFriendInviteItemMediator : public ScreenMediator<AchievementFriendInviteItem>
{
public:
    vexa::platform::Inject<shell::CollectAchievementActionSignal> CollectAchievementActionSignal{this};
    vexa::platform::Inject<shell::SendAppInviteSignal> SendAppInviteSignal{this};

    void OnRegister() override;
};

}  // namespace vexa::game::home::team
