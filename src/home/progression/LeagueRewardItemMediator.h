#pragma once

#include "framework/views/ScreenMediator.h"
#include "home/progression/LeagueRewardItem.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Asks the league summary's card popup to explain the icon's card.
class LeagueRewardItemMediator : public ScreenMediator<LeagueRewardItem>
{
public:
    vexa::platform::Inject<shell::LeagueSummaryCardInfoSignal> CardInfoSignal{this};

    void OnRegister() override;

private:
    void OnClicked();
};

}  // namespace vexa::game::home::progression
