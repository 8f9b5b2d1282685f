#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/EmoticonWidget.h"

namespace vexa::game::race::view
{

// Shows the own emoticon widget from the countdown on, except to a player without a league and in training
// races, and sends its emoticons and the opponent's muting. Muting is only reported: the opponent's
// emoticons still show.
class EmoticonWidgetMediator : public ScreenMediator<EmoticonWidget>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<logic::MuteOpponentSignal> MuteOpponentSignal{this};
    vexa::platform::Inject<logic::RaceCountdownSignal> RaceCountdownSignal{this};
    vexa::platform::Inject<logic::RaceStartSignal> RaceStartSignal{this};
    vexa::platform::Inject<logic::SendEmoticonSignal> SendEmoticonSignal{this};

    void OnRegister() override;

    void OnShowRaceResult();
};

}  // namespace vexa::game::race::view
