#pragma once

#include "data/rows/AccountRows.h"
#include "home/garage/CollectionCardItemMediator.h"
#include "home/garage/PowerUpCollectionCardItem.h"

#include <memory>

namespace vexa::game::home::garage
{

// The power-up tile's mediator also places the tutorial hints: the upgrade step's on the TuneUp card, else
// the loadout step's on the Mine card.
class PowerUpCollectionCardItemMediator : public CollectionCardItemMediator<PowerUpCollectionCardItem>
{
public:
    void OnRegister() override;
    void OnTutorialChanged(std::shared_ptr<TutorialEntity> tutorial);

    // The hint a tile of that power-up shows for that tutorial progress; None for no hint.
    static TutorialSteps HintFor(std::uint32_t powerUpId, std::int32_t progress);
};

}  // namespace vexa::game::home::garage
