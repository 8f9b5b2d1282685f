#pragma once

#include "framework/views/ModalManagers.h"
#include "home/shell/HomeSignals.h"
#include "home/team/stream/TeamStreamFriendlyBattleRequestItemView.h"
#include "home/team/stream/TeamStreamItemViewMediator.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::team
{

// Fills a team mate's battle challenge; accepting it needs races switched on by the server, otherwise the
// player is told so.
class TeamStreamFriendlyBattleRequestItemViewMediator
    : public TeamStreamItemViewMediator<TeamStreamFriendlyBattleRequestItemView>
{
public:
    vexa::platform::Inject<shell::AcceptFriendlyTeamBattleSignal> AcceptFriendlyTeamBattleSignal{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};

    void UpdateLocalization() override;

protected:
    void Fill(TeamStreamFriendlyBattleRequestItemView& view) override;

private:
    void OnAccept();
    bool _listensToAccept = false;
};

}  // namespace vexa::game::home::team
