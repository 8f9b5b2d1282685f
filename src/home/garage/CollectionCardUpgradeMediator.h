#pragma once

#include "home/garage/CardUpgradeMediator.h"
#include "home/garage/CollectionCardUpgradeOverlay.h"

namespace vexa::game::home::garage
{

// Plays the level-up of the card row that the level-up command left in "CollectionCardLevelUpOverlay".
class CollectionCardUpgradeMediator : public CardUpgradeMediator<CollectionCardUpgradeOverlay>
{
public:
    vexa::platform::Inject<LoadModalVo> ModalVo{this, "CollectionCardLevelUpOverlay"};

protected:
    LoadModalVo* Descriptor() const override { return ModalVo.Get(); }
    void Fill(CollectionCardUpgradeOverlay& view, const CollectionCardEntity& card) override;
};

}  // namespace vexa::game::home::garage
