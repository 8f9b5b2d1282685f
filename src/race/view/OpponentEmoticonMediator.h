#pragma once

#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/OpponentEmoticonView.h"

namespace vexa::game::race::view
{

// Shows the emoticons of the other car (the player's own, echoed by the server, are not shown) and moves
// the view above the result overlay.
class OpponentEmoticonMediator : public ScreenMediator<OpponentEmoticonView>
{
public:
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};

    void OnRegister() override;

    void OnEmoticon(const logic::EmoticonStatsVo& emoticon);
    void OnShowRaceResult();
};

}  // namespace vexa::game::race::view
