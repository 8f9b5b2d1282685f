#pragma once

#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "home/team/friends/UserSearchItemView.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::team
{

// Fills a found player's row once it has its hit, with the team's logo from the assets.
class UserSearchItemViewMediator
    : public ItemMediator<UserSearchItemView, std::shared_ptr<ResultUserSearchEntity>>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};

    void OnViewInitialized() override;
    void UpdateLocalization() override;
};

}  // namespace vexa::game::home::team
