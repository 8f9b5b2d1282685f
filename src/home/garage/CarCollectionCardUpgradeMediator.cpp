/*
 * Supplies the level-up overlay with the card, its large sprite and the first active vehicle in
 * the account rows.
 */
#include "home/garage/CarCollectionCardUpgradeMediator.h"

#include "framework/views/StoreRows.h"
#include "home/garage/CardAssets.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

void CarCollectionCardUpgradeMediator::Fill(CarCollectionCardUpgradeOverlay& view,
                                            const CollectionCardEntity& card)
{
    // Stays null when no vehicle is active; the overlay then gets an empty list of stat changes,
    // but the card and its sprite are still played.
    std::shared_ptr<VehicleEntity> active;
    for (const auto& vehicle : RowsOf<VehicleEntity>(AccountModel))
        if (vehicle->active)
        {
            active = vehicle;
            break;
        }
    view.SetData(card, CardAssets::Sprite(AssetManager.Get(), &card, AssetSize::L, true), active.get());
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::garage;
    declare.Mediates<CarCollectionCardUpgradeMediator, CarCollectionCardUpgradeOverlay>();
}
