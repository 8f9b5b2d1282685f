#pragma once

#include "home/team/stream/TeamStreamMemberChangeItemView.h"
#include "home/team/stream/TeamStreamItemViewMediator.h"

namespace vexa::game::home::team
{

// Fills a member change; a tap opens the member's context menu.
class TeamStreamMemberChangeItemViewMediator
    : public TeamStreamItemViewMediator<TeamStreamMemberChangeItemView>
{
public:
    void UpdateLocalization() override;

protected:
    void Fill(TeamStreamMemberChangeItemView& view) override;
    void OnClick() override { OpenUserContextMenu(); }
};

}  // namespace vexa::game::home::team
