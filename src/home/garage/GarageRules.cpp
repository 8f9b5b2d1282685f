/*
 * Answers the garage's questions about cars, catalogue items and ownership without keeping any
 * state. IdOf, SetId and TypeOf translate a slot index into a car field and an item type, and the
 * pricing, buying and saving rules loop over the slots through them. TotalPrice adds up what ToBuy
 * returns, so the price shown and the items bought follow one rule. Sorted, ActiveIndex and Step
 * work on the car list, which has to be sorted first for the arrows to follow id order.
 */
#include "home/garage/GarageRules.h"

#include <algorithm>

namespace vexa::game::home::garage
{

std::string_view GarageRules::TypeOf(int slot)
{
    // The enum has a fixed underlying type, so casting an index outside the slots is well defined;
    // it matches no case and reaches the empty result.
    switch (static_cast<CustomizationSlot>(slot))
    {
        case CustomizationSlot::ColorOne:
        case CustomizationSlot::ColorTwo:
        case CustomizationSlot::ColorThree: return CustomizationEntity::TYPE_COLOR;
        case CustomizationSlot::Pattern: return CustomizationEntity::TYPE_PATTERN;
        case CustomizationSlot::Trail: return CustomizationEntity::TYPE_TRAIL;
        case CustomizationSlot::Horn: return CustomizationEntity::TYPE_HORN;
    }
    return {};
}

std::uint32_t GarageRules::IdOf(const VehicleEntity& car, int slot)
{
    switch (static_cast<CustomizationSlot>(slot))
    {
        case CustomizationSlot::ColorOne: return car.customization_id_color_1;
        case CustomizationSlot::ColorTwo: return car.customization_id_color_2;
        case CustomizationSlot::ColorThree: return car.customization_id_color_3;
        case CustomizationSlot::Pattern: return car.customization_id_pattern;
        case CustomizationSlot::Trail: return car.customization_id_trail;
        case CustomizationSlot::Horn: return car.customization_id_signal_horn;
    }
    // 0 is also what a slot without an item holds, so callers treat a bad index as nothing
    // applied.
    return 0;
}

void GarageRules::SetId(VehicleEntity& car, int slot, std::uint32_t id)
{
    switch (static_cast<CustomizationSlot>(slot))
    {
        case CustomizationSlot::ColorOne: car.customization_id_color_1 = id; return;
        case CustomizationSlot::ColorTwo: car.customization_id_color_2 = id; return;
        case CustomizationSlot::ColorThree: car.customization_id_color_3 = id; return;
        case CustomizationSlot::Pattern: car.customization_id_pattern = id; return;
        case CustomizationSlot::Trail: car.customization_id_trail = id; return;
        case CustomizationSlot::Horn: car.customization_id_signal_horn = id; return;
    }
}

std::shared_ptr<CustomizationEntity> GarageRules::Applied(const VehicleEntity& car, int slot,
                                                          const Customizations& customs)
{
    const std::uint32_t id = IdOf(car, slot);
    const std::string_view type = TypeOf(slot);
    if (id == 0 || type.empty()) return nullptr;
    // Type and id must both match, so a trail's id stored in the pattern slot applies nothing.
    for (const auto& item : customs)
        if (item && item->type == type && item->id == id) return item;
    return nullptr;
}

std::shared_ptr<CustomizationEntity> GarageRules::Find(std::uint32_t id, const Customizations& customs)
{
    if (id == 0) return nullptr;
    // Compares the id alone, unlike Applied, so the item may be of any type.
    for (const auto& item : customs)
        if (item && item->id == id) return item;
    return nullptr;
}

bool GarageRules::IsOwned(std::uint32_t id, const OwnedCustomizations& owned)
{
    return std::any_of(owned.begin(), owned.end(),
                       [id](const auto& row) { return row && row->customization_id == id; });
}

bool GarageRules::IsFirstOfItsColor(const VehicleEntity& car, int slot)
{
    const std::uint32_t id = IdOf(car, slot);
    // With colours 7, 9, 7 the third slot is a repeat of the first and gives false; with 7, 7, 7
    // only the first slot gives true.
    if (slot == static_cast<int>(CustomizationSlot::ColorTwo)) return id != car.customization_id_color_1;
    if (slot == static_cast<int>(CustomizationSlot::ColorThree))
        return id != car.customization_id_color_1 && id != car.customization_id_color_2;
    return true;
}

Customizations GarageRules::ToBuy(const VehicleEntity& car, const Customizations& customs,
                                  const OwnedCustomizations& owned)
{
    Customizations items;
    for (int slot = 0; slot < SlotCount; ++slot)
    {
        auto item = Applied(car, slot, customs);
        // All three conditions matter: an item that exists, is not owned, and is not a colour
        // already counted on an earlier slot.
        if (item && !IsOwned(item->id, owned) && IsFirstOfItsColor(car, slot))
            items.push_back(std::move(item));
    }
    return items;
}

std::int32_t GarageRules::TotalPrice(const VehicleEntity& car, const Customizations& customs,
                                     const OwnedCustomizations& owned)
{
    std::int32_t total = 0;
    // One colour priced 50 on all three colour slots plus a trail priced 80 gives 130, not 230.
    for (const auto& item : ToBuy(car, customs, owned)) total += item->price_hard;
    return total;
}

std::shared_ptr<VehicleEntity> GarageRules::SavedCopy(const VehicleEntity& car,
                                                      const OwnedCustomizations& owned)
{
    // Starts from a new entity, so the previewed car keeps its items. Only the id and the slot ids
    // are filled in; other fields keep their defaults.
    auto copy = std::make_shared<VehicleEntity>();
    copy->id = car.id;
    for (int slot = 0; slot < SlotCount; ++slot)
    {
        const std::uint32_t id = IdOf(car, slot);
        SetId(*copy, slot, IsOwned(id, owned) ? id : 0);
    }
    return copy;
}

Vehicles GarageRules::Sorted(Vehicles vehicles)
{
    // The comparison dereferences both cars, so null entries have to go first. The list came by
    // value, and the caller's own order is untouched.
    std::erase(vehicles, nullptr);
    std::stable_sort(vehicles.begin(), vehicles.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
    return vehicles;
}

std::optional<std::size_t> GarageRules::ActiveIndex(const Vehicles& sorted)
{
    // If several cars are flagged active, the one with the lowest index wins.
    for (std::size_t index = 0; index < sorted.size(); ++index)
        if (sorted[index] && sorted[index]->active) return index;
    return std::nullopt;
}

std::optional<std::size_t> GarageRules::Step(const Vehicles& sorted, int direction)
{
    const std::optional<std::size_t> active = ActiveIndex(sorted);
    if (!active) return std::nullopt;
    const std::size_t count = sorted.size();
    // With three cars, next from index 2 gives 0 and previous from index 0 gives 2. A single car
    // steps to itself, and a direction of 0 counts as next.
    if (direction >= 0) return *active + 1 < count ? *active + 1 : 0;
    return *active > 0 ? *active - 1 : count - 1;
}

std::shared_ptr<VehicleEntity> GarageRules::SameCar(std::uint32_t id, const Vehicles& captured,
                                                    const Vehicles& fresh)
{
    // The captured list is searched first, so a car found in both comes back as the object that
    // may carry a preview.
    for (const Vehicles* list : {&captured, &fresh})
        for (const auto& car : *list)
            if (car && car->id == id) return car;
    return nullptr;
}

std::array<vexa::platform::Color, 7> GarageRules::PaintColors(const CustomizationEntity* colorOne,
                                                              const CustomizationEntity* colorTwo,
                                                              const CustomizationEntity* colorThree)
{
    using vexa::platform::Color;
    // Takes the accessor as a member pointer, so the null check is written once for all seven
    // colours.
    auto of = [](const CustomizationEntity* item, Color (CustomizationEntity::*accessor)() const) {
        return item != nullptr ? (item->*accessor)() : DefaultColor;
    };
    return {
        of(colorOne, &CustomizationEntity::BaseColor),     of(colorOne, &CustomizationEntity::LayerColor),
        of(colorTwo, &CustomizationEntity::BaseColor),     of(colorTwo, &CustomizationEntity::LayerColor),
        of(colorOne, &CustomizationEntity::TireColor),     of(colorTwo, &CustomizationEntity::CockpitColor),
        of(colorThree, &CustomizationEntity::PatternColor)};
}

std::string_view GarageRules::FirstData(const CustomizationEntity* item)
{
    // The view points into the item's own data, so it is valid only while the item lives and that
    // entry is unchanged.
    return item != nullptr && !item->data.empty() ? std::string_view(item->data.front()) : std::string_view();
}

}  // namespace vexa::game::home::garage
