/*
 * Resolves a vehicle's chassis, pattern and trail to assets by name, leaving a part null when no
 * name is found for it. OfOwnCar only finds the car's name through the account's card and leaves
 * the rest to Of.
 */
#include "home/garage/VehicleLook.h"

#include "framework/views/StoreRows.h"
#include "home/garage/GarageRules.h"

namespace vexa::game::home::garage
{

VehicleLook VehicleLook::Of(const VehicleEntity& vehicle, std::string_view carName,
                            const IAssetManager* assets, const IEntityModel* gameData)
{
    VehicleLook look;
    if (assets == nullptr) return look;
    // Without game data the list of customizations is empty, but the chassis can still be found,
    // as it needs only the car's name.
    const Customizations customs =
        gameData != nullptr ? RowsOf<CustomizationEntity>(gameData) : Customizations{};
    if (!carName.empty()) look.Chassis = assets->GetVehicleChassisAsset(carName);
    // The row stays in a local while the name, a view taken from it, is in use.
    const auto pattern = GarageRules::Applied(vehicle, static_cast<int>(CustomizationSlot::Pattern), customs);
    if (const std::string_view name = GarageRules::FirstData(pattern.get()); !name.empty())
        look.Pattern = assets->GetVehiclePatternAsset(name);
    const auto trail = GarageRules::Applied(vehicle, static_cast<int>(CustomizationSlot::Trail), customs);
    if (const std::string_view name = GarageRules::FirstData(trail.get()); !name.empty())
        look.Trail = assets->GetVehicleTrailAsset(name);
    return look;
}

VehicleLook VehicleLook::OfOwnCar(const VehicleEntity& vehicle, const IAssetManager* assets,
                                  const IEntityModel* account, const IEntityModel* gameData)
{
    auto card =
        account != nullptr ? RowOf<CollectionCardEntity>(account, vehicle.car_collection_card_id) : nullptr;
    // A card that is not held gives an empty name, so Of skips the chassis and still resolves
    // pattern and trail.
    const std::string name = card != nullptr ? card->v_car->name : std::string();
    return Of(vehicle, name, assets, gameData);
}

}  // namespace vexa::game::home::garage
