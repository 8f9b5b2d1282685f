#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ScreenMediator.h"
#include "home/team/inbox/UserProfileAchievements.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::team
{

// Builds the achievement rows from the player's slots once, and refreshes a slot's row when it changes.
class UserProfileAchievementsMediator : public ScreenMediator<UserProfileAchievements>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};

    void OnRegister() override;
    void OnAchievementChanged(const std::shared_ptr<AchievementSlotEntity>& slot);
};

}  // namespace vexa::game::home::team
