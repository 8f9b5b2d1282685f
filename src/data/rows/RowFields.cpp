/*
 * Compares field values with values given by callers, and converts single JSON elements into the
 * C++ types of row fields. The Read overloads share one contract: null succeeds and leaves the
 * target as it was, so a field keeps its default, while an unsuitable element returns false with a
 * reason in the error text and the target unchanged. The integer overloads go through ReadInteger,
 * and failures are reported through Fail.
 */
#include "data/rows/RowFields.h"

#include <cmath>

namespace vexa::game
{

// No conversion takes place between types: an int32 field holding 1 does not equal a float 1 or a
// true. Floats must differ by less than the smallest positive float, which only equal values do,
// and NaN matches nothing. Field types without a branch of their own never match.
bool IsEqualTo(const FieldValue& value, const CompareValue& compareValue)
{
    return std::visit(
        [&](const auto& field) -> bool {
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, bool>)
                return std::holds_alternative<bool>(compareValue) && std::get<bool>(compareValue) == field;
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return std::holds_alternative<std::int32_t>(compareValue) &&
                       std::get<std::int32_t>(compareValue) == field;
            else if constexpr (std::is_same_v<T, std::int16_t>)
                // Callers pass 32-bit integers for 16-bit fields; a 16-bit compare value does not match.
                return std::holds_alternative<std::int32_t>(compareValue) &&
                       std::get<std::int32_t>(compareValue) == static_cast<std::int32_t>(field);
            else if constexpr (std::is_same_v<T, float>)
                return std::holds_alternative<float>(compareValue) &&
                       std::fabs(std::get<float>(compareValue) - field) <
                           std::numeric_limits<float>::denorm_min();
            else if constexpr (std::is_same_v<T, std::string>)
                return std::holds_alternative<std::string>(compareValue) &&
                       std::get<std::string>(compareValue) == field;
            else
                return false;
        },
        value);
}

namespace row_reading
{
namespace
{
// Tries signed, then unsigned, then decimal, and checks the range before each cast, so a value
// that does not fit is refused instead of wrapped.
template <typename Integer>
bool ReadInteger(Element element, Integer& out, std::string& error)
{
    if (element.is_null()) return true;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double decimal = 0;
    if (element.get_int64().get(signedValue) == simdjson::SUCCESS)
    {
        // Positive values are compared as unsigned, so one test suits signed and unsigned targets:
        // 70000 is refused for a uint16 (maximum 65535), and -1 is refused because the minimum is
        // 0.
        if (signedValue < static_cast<std::int64_t>(std::numeric_limits<Integer>::min()) ||
            (signedValue > 0 &&
             static_cast<std::uint64_t>(signedValue) > std::numeric_limits<Integer>::max()))
            return Fail(error, "", "number out of range");
        out = static_cast<Integer>(signedValue);
        return true;
    }
    // Only values above the int64 maximum get this far, and they are reported as out of range, not
    // as a wrong type.
    if (element.get_uint64().get(unsignedValue) == simdjson::SUCCESS)
    {
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max()))
            return Fail(error, "", "number out of range");
        out = static_cast<Integer>(unsignedValue);
        return true;
    }
    // For example 3.0 is read as 3, while 2.5 is refused.
    if (element.get_double().get(decimal) == simdjson::SUCCESS)
    {
        // A whole number written with a point is still that number; anything else would be a guess.
        if (std::trunc(decimal) != decimal ||
            decimal < static_cast<double>(std::numeric_limits<Integer>::min()) ||
            decimal > static_cast<double>(std::numeric_limits<Integer>::max()))
            return Fail(error, "", "not a whole number in range");
        out = static_cast<Integer>(decimal);
        return true;
    }
    return Fail(error, "", "expected a number");
}
}  // namespace

// Always returns false, so a reader can set the error and leave in one statement. With a field
// name the text becomes "name: reason", without one just the reason.
bool Fail(std::string& error, std::string_view field, std::string_view what)
{
    error = field.empty() ? std::string(what) : std::string(field) + ": " + std::string(what);
    return false;
}

// Only true and false are accepted; the numbers 0 and 1 fail.
bool Read(Element element, bool& out, std::string& error)
{
    if (element.is_null()) return true;
    if (element.get_bool().get(out) != simdjson::SUCCESS) return Fail(error, "", "expected a boolean");
    return true;
}

// The integer overloads differ only in their range: 40000 fails for an int16 and is read into a
// uint16.
bool Read(Element element, std::int16_t& out, std::string& error) { return ReadInteger(element, out, error); }
bool Read(Element element, std::uint16_t& out, std::string& error)
{
    return ReadInteger(element, out, error);
}
bool Read(Element element, std::int32_t& out, std::string& error) { return ReadInteger(element, out, error); }
bool Read(Element element, std::uint32_t& out, std::string& error)
{
    return ReadInteger(element, out, error);
}
bool Read(Element element, std::int64_t& out, std::string& error) { return ReadInteger(element, out, error); }

// Whole numbers are accepted too, so 5 is read as 5.0, but a number inside quotes fails.
bool Read(Element element, double& out, std::string& error)
{
    if (element.is_null()) return true;
    if (element.get_double().get(out) == simdjson::SUCCESS) return true;
    std::int64_t whole = 0;
    std::uint64_t unsignedWhole = 0;
    if (element.get_int64().get(whole) == simdjson::SUCCESS)
    {
        out = static_cast<double>(whole);
        return true;
    }
    if (element.get_uint64().get(unsignedWhole) == simdjson::SUCCESS)
    {
        out = static_cast<double>(unsignedWhole);
        return true;
    }
    return Fail(error, "", "expected a number");
}

bool Read(Element element, float& out, std::string& error)
{
    // Starts from the current value, so that a null, which leaves it alone, writes the same float
    // back.
    double value = out;
    if (!Read(element, value, error)) return false;
    out = static_cast<float>(value);
    return true;
}

bool Read(Element element, std::string& out, std::string& error)
{
    if (element.is_null()) return true;
    std::string_view text;
    if (element.get_string().get(text) == simdjson::SUCCESS)
    {
        // Copies the characters, because the view points into memory owned by the parser.
        out = text;
        return true;
    }
    // Numbers and booleans read into a text field as they are written.
    if (element.is_number() || element.is_bool())
    {
        // So 12 becomes "12" and true becomes "true"; objects and arrays are refused below.
        out = simdjson::minify(element);
        return true;
    }
    return Fail(error, "", "expected a text");
}

// Unlike the Read overload for texts, this one refuses numbers and booleans.
bool ReadStrictText(Element element, std::string& out, std::string& error)
{
    if (element.is_null()) return true;
    std::string_view text;
    if (element.get_string().get(text) != simdjson::SUCCESS) return Fail(error, "", "expected a text");
    out = text;
    return true;
}
}  // namespace row_reading

}  // namespace vexa::game
