#pragma once

#include "data/rows/CardRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/assets/IAssetManager.h"

#include <memory>
#include <string_view>

namespace vexa::game::home::garage
{

// The car parts a vehicle's rows name, found in the shipped asset catalogues by name. An item the game data
// does not hold, or one without data, names nothing: that part keeps the default look.
struct VehicleLook
{
    std::shared_ptr<ChassisAsset> Chassis;
    std::shared_ptr<TextureAsset> Pattern;
    std::shared_ptr<TrailAsset> Trail;

    // The chassis of the car named by name.
    static VehicleLook Of(const VehicleEntity& vehicle, std::string_view carName, const IAssetManager* assets,
                          const IEntityModel* gameData);
    // The player's own car: the chassis of the account's card of the car.
    static VehicleLook OfOwnCar(const VehicleEntity& vehicle, const IAssetManager* assets,
                                const IEntityModel* account, const IEntityModel* gameData);
};

}  // namespace vexa::game::home::garage
