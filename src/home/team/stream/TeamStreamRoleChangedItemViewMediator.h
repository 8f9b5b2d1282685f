#pragma once

#include "home/team/stream/TeamStreamRoleChangedItemView.h"
#include "home/team/stream/TeamStreamItemViewMediator.h"

namespace vexa::game::home::team
{

// Fills a role change; a tap opens the member's context menu.
class TeamStreamRoleChangedItemViewMediator : public TeamStreamItemViewMediator<TeamStreamRoleChangedItemView>
{
public:
    void UpdateLocalization() override;

protected:
    void Fill(TeamStreamRoleChangedItemView& view) override;
    void OnClick() override { OpenUserContextMenu(); }
};

}  // namespace vexa::game::home::team
