#include "data/rows/CardRows.h"

#include "data/rows/PowerUpIds.h"

#include <stdexcept>

namespace vexa::game
{
namespace
{
template <typename Row>
bool IsPresent(const NestedRow<Row>& row)
{
    return row->id != 0;
}

std::vector<std::string> EmptyTexts(std::size_t count) { return std::vector<std::string>(count); }
}  // namespace

VEXA_ROW_FIELDS(CardEntity, VEXA_FIELD(type) VEXA_FIELD(name) VEXA_FIELD(rarity) VEXA_FIELD(category)
                                VEXA_FIELD(max_level) VEXA_FIELD(reward_level) VEXA_FIELD(publish_stamp))

void CardEntity::AfterRead()
{
    if (!publish_stamp.empty()) PublishStamp = ParseStamp(publish_stamp);
}

VEXA_ROW_FIELDS(CarEntity, VEXA_FIELD(level) VEXA_FIELD(name) VEXA_FIELD(car_id) VEXA_FIELD(stats_labels)
                               VEXA_FIELD(stats_values) VEXA_FIELD(stats_units))
VEXA_ROW_FIELDS(ComponentEntity,
                VEXA_FIELD(level) VEXA_FIELD(name) VEXA_FIELD(component_id) VEXA_FIELD(stats_labels)
                    VEXA_FIELD(stats_values) VEXA_FIELD(stats_units))
VEXA_ROW_FIELDS(PerkEntity, VEXA_FIELD(level) VEXA_FIELD(name) VEXA_FIELD(perk_id) VEXA_FIELD(stats_labels)
                                VEXA_FIELD(stats_values) VEXA_FIELD(stats_units) VEXA_FIELD(stats_prefixes))

VEXA_ROW_FIELDS(PowerUpEntity,
                VEXA_FIELD(bit_field) VEXA_FIELD(cost) VEXA_FIELD(min_cost) VEXA_FIELD(type) VEXA_FIELD(level)
                    VEXA_FIELD(name) VEXA_FIELD(power_up_id) VEXA_FIELD(stats_labels) VEXA_FIELD(stats_values)
                        VEXA_FIELD(stats_units) VEXA_FIELD(stats_prefixes) VEXA_FIELD(bad_stats))

std::string PowerUpEntity::IconName() const
{
    std::string base = name;
    for (auto found = base.find(PowerUpEffectSuffix); found != std::string::npos;
         found = base.find(PowerUpEffectSuffix, found))
        base.erase(found, PowerUpEffectSuffix.size());
    return std::string(PowerUpIconPrefix) + base;
}

bool PowerUpEntity::IsEffect() const { return name.find(PowerUpEffectSuffix) != std::string::npos; }

bool PowerUpEntity::IsOrbitalDrop() const { return PowerUpIds::IsIn(PowerUpIds::OrbitalDrops, power_up_id); }

bool PowerUpEntity::IsOrbitalDropEffect() const
{
    return PowerUpIds::IsIn(PowerUpIds::OrbitalDropEffects, power_up_id);
}

bool PowerUpEntity::IsTouchAreaSensitive() const
{
    return PowerUpIds::IsIn(PowerUpIds::TouchAreaSensitive, power_up_id);
}

VEXA_ROW_FIELDS(PropertiesEntity, VEXA_FIELD(acceleration) VEXA_FIELD(braking) VEXA_FIELD(top_speed)
                                      VEXA_FIELD(health) VEXA_FIELD(performance) VEXA_FIELD(energy))

VEXA_ROW_FIELDS(CollectionCardEntity,
                VEXA_FIELD(amount) VEXA_FIELD(level) VEXA_FIELD(v_car) VEXA_FIELD(v_car_next_level)
                    VEXA_FIELD(v_card) VEXA_FIELD(v_card_upgrade_amount) VEXA_FIELD(v_card_upgrade_cost)
                        VEXA_FIELD(v_component) VEXA_FIELD(v_component_next_level) VEXA_FIELD(v_perk)
                            VEXA_FIELD(v_perk_next_level) VEXA_FIELD(v_power_up)
                                VEXA_FIELD(v_power_up_next_level) VEXA_FIELD(type))

std::string CollectionCardEntity::GetName() const
{
    if (IsPresent(v_power_up)) return v_power_up->name;
    if (IsPresent(v_perk)) return v_perk->name;
    if (IsPresent(v_component)) return v_component->name;
    if (IsPresent(v_car)) return v_car->name;
    return {};
}

std::int32_t CollectionCardEntity::GetSubLevel() const
{
    if (IsPresent(v_power_up)) return v_power_up->level;
    if (IsPresent(v_perk)) return v_perk->level;
    if (IsPresent(v_component)) return v_component->level;
    if (IsPresent(v_car)) return v_car->level;
    return 0;
}

std::int32_t CollectionCardEntity::GetSubLevelNext() const
{
    if (IsPresent(v_power_up_next_level)) return v_power_up_next_level->level;
    if (IsPresent(v_perk_next_level)) return v_perk_next_level->level;
    if (IsPresent(v_component_next_level)) return v_component_next_level->level;
    if (IsPresent(v_car_next_level)) return v_car_next_level->level;
    return 0;
}

std::string CollectionCardEntity::GetIconName() const
{
    if (IsPresent(v_power_up)) return v_power_up->IconName();
    if (IsPresent(v_perk)) return v_perk->IconName();
    if (IsPresent(v_component)) return v_component->IconName();
    if (IsPresent(v_car)) return v_car->IconName();
    return {};
}

std::vector<std::string> CollectionCardEntity::GetStatLabels() const
{
    if (IsPresent(v_car)) return v_car->stats_labels;
    if (IsPresent(v_component)) return v_component->stats_labels;
    if (IsPresent(v_perk)) return v_perk->stats_labels;
    if (IsPresent(v_power_up)) return v_power_up->stats_labels;
    return {};
}

std::vector<float> CollectionCardEntity::GetStatValues() const
{
    if (IsPresent(v_car)) return v_car->stats_values;
    if (IsPresent(v_component)) return v_component->stats_values;
    if (IsPresent(v_perk)) return v_perk->stats_values;
    if (IsPresent(v_power_up)) return v_power_up->stats_values;
    return {};
}

std::vector<float> CollectionCardEntity::GetStatValuesNext() const
{
    if (IsPresent(v_car_next_level)) return v_car_next_level->stats_values;
    if (IsPresent(v_component_next_level)) return v_component_next_level->stats_values;
    if (IsPresent(v_perk_next_level)) return v_perk_next_level->stats_values;
    if (IsPresent(v_power_up_next_level)) return v_power_up_next_level->stats_values;
    return {};
}

// The reader cannot tell a missing array from an empty one, so an empty array counts as not given and
// keeps the empty texts.
std::vector<std::string> CollectionCardEntity::GetStatUnits() const
{
    auto units = EmptyTexts(GetStatLabels().size());
    if (IsPresent(v_car) && !v_car->stats_units.empty()) units = v_car->stats_units;
    if (IsPresent(v_component) && !v_component->stats_units.empty()) units = v_component->stats_units;
    if (IsPresent(v_perk) && !v_perk->stats_units.empty()) units = v_perk->stats_units;
    if (IsPresent(v_power_up) && !v_power_up->stats_units.empty()) units = v_power_up->stats_units;
    return units;
}

std::vector<std::string> CollectionCardEntity::GetStatPrefix() const
{
    auto prefixes = EmptyTexts(GetStatLabels().size());
    if (IsPresent(v_perk) && !v_perk->stats_prefixes.empty()) prefixes = v_perk->stats_prefixes;
    if (IsPresent(v_power_up) && !v_power_up->stats_prefixes.empty()) prefixes = v_power_up->stats_prefixes;
    return prefixes;
}

std::vector<std::string> CollectionCardEntity::GetBadStats() const
{
    if (IsPresent(v_power_up)) return v_power_up->bad_stats;
    return EmptyTexts(GetStatLabels().size());
}

void CollectionCardEntity::SetType()
{
    if (IsPresent(v_car))
        type = CollectionCardTypes::Car;
    else if (IsPresent(v_component))
        type = CollectionCardTypes::Component;
    else if (IsPresent(v_perk))
        type = CollectionCardTypes::Perk;
    else if (IsPresent(v_power_up))
        type = CollectionCardTypes::PowerUp;
}

bool CollectionCardEntity::CanBeUpgraded() const
{
    return v_card_upgrade_amount > 0 && amount >= v_card_upgrade_amount;
}

bool CollectionCardEntity::IsFound() const { return level > 0; }

bool CollectionCardEntity::IsLocked(std::int32_t rewardLevel) const
{
    return level <= 0 && rewardLevel < v_card->reward_level;
}

VEXA_ROW_FIELDS(VehicleEntity,
                VEXA_FIELD(user_id) VEXA_FIELD(active) VEXA_FIELD(car_collection_card_id)
                    VEXA_FIELD(v_car_name) VEXA_FIELD(customization_id_color_1)
                        VEXA_FIELD(customization_id_color_2) VEXA_FIELD(customization_id_color_3)
                            VEXA_FIELD(customization_id_pattern) VEXA_FIELD(customization_id_trail)
                                VEXA_FIELD(customization_id_signal_horn) VEXA_FIELD(engine_collection_card_id)
                                    VEXA_FIELD(hull_collection_card_id) VEXA_FIELD(stats_labels)
                                        VEXA_FIELD(stats_values) VEXA_FIELD(stats_units)
                                            VEXA_FIELD(stats_prefixes) VEXA_FIELD(bad_stats)
                                                VEXA_FIELD(v_properties))

void VehicleEntity::Create(const VehicleEntity& other)
{
    if (&other != this) *this = other;
}

VEXA_ROW_FIELDS(CustomizationEntity,
                VEXA_FIELD(data) VEXA_FIELD(name) VEXA_FIELD(player_level) VEXA_FIELD(car_id)
                    VEXA_FIELD(price_hard) VEXA_FIELD(reward_level) VEXA_FIELD(type))

vexa::platform::Color CustomizationEntity::ColorAt(std::size_t index) const
{
    vexa::platform::Color color = vexa::platform::Color::Clear();
    if (index < data.size()) vexa::platform::Color::TryParseHtmlString(data[index], color);
    return color;
}

vexa::platform::Color CustomizationEntity::BaseColor() const { return ColorAt(0); }
vexa::platform::Color CustomizationEntity::LayerColor() const { return ColorAt(1); }
vexa::platform::Color CustomizationEntity::TireColor() const { return ColorAt(2); }
vexa::platform::Color CustomizationEntity::CockpitColor() const { return ColorAt(3); }
vexa::platform::Color CustomizationEntity::PatternColor() const { return ColorAt(4); }

std::string CustomizationEntity::Pattern() const
{
    return (data.empty() ? std::string() : data[0]) + "_" + std::to_string(car_id);
}

std::string CustomizationEntity::Trail() const { return data.empty() ? std::string() : data[0]; }

VEXA_ROW_FIELDS(OwnedCustomizationEntity, VEXA_FIELD(customization_id))

std::string_view DeckEntity::GetTableName() const
{
    throw std::logic_error("DeckEntity::GetTableName is not implemented");
}

bool DeckEntity::ReadRow(simdjson::dom::object row, std::string& error)
{
    return Fields().Read(*this, row, error);
}

std::optional<FieldValue> DeckEntity::GetFieldValue(std::string_view name) const
{
    return Fields().Get(*this, name);
}

// The deck members, listed once for the base and both deck rows.
#define VEXA_DECK_FIELDS VEXA_FIELD(active) VEXA_FIELD(preset) VEXA_FIELD(collection_card_ids)
VEXA_ROW_FIELDS(DeckEntity, VEXA_DECK_FIELDS)
VEXA_ROW_FIELDS(CardDeckEntity, VEXA_DECK_FIELDS)
VEXA_ROW_FIELDS(PerkDeckEntity, VEXA_DECK_FIELDS VEXA_FIELD(unlocked_slots))
#undef VEXA_DECK_FIELDS

VEXA_ROW_FIELDS(ResultLoadOutEntity, VEXA_FIELD(level) VEXA_FIELD(amount) VEXA_FIELD(card)
                                         VEXA_FIELD(v_power_up) VEXA_FIELD(v_component))

}  // namespace vexa::game
