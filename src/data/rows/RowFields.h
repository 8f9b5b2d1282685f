#pragma once

#include "data/rows/NestedRow.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>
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
bool Read(Element element, std::shared_ptr<R>& out, std::string& error)
{
    if (!out || out.use_count() != 1) out = std::make_shared<R>();
    if (element.is_null()) return true;
    return Read(element, *out, error);
}

// A nested row held by its row alone is built only when the server row gives it.
template <RowRecord R>
bool Read(Element element, NestedRow<R>& out, std::string& error)
{
    if (element.is_null()) return true;
    return Read(element, out.Edit(), error);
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
        _fields.push_back(Field{std::move(name),
                                [member](Owner& owner, simdjson::dom::element element, std::string& error) {
                                    return row_reading::Read(element, static_cast<Base&>(owner).*member,
                                                             error);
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
    // A name as its length and the words that cover its first and last bytes: names of up to 16 bytes, almost
    // all of them, compare equal exactly when these three do; longer ones are compared in full as well.
    struct NameKey
    {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::size_t size = 0;

        bool operator==(const NameKey&) const = default;
    };
    static std::uint64_t Load(const char* bytes, std::size_t count)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, count);
        return word;
    }
    // Never reads outside the name: a caller's name may end at the edge of its memory.
    static NameKey KeyOf(std::string_view name)
    {
        const char* bytes = name.data();
        const std::size_t size = name.size();
        if (size == 0) return NameKey{};
        if (size > 16)
        {
            // The bytes between the two words still tell long names apart in the slot table.
            std::uint64_t middle = Load(bytes + size - 8, 8);
            for (std::size_t i = 8; i < size - 8; ++i)
                middle = (middle ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
            return NameKey{Load(bytes, 8), middle, size};
        }
        if (size >= 8) return NameKey{Load(bytes, 8), Load(bytes + size - 8, 8), size};
        if (size >= 4) return NameKey{Load(bytes, 4), Load(bytes + size - 4, 4), size};
        return NameKey{Load(bytes, size), 0, size};
    }
    // Every row member is looked up, so the names are placed in a table where each has a slot of its own:
    // one hash of two words and one comparison per member.
    static std::uint64_t Hash(const NameKey& key, std::uint64_t seed)
    {
        std::uint64_t hash = (key.head ^ (seed * 0x9e3779b97f4a7c15ull)) * 0xff51afd7ed558ccdull;
        hash ^= (key.tail + key.size) * 0xc4ceb9fe1a85ec53ull;
        return hash ^ (hash >> 29) ^ (hash >> 41);
    }
    std::size_t Slot(const NameKey& key) const { return Hash(key, _seed) & (_slots.size() - 1); }

    const Field* Find(std::string_view name) const
    {
        if (_linear)
        {
            for (const Field& field : _fields)
                if (field.name == name) return &field;
            return nullptr;
        }
        if (_slots.empty()) return nullptr;
        const NameKey key = KeyOf(name);
        const std::int32_t index = _slots[Slot(key)];
        if (index < 0) return nullptr;
        const auto position = static_cast<std::size_t>(index);
        if (!(_keys[position] == key)) return nullptr;
        const Field& field = _fields[position];
        return key.size <= 16 || field.name == name ? &field : nullptr;
    }

    // A later field of a name already listed takes no slot: the first one wins, as a search from the front
    // would find it.
    void Place()
    {
        _keys.clear();
        for (const Field& field : _fields) _keys.push_back(KeyOf(field.name));
        _linear = false;
        for (std::size_t size = 4;; size *= 2)
        {
            if (size < _fields.size() * 2) continue;
            // Two long names with equal keys never get slots of their own: they are searched for instead.
            if (size > 64 * _fields.size())
            {
                _slots.clear();
                _linear = true;
                return;
            }
            for (std::uint64_t seed = 0; seed < 64; ++seed)
            {
                std::vector<std::int32_t> slots(size, -1);
                bool placed = true;
                for (std::size_t i = 0; i < _fields.size() && placed; ++i)
                {
                    const std::size_t slot = Hash(_keys[i], seed) & (size - 1);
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
    std::vector<NameKey> _keys;
    std::vector<std::int32_t> _slots;
    std::uint64_t _seed = 0;
    bool _linear = false;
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
