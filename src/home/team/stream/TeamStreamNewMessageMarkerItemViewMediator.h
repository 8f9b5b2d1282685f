#pragma once

#include "home/team/stream/TeamStreamNewMessageMarkerItemView.h"
#include "home/team/stream/TeamStreamItemViewMediator.h"

namespace vexa::game::home::team
{

// Labels the marker of the first unseen item; taps on it do nothing.
class TeamStreamNewMessageMarkerItemViewMediator
    : public TeamStreamItemViewMediator<TeamStreamNewMessageMarkerItemView>
{
public:
    void UpdateLocalization() override;

protected:
    void Fill(TeamStreamNewMessageMarkerItemView& view) override;
};

}  // namespace vexa::game::home::team
