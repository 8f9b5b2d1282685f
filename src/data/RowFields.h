#pragma once

#include <simdjson.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace vexa::game
{

// The value of a row field as the look-ups by field name see it. Types the comparison never matches
// (unsigned integers, enumerations, lists, nested rows) read as Unmatchable.
struct Unmatchable
{
};
using FieldValue =
    std::variant<std::monostate, bool, std::int16_t, std::int32_t, float, std::string, Unmatchable>;

// What a caller compares a field with.
using CompareValue = std::variant<std::nullptr_t, bool, std::int16_t, std::int32_t, float, std::string>;

// Equality of a field value with a compare value, by the field's type.
bool IsEqualTo(const FieldValue& value, const CompareValue& compareValue);

template <typename Owner>
class RowFields;

// A record read from a server row by field name: it lists its fields with RowFields.
template <typename T>
concept RowRecord = requires
{
    T::Fields();
};

namespace row_reading
{
using Element = simdjson::dom::element;

bool Fail(std::string& error, std::string_view field, std::string_view what);

bool Read(Element element, bool& out, std::string& error);
bool Read(Element element, std::int16_t& out, std::string& error);
bool Read(Element element, std::uint16_t& out, std::string& error);
bool Read(Element element, std::int32_t& out, std::string& error);
bool Read(Element element, std::uint32_t& out, std::string& error);
bool Read(Element element, std::int64_t& out, std::string& error);
bool Read(Element element, float& out, std::string& error);
bool Read(Element element, double& out, std::string& error);
bool Read(Element element, std::string& out, std::string& error);
// A text that must have been a JSON text: for fields whose value is used as an address.
bool ReadStrictText(Element element, std::string& out, std::string& error);

template <typename E>
requires std::is_enum_v<E>
bool Read(Element element, E& out, std::string& error)
{
    std::int32_t number = 0;
    if (!Read(element, number, error)) return false;
    out = static_cast<E>(number);
    return true;
}

template <RowRecord R>
bool Read(Element element, R& out, std::string& error);

// A nested row is never missing after reading: a null gives a row of defaults, id 0. A nested row that
// nobody outside its row holds (the member's initial value) is read into as it is.
template <RowRecord R>
bool ReadNested(Element element, std::shared_ptr<R>& out, bool heldByRowAlone, std::string& error)
{
    if (!out || !heldByRowAlone) out = std::make_shared<R>();
    if (element.is_null()) return true;
    return Read(element, *out, error);
}

template <RowRecord R>
bool Read(Element element, std::shared_ptr<R>& out, std::string& error)
{
    return ReadNested(element, out, out.use_count() == 1, error);
}

template <typename T>
bool Read(Element element, std::vector<T>& out, std::string& error)
{
    out.clear();
    if (element.is_null()) return true;
    simdjson::dom::array array;
    if (element.get_array().get(array) != simdjson::SUCCESS) return Fail(error, "", "expected an array");
    for (Element item : array)
    {
        T value{};
        if (!Read(item, value, error)) return false;
        out.push_back(std::move(value));
    }
    return true;
}

template <typename T>
FieldValue Value(const T& value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int16_t> ||
                  std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>)
        return value;
    else
        return Unmatchable{};
}
}  // namespace row_reading

// The fields of one record type, in declaration order, each readable from a row member of the same name.
template <typename Owner>
class RowFields
{
public:
    struct Field
    {
        std::string name;
        std::function<bool(Owner&, simdjson::dom::element, std::string&)> read;
        std::function<FieldValue(const Owner&)> get;
    };

    template <typename T, typename Base>
    requires std::is_base_of_v<Base, Owner> RowFields& Add(std::string name, T Base::*member)
    {
        _fields.push_back(Field{
            std::move(name),
            [member](Owner& owner, simdjson::dom::element element, std::string& error) {
                T& target = static_cast<Base&>(owner).*member;
                // A row whose nested rows share one block counts its own holders.
                if constexpr (requires { owner.NestedRowHolders(target); })
                    return row_reading::ReadNested(
                        element, target,
                        target != nullptr && target.use_count() == owner.NestedRowHolders(target), error);
                else
                    return row_reading::Read(element, target, error);
            },
            [member](const Owner& owner) {
                return row_reading::Value(static_cast<const Base&>(owner).*member);
            }});
        Place();
        return *this;
    }

