#pragma once

#include "home/team/stream/TeamStreamMessageItemView.h"
#include "home/team/stream/TeamStreamItemViewMediator.h"

namespace vexa::game::home::team
{

// Fills a chat message; a tap opens the author's context menu.
class TeamStreamMessageItemViewMediator : public TeamStreamItemViewMediator<TeamStreamMessageItemView>
{
public:
protected:
    void Fill(TeamStreamMessageItemView& view) override;
    void OnClick() override { OpenUserContextMenu(); }
};

}  // namespace vexa::game::home::team
