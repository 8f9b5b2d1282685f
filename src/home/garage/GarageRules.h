#pragma once

#include "data/rows/CardRows.h"
#include "platform/math/Color.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vexa::game::home::garage
{

using Customizations = std::vector<std::shared_ptr<CustomizationEntity>>;
using OwnedCustomizations = std::vector<std::shared_ptr<OwnedCustomizationEntity>>;
using Vehicles = std::vector<std::shared_ptr<VehicleEntity>>;

// The six customization slots of a car, in the order the garage lists them; the index is also the
// chooser's custom type.
enum class CustomizationSlot : std::int32_t
{
    ColorOne = 0,
    ColorTwo = 1,
    ColorThree = 2,
    Pattern = 3,
    Trail = 4,
    Horn = 5,
};

// The garage's rules over the car rows, the catalogue of customizations and what the player owns. An id
// of 0, or one that names no item of the slot's type, applies nothing: the slot and the car show the
// default look, and nothing is priced or bought for it.
struct GarageRules
{
    static constexpr int SlotCount = 6;

    // "color", "pattern", "trail" or "signal_horn"; empty for an index outside the slots.
    static std::string_view TypeOf(int slot);
    static std::uint32_t IdOf(const VehicleEntity& car, int slot);
    static void SetId(VehicleEntity& car, int slot, std::uint32_t id);
    // The first item of the slot's type with the car's id for that slot.
    static std::shared_ptr<CustomizationEntity> Applied(const VehicleEntity& car, int slot,
                                                        const Customizations& customs);
    static std::shared_ptr<CustomizationEntity> Find(std::uint32_t id, const Customizations& customs);
    static bool IsOwned(std::uint32_t id, const OwnedCustomizations& owned);
    // False for colour 2 applied as colour 1, and colour 3 applied as colour 1 or 2: a colour on two or
    // three slots is priced and bought once.
    static bool IsFirstOfItsColor(const VehicleEntity& car, int slot);
    // The antimatter price of the applied items not owned yet.
    static std::int32_t TotalPrice(const VehicleEntity& car, const Customizations& customs,
                                   const OwnedCustomizations& owned);
    // What buy-all buys: the applied items not owned, each once, in slot order.
    static Customizations ToBuy(const VehicleEntity& car, const Customizations& customs,
                                const OwnedCustomizations& owned);
    // What the server is sent for a car: its id and the customization ids the player owns, 0 for the rest.
    static std::shared_ptr<VehicleEntity> SavedCopy(const VehicleEntity& car,
                                                    const OwnedCustomizations& owned);

    // The player's cars by id, ascending.
    static Vehicles Sorted(Vehicles vehicles);
    static std::optional<std::size_t> ActiveIndex(const Vehicles& sorted);
    // The index an arrow steps to from the active car (+1 next, -1 previous), wrapping at both ends; none
    // without an active car.
    static std::optional<std::size_t> Step(const Vehicles& sorted, int direction);
    // The car of that id in `captured`, else in `fresh`; none in neither.
    static std::shared_ptr<VehicleEntity> SameCar(std::uint32_t id, const Vehicles& captured,
                                                  const Vehicles& fresh);

    // The car's seven paint colours: both primaries and the tyres from colour 1, both secondaries and the
    // cockpit from colour 2, the pattern colour from colour 3. A missing item paints DefaultColor.
    static constexpr vexa::platform::Color DefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    static std::array<vexa::platform::Color, 7> PaintColors(const CustomizationEntity* colorOne,
                                                            const CustomizationEntity* colorTwo,
                                                            const CustomizationEntity* colorThree);
    // An item's first data entry (a pattern's or trail's asset name); empty when it has none.
    static std::string_view FirstData(const CustomizationEntity* item);
};

}  // namespace vexa::game::home::garage
