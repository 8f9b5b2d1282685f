#pragma once

#include "data/rows/Entity.h"
#include "data/rows/NestedRow.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{

// A card of the catalogue.
class CardEntity final : public Entity
{
    VEXA_ENTITY(CardEntity, "Card")

public:
    std::string type;
    std::string name;
    std::string rarity;  // "common", "rare", "epic" or "legendary"
    std::string category;
    std::int32_t max_level = 0;
    std::int32_t reward_level = 0;  // the reward level from which the card can be found
    std::string publish_stamp;

    DateTime PublishStamp;

    void AfterRead() override;
};

// A car at one level.
class CarEntity final : public Entity
{
    VEXA_ENTITY(CarEntity, "Car")

public:
    static constexpr std::string_view CarIconPrefix = "car_";

    std::int16_t level = 0;
    std::string name;
    std::uint32_t car_id = 0;
    std::vector<std::string> stats_labels;
    std::vector<float> stats_values;
    std::vector<std::string> stats_units;

    std::string IconName() const { return std::string(CarIconPrefix) + name; }
};

class ComponentEntity final : public Entity
{
    VEXA_ENTITY(ComponentEntity, "Component")

public:
    static constexpr std::string_view ComponentIconPrefix = "component_";

    std::int16_t level = 0;
    std::string name;
    std::uint32_t component_id = 0;
    std::vector<std::string> stats_labels;
    std::vector<float> stats_values;
    std::vector<std::string> stats_units;

    std::string IconName() const { return std::string(ComponentIconPrefix) + name; }
};

class PerkEntity final : public Entity
{
    VEXA_ENTITY(PerkEntity, "Perk")

public:
    static constexpr std::string_view PerkIconPrefix = "perk_";

    std::int16_t level = 0;
    std::string name;
    std::uint32_t perk_id = 0;
    std::vector<std::string> stats_labels;
    std::vector<float> stats_values;
    std::vector<std::string> stats_units;
    std::vector<std::string> stats_prefixes;

    std::string IconName() const { return std::string(PerkIconPrefix) + name; }
};

// A power-up, or the effect of one on the other car (id 1000 + the power-up's id), at one level.
class PowerUpEntity final : public Entity
{
    VEXA_ENTITY(PowerUpEntity, "PowerUp")

public:
    static constexpr std::string_view PowerUpIconPrefix = "powerup_";
    static constexpr std::string_view PowerUpEffectSuffix = "_effect";

    std::int32_t bit_field = 0;
    std::int16_t cost = 0;  // energy cost
    bool min_cost = false;
    std::string type;
    std::int16_t level = 0;
    std::string name;
    std::uint32_t power_up_id = 0;
    std::vector<std::string> stats_labels;
    std::vector<float> stats_values;
    std::vector<std::string> stats_units;
    std::vector<std::string> stats_prefixes;
    std::vector<std::string> bad_stats;

    // An effect shows the icon of its power-up.
    std::string IconName() const;
    bool IsEffect() const;
    // The power-ups dropped from orbit onto the track.
    bool IsOrbitalDrop() const;
    bool IsOrbitalDropEffect() const;
    // The power-ups aimed by where the player touches.
    bool IsTouchAreaSensitive() const;
};

// A vehicle's performance values.
class PropertiesEntity final : public Entity
{
    VEXA_ENTITY(PropertiesEntity, "Performance")

public:
    float acceleration = 0.0f;
    float braking = 0.0f;
    float top_speed = 0.0f;
    float health = 0.0f;
    float performance = 0.0f;
    float energy = 0.0f;
};

// The values of CollectionCardEntity::type.
struct CollectionCardTypes
{
    static constexpr std::string_view None = "none";
    static constexpr std::string_view Car = "car";
    static constexpr std::string_view Component = "component";
    static constexpr std::string_view Perk = "perk";
    static constexpr std::string_view PowerUp = "power_up";
};

// One card in the player's collection with the row of its kind (car, component, perk or power-up) at the
// current and the next level. Every nested row reads as present, with id 0 when the server row left it out;
// a kind row counts only when its id is not 0.
class CollectionCardEntity final : public Entity
{
    VEXA_ENTITY(CollectionCardEntity, "CollectionCard")

public:
    static constexpr std::string_view TypeKey = "type";

    std::int32_t amount = 0;  // copies held
    std::int32_t level = 0;   // 0 while not found
    // A card names two or three of its nine nested rows, so they are built only when read. The four rows that
    // SetType and the getters look at come first, side by side.
    NestedRow<CarEntity> v_car;
    NestedRow<ComponentEntity> v_component;
    NestedRow<PerkEntity> v_perk;
    NestedRow<PowerUpEntity> v_power_up;
    NestedRow<CardEntity> v_card;
    std::int32_t v_card_upgrade_amount = 0;  // copies needed for the next level
    std::int32_t v_card_upgrade_cost = 0;
    NestedRow<CarEntity> v_car_next_level;
    NestedRow<ComponentEntity> v_component_next_level;
    NestedRow<PerkEntity> v_perk_next_level;
    NestedRow<PowerUpEntity> v_power_up_next_level;
    std::string type;

