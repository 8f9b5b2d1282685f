/*
 * Turns a card's stat changes into changes of the vehicle's totals and plays them; without a
 * vehicle the list is empty.
 */
#include "home/garage/CarCollectionCardUpgradeOverlay.h"

#include <algorithm>

namespace vexa::game::home::garage
{

std::vector<CardUpgradeOverlay::StatChange> CarCollectionCardUpgradeOverlay::ChangesOnVehicle(
    const CollectionCardEntity& card, const VehicleEntity* vehicle)
{
    std::vector<StatChange> changes;
    if (vehicle == nullptr) return changes;
    for (StatChange change : ChangesOf(card))
    {
        const auto found =
            std::find(vehicle->stats_labels.begin(), vehicle->stats_labels.end(), change.Label);
        const std::size_t index = static_cast<std::size_t>(found - vehicle->stats_labels.begin());
        // Labels and values are separate lists, so a label whose position lies past the end of the
        // values is skipped as well.
        if (found == vehicle->stats_labels.end() || index >= vehicle->stats_values.size()) continue;
        // The difference must be taken before NewValue is overwritten. A card stat going from 10
        // to 15 on a car whose value is now 120 is shown as 115 to 120.
        const float difference = change.NewValue - change.OldValue;
        change.NewValue = vehicle->stats_values[index];
        change.OldValue = change.NewValue - difference;
        changes.push_back(std::move(change));
    }
    return changes;
}

void CarCollectionCardUpgradeOverlay::SetData(const CollectionCardEntity& collectionCard,
                                              std::optional<vexa::platform::Sprite> icon,
                                              const VehicleEntity* vehicle)
{
    Play(collectionCard, std::move(icon), ChangesOnVehicle(collectionCard, vehicle));
}

}  // namespace vexa::game::home::garage
