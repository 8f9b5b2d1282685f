#pragma once

#include "app/modals/DialogMediator.h"
#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "home/garage/CarCardInfoDialog.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::garage
{

// Shows the garage tile's card that "CarCardInfoDialog" holds, with the active car's stats, and runs the
// level-up decision on its upgrade button: enough copies and credits level up at once (overlay 56), missing
// credits paid with antimatter go through the car card level-up (overlay 65), missing copies through the
// buy-level-up dialog while card compensation is active.
class CarCardInfoMediator : public modals::DialogMediator<CarCardInfoDialog>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::LevelUpCarCardSignal> LevelUpCarCardSignal{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "CarCardInfoDialog"};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<shell::LevelUpCardSignal> LevelUpCardSignal{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

private:
    void OnUpgrade();

    std::shared_ptr<CollectionCardEntity> _collectionCard;
};

}  // namespace vexa::game::home::garage
