#pragma once

#include "app/modals/DialogMediator.h"
#include "app/modals/SeasonStartInfoDialog.h"
#include "data/stores/IEntityModel.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::modals
{

// Fills the season dialog from the season configuration row as it is when the dialog registers; got it
// closes the dialog and every dialog beneath it.
class SeasonStartInfoMediator : public DialogMediator<SeasonStartInfoDialog>
{
public:
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void OnRegister() override;

private:
    void OnGotIt();
};

}  // namespace vexa::game::modals
