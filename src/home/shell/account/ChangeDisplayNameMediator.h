#pragma once

#include "app/modals/DialogMediator.h"
#include "data/stores/IEntityModel.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/account/ChangeDisplayNameDialog.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shell
{

// Continue asks once more; a yes sends the name. Either answer ends the rename dialog.
class ChangeDisplayNameMediator : public modals::DialogMediator<ChangeDisplayNameDialog>
{
public:
    vexa::platform::Inject<shell::ChangeDisplayNameSignal> ChangeDisplayNameSignal{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void OnRegister() override;

private:
    void OnContinue();
};

}  // namespace vexa::game::home::shell
