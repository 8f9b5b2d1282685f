#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "home/progression/SeasonRewardDialog.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::progression
{

// Fills the season reward dialog from the player's season participation; open, once the count has run,
// claims the season reward once and closes the dialogs.
class SeasonRewardMediator : public modals::DialogMediator<SeasonRewardDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<shell::GetSeasonRewardSignal> GetSeasonRewardSignal{this};

    void OnRegister() override;

private:
    void OnOpen();

    bool _opened = false;
};

}  // namespace vexa::game::home::progression
