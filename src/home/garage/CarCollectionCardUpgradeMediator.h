#pragma once

#include "data/stores/IEntityModel.h"
#include "home/garage/CardUpgradeMediator.h"
#include "home/garage/CarCollectionCardUpgradeOverlay.h"

namespace vexa::game::home::garage
{

// Plays the level-up of the car card row left in "CarCollectionCardLevelUpOverlay" on the active car.
class CarCollectionCardUpgradeMediator : public CardUpgradeMediator<CarCollectionCardUpgradeOverlay>
{
public:
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "CarCollectionCardLevelUpOverlay"};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};

protected:
    LoadModalVo* Descriptor() const override { return ModalVo.Get(); }
    void Fill(CarCollectionCardUpgradeOverlay& view, const CollectionCardEntity& card) override;
};

}  // namespace vexa::game::home::garage
