#pragma once

#include "app/modals/DialogMediator.h"
#include "home/team/box/TeamToolboxInfoDialog.h"

namespace vexa::game::home::team
{

// Shows the team box's rules; got it closes the dialog as the back button does.
class TeamToolboxInfoDialogMediator : public modals::DialogMediator<TeamToolboxInfoDialog>
{
public:
    void OnRegister() override;
};

}  // namespace vexa::game::home::team
