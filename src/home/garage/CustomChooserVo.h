#pragma once

#include "data/rows/CardRows.h"

#include <cstdint>
#include <memory>

namespace vexa::game::home::garage
{

// What the garage hands the customization chooser: the car being edited and the slot tapped (0 colour 1,
// 1 colour 2, 2 colour 3, 3 pattern, 4 trail, 5 signal horn).
struct CustomChooserVo
{
    CustomChooserVo(std::shared_ptr<VehicleEntity> vehicleValue, std::int32_t customTypeValue)
        : vehicle(std::move(vehicleValue))
        , customType(customTypeValue)
    {
    }

    std::shared_ptr<VehicleEntity> vehicle;
    std::int32_t customType = 0;
};

}  // namespace vexa::game::home::garage