    // A text field that refuses numbers and booleans instead of reading them as written.
    template <typename Base>
    requires std::is_base_of_v<Base, Owner> RowFields& AddStrictText(std::string name,
                                                                     std::string Base::*member)
    {
        _fields.push_back(Field{std::move(name),
                                [member](Owner& owner, simdjson::dom::element element, std::string& error) {
                                    return row_reading::ReadStrictText(
                                        element, static_cast<Base&>(owner).*member, error);
                                },
                                [member](const Owner& owner) {
                                    return row_reading::Value(static_cast<const Base&>(owner).*member);
                                }});
        Place();
        return *this;
    }

    // Takes over the fields of a base record.
    template <typename Base>
    requires std::is_base_of_v<Base, Owner> RowFields& Inherit(const RowFields<Base>& base)
    {
        for (const auto& field : base.All())
            _fields.push_back(Field{
                field.name,
                [read = field.read](Owner& owner, simdjson::dom::element element, std::string& error) {
                    return read(static_cast<Base&>(owner), element, error);
                },
                [get = field.get](const Owner& owner) { return get(static_cast<const Base&>(owner)); }});
        Place();
        return *this;
    }

    // Members without a field are ignored; fields without a member keep their value.
    bool Read(Owner& owner, simdjson::dom::object row, std::string& error) const
    {
        for (auto member : row)
        {
            const Field* field = Find(member.key);
            if (field == nullptr) continue;
            if (!field->read(owner, member.value, error))
            {
                error = "field '" + field->name + "': " + error;
                return false;
            }
        }
        return true;
    }

    std::optional<FieldValue> Get(const Owner& owner, std::string_view name) const
    {
        const Field* field = Find(name);
        if (field == nullptr) return std::nullopt;
        return field->get(owner);
    }

    const std::vector<Field>& All() const { return _fields; }

private:
    // Every row member is looked up, so the names are placed in a table where each has a slot of its own:
    // one hash and one comparison per member.
    static std::uint64_t Hash(std::string_view name, std::uint64_t seed)
    {
        std::uint64_t hash = 14695981039346656037ull ^ seed;
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return hash ^ (hash >> 29);
    }
    std::size_t Slot(std::string_view name) const { return Hash(name, _seed) & (_slots.size() - 1); }

    const Field* Find(std::string_view name) const
    {
        if (_slots.empty()) return nullptr;
        const std::int32_t index = _slots[Slot(name)];
        if (index < 0) return nullptr;
        const Field& field = _fields[static_cast<std::size_t>(index)];
        return field.name == name ? &field : nullptr;
    }

    // A later field of a name already listed takes no slot: the first one wins, as a search from the front
    // would find it.
    void Place()
    {
        for (std::size_t size = 4;; size *= 2)
        {
            if (size < _fields.size() * 2) continue;
            for (std::uint64_t seed = 0; seed < 64; ++seed)
            {
                std::vector<std::int32_t> slots(size, -1);
                bool placed = true;
                for (std::size_t i = 0; i < _fields.size() && placed; ++i)
                {
                    const std::size_t slot = Hash(_fields[i].name, seed) & (size - 1);
                    if (slots[slot] < 0)
                        slots[slot] = static_cast<std::int32_t>(i);
                    else
                        placed = _fields[static_cast<std::size_t>(slots[slot])].name == _fields[i].name;
                }
                if (placed)
                {
                    _slots = std::move(slots);
                    _seed = seed;
                    return;
                }
            }
        }
    }

    std::vector<Field> _fields;
    std::vector<std::int32_t> _slots;
    std::uint64_t _seed = 0;
};

namespace row_reading
{
template <RowRecord R>
bool Read(Element element, R& out, std::string& error)
{
    if (element.is_null()) return true;
    simdjson::dom::object object;
    if (element.get_object().get(object) != simdjson::SUCCESS) return Fail(error, "", "expected an object");
    if (!R::Fields().Read(out, object, error)) return false;
    if constexpr (requires { out.AfterRead(); }) out.AfterRead();
    return true;
}
}  // namespace row_reading

}  // namespace vexa::game
