#pragma once

#include "framework/localisation/DateTime.h"
#include "data/rows/RowFields.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::game
{

// One server row. Each row class names its table, lists its fields (named like the row's members) and may
// have an after-read hook; a hook that throws makes the reading of the row fail.
class Entity
{
public:
    std::uint32_t id = 0;
    std::int32_t shard = -1;

    virtual ~Entity() = default;

    virtual std::string_view GetTableName() const = 0;
    // The class name, for log lines.
    virtual std::string_view TypeName() const = 0;
    virtual bool ReadRow(simdjson::dom::object row, std::string& error) = 0;
    virtual std::optional<FieldValue> GetFieldValue(std::string_view name) const = 0;
    virtual void AfterRead() {}
    // Store removal compares by identity unless a row class says otherwise.
    virtual bool Equals(const Entity& other) const { return this == &other; }

protected:
    // The fields every row has; row classes start their field list from this.
    template <typename Row>
    static RowFields<Row> RowFieldsWithKeys()
    {
        RowFields<Row> fields;
        fields.Add("id", &Entity::id).Add("shard", &Entity::shard);
        return fields;
    }
};

// Parses a stamp field in an after-read hook: empty leaves the minimum value; a bad stamp fails the row.
DateTime ParseStamp(std::string_view stamp);

}  // namespace vexa::game

// Declares the row-class boilerplate; the class defines `static const RowFields<Type>& Fields()` in its
// source.
#define VEXA_ENTITY(Type, TableNameText)                                                        \
public:                                                                                         \
    static constexpr std::string_view TableName = TableNameText;                                \
    std::string_view GetTableName() const override { return TableName; }                        \
    std::string_view TypeName() const override { return #Type; }                                \
    static const ::vexa::game::RowFields<Type>& Fields();                                       \
    bool ReadRow(simdjson::dom::object row, std::string& error) override                        \
    {                                                                                           \
        return Fields().Read(*this, row, error);                                                \
    }                                                                                           \
    std::optional<::vexa::game::FieldValue> GetFieldValue(std::string_view name) const override \
    {                                                                                           \
        return Fields().Get(*this, name);                                                       \
    }

// Defines Type::Fields() in a source file: the keys id and shard, then the listed fields, e.g.
//     VEXA_ROW_FIELDS(BankEntity, VEXA_FIELD(hard) VEXA_FIELD(soft))
#define VEXA_ROW_FIELDS(Type, ...)                      \
    const ::vexa::game::RowFields<Type>& Type::Fields() \
    {                                                   \
        using E = Type;                                 \
        static const auto fields = [] {                 \
            auto f = RowFieldsWithKeys<E>();            \
            f __VA_ARGS__;                              \
            return f;                                   \
        }();                                            \
        return fields;                                  \
    }
#define VEXA_FIELD(name) .Add(#name, &E::name)