    // Name, levels and icon look at power-up, perk, component, car in this order; empty or 0 when no kind
    // row is present.
    std::string GetName() const;
    std::int32_t GetSubLevel() const;
    std::int32_t GetSubLevelNext() const;
    std::string GetIconName() const;
    // The stat arrays look at car, component, perk, power-up in this order; empty when none is present.
    std::vector<std::string> GetStatLabels() const;
    std::vector<float> GetStatValues() const;
    std::vector<float> GetStatValuesNext() const;
    // As many texts as GetStatLabels, empty where a row gives none.
    std::vector<std::string> GetStatUnits() const;
    std::vector<std::string> GetStatPrefix() const;
    std::vector<std::string> GetBadStats() const;
    // Sets `type` after the first present kind row (car, component, perk, power-up); unchanged when none.
    void SetType();
    bool CanBeUpgraded() const;
    bool IsFound() const;
    bool IsLocked(std::int32_t rewardLevel) const;
};

// One of the player's cars as equipped.
class VehicleEntity final : public Entity
{
    VEXA_ENTITY(VehicleEntity, "Vehicle")

public:
    std::uint32_t user_id = 0;
    bool active = false;
    std::uint32_t car_collection_card_id = 0;
    std::string v_car_name;
    std::uint32_t customization_id_color_1 = 0;
    std::uint32_t customization_id_color_2 = 0;
    std::uint32_t customization_id_color_3 = 0;
    std::uint32_t customization_id_pattern = 0;
    std::uint32_t customization_id_trail = 0;
    std::uint32_t customization_id_signal_horn = 0;
    std::uint32_t engine_collection_card_id = 0;
    std::uint32_t hull_collection_card_id = 0;
    std::vector<std::string> stats_labels;
    std::vector<float> stats_values;
    std::vector<std::string> stats_units;
    std::vector<std::string> stats_prefixes;
    std::vector<std::string> bad_stats;
    std::shared_ptr<PropertiesEntity> v_properties = std::make_shared<PropertiesEntity>();

    // Takes every member of `other`, keys included; the performance row is shared, not copied.
    void Create(const VehicleEntity& other);
};

// A colour, pattern, trail or signal horn. `data` holds what the type needs: colours as HTML texts, a
// pattern's or trail's name.
class CustomizationEntity final : public Entity
{
    VEXA_ENTITY(CustomizationEntity, "Customization")

public:
    static constexpr std::string_view TypeKey = "type";
    static constexpr std::string_view TYPE_COLOR = "color";
    static constexpr std::string_view TYPE_PATTERN = "pattern";
    static constexpr std::string_view TYPE_TRAIL = "trail";
    static constexpr std::string_view TYPE_HORN = "signal_horn";

    std::vector<std::string> data;
    std::string name;
    std::int32_t player_level = 0;
    std::int32_t car_id = 0;
    std::int32_t price_hard = 0;
    std::int32_t reward_level = 0;
    std::string type;

    // Colours of data[0] to data[4]; a missing or unreadable entry gives a clear colour.
    vexa::platform::Color BaseColor() const;
    vexa::platform::Color LayerColor() const;
    vexa::platform::Color TireColor() const;
    vexa::platform::Color CockpitColor() const;
    vexa::platform::Color PatternColor() const;
    // The pattern's asset name for this car: data[0] + "_" + car_id.
    std::string Pattern() const;
    std::string Trail() const;
    std::string Horn() const { return name; }

private:
    vexa::platform::Color ColorAt(std::size_t index) const;
};

class OwnedCustomizationEntity final : public Entity
{
    VEXA_ENTITY(OwnedCustomizationEntity, "OwnedCustomization")

public:
    std::uint32_t customization_id = 0;
};

// Base of the two deck rows; not a table of its own.
class DeckEntity : public Entity
{
public:
    bool active = false;
    std::int32_t preset = 0;
    std::vector<std::uint32_t> collection_card_ids;

    // Fails: only the derived deck rows are tables.
    std::string_view GetTableName() const override;
    std::string_view TypeName() const override { return "DeckEntity"; }
    bool ReadRow(simdjson::dom::object row, std::string& error) override;
    std::optional<FieldValue> GetFieldValue(std::string_view name) const override;

    static const RowFields<DeckEntity>& Fields();
};

// The power-up deck.
class CardDeckEntity final : public DeckEntity
{
    VEXA_ENTITY(CardDeckEntity, "CardDeck")
};

class PerkDeckEntity final : public DeckEntity
{
    VEXA_ENTITY(PerkDeckEntity, "PerkDeck")

public:
    std::int32_t unlocked_slots = 0;
};

class ResultLoadOutEntity final : public Entity
{
    VEXA_ENTITY(ResultLoadOutEntity, "ResultLoadOut")

public:
    std::int32_t level = 0;
    std::int32_t amount = 0;
    std::shared_ptr<CardEntity> card = std::make_shared<CardEntity>();
    std::shared_ptr<PowerUpEntity> v_power_up = std::make_shared<PowerUpEntity>();
    std::shared_ptr<ComponentEntity> v_component = std::make_shared<ComponentEntity>();
};

}  // namespace vexa::game
