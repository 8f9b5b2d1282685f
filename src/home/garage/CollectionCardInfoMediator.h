#pragma once

#include "data/MainValueObjects.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ModalManagers.h"
#include "home/garage/CardInfoMediator.h"
#include "home/garage/CollectionCardInfoDialog.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::garage
{

// Shows the card its tile left in "CollectionCardInfoDialog" and runs the level-up decision on its upgrade
// and unlock buttons: with enough copies and credits the level-up goes out at once, missing credits go
// through the credits shortfall dialog, missing copies through the buy-level-up dialog.
class CollectionCardInfoMediator : public CardInfoMediator<CollectionCardInfoDialog>
{
public:
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::EquipCardSignal> EquipCardSignal{this};
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "CollectionCardInfoDialog"};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};

    void OnRegister() override;

private:
    void OnEquip();
    void LevelUpPaid(std::uint32_t id) override;
};

}  // namespace vexa::game::home::garage
