#pragma once

#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "home/garage/CarCardInfoDialog.h"
#include "home/garage/CardInfoMediator.h"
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
class CarCardInfoMediator : public CardInfoMediator<CarCardInfoDialog>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::LevelUpCarCardSignal> LevelUpCarCardSignal{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "CarCardInfoDialog"};

    void OnRegister() override;

private:
    void LevelUpPaid(std::uint32_t id) override;
};

}  // namespace vexa::game::home::garage
