#pragma once

#include "home/garage/CardUpgradeOverlay.h"

#include <vector>

namespace vexa::game::home::garage
{

// The level-up of a car, engine or hull card (scene 65), with the active car's stats: each change of the
// card is shown on the car's stat of the same label, ending at the car's value as the reply left it.
class CarCollectionCardUpgradeOverlay : public CardUpgradeOverlay
{
public:
    using CardUpgradeOverlay::CardUpgradeOverlay;

    // `collectionCard` is the row before the level-up.
    void SetData(const CollectionCardEntity& collectionCard, std::optional<vexa::platform::Sprite> icon,
                 const VehicleEntity* vehicle);

    // The card's changes on the vehicle's stats, matched by label; a card stat the car does not list is left
    // out.
    static std::vector<StatChange> ChangesOnVehicle(const CollectionCardEntity& card,
                                                    const VehicleEntity* vehicle);
};

}  // namespace vexa::game::home::garage
